#include "download/fragments/FlagmentManager.h"

#include <algorithm>

#include "base/io/BinaryReader.h"
#include "base/io/BinaryWriter.h"
#include "base/io/FileStream.h"
#include "base/io/MemoryStream.h"
#include "engine/loop/Time.h"
#include "engine/math/Scalar.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

using Flagments = std::vector<std::shared_ptr<DownFlagment>>;

constexpr int32_t kFormatWord = 2;

/// Any fragment size will do, but the fragments must follow each other from byte 0 without a gap.
Flagments ReadFlagments(BinaryReader& reader) {
  const auto count = reader.Read<int32_t>();
  if (count < 1) throw FormatError("The resume record has no fragment.");
  Flagments flagments;
  for (int64_t offset = 0; std::ssize(flagments) < count;) {
    const auto index = reader.Read<int32_t>();
    const auto size = reader.Read<int32_t>();
    const auto first = reader.Read<int32_t>();
    const auto last = reader.Read<int32_t>();
    const auto done = reader.Read<int32_t>();
    const bool is_in_place = index == std::ssize(flagments) && first == offset && last == offset + size - 1;
    if (!is_in_place || size < 1 || last == INT32_MAX || done < 0 || done > size) {
      throw FormatError("The fragments of the resume record do not fit together.");
    }
    flagments.push_back(std::make_shared<DownFlagment>(index, size, first, last, done));
    offset += size;
  }
  return flagments;
}

}  // namespace

FlagmentManager::FlagmentManager(int32_t file_size, int32_t flagment_size) {
  if (file_size > 0 && flagment_size < 1) throw OutOfRangeError("A fragment has at least one byte.");
  for (int32_t first = 0; first < file_size;) {
    const int32_t size = std::min(flagment_size, file_size - first);
    flagments_.push_back(std::make_shared<DownFlagment>(getFlagmentCount(), size, first, first + size - 1, 0));
    first += size;
  }
}

std::shared_ptr<DownFlagment> FlagmentManager::getFlagmentAt(int32_t index) const {
  return index >= 0 && index < getFlagmentCount() ? flagments_[index] : nullptr;
}

std::shared_ptr<DownFlagment> FlagmentManager::fetchNextFlagment() {
  const std::scoped_lock lock(mutex_);
  const auto free = std::ranges::find_if(
      flagments_, [](const auto& flagment) { return !flagment->Downloading && flagment->Remaining() > 0; });
  if (Exit || free == flagments_.end()) return nullptr;
  (*free)->Downloading = true;
  return *free;
}

void FlagmentManager::releaseFlagment(const std::shared_ptr<DownFlagment>& flagment) {
  const std::scoped_lock lock(mutex_);
  if (flagment) flagment->Downloading = false;
}

int32_t FlagmentManager::getDownloadingFlagmentCount() const {
  const std::scoped_lock lock(mutex_);
  return static_cast<int32_t>(std::ranges::count(flagments_, true, &DownFlagment::Downloading));
}

int32_t FlagmentManager::getDownloadedCount() const {
  int32_t sum = 0;
  for (const auto& flagment : flagments_) sum += flagment->getDownloadCount();
  return sum;
}

int32_t FlagmentManager::getTotalSize() const {
  int32_t sum = 0;
  for (const auto& flagment : flagments_) sum += flagment->getFlagmentSize();
  return sum;
}

int32_t FlagmentManager::getNetworkSpeed() {
  const double now = Time::RealNow();
  const int32_t downloaded = getDownloadedCount();
  if (last_count_time_) {
    const double seconds = now - *last_count_time_;
    if (seconds < 1.0) return last_network_speed_;
    const int32_t kibibytes = (downloaded - last_downloaded_count_) / 1024;
    last_network_speed_ = TruncateToInt(static_cast<float>(kibibytes) / static_cast<float>(seconds));
  }
  last_count_time_ = now;
  last_downloaded_count_ = downloaded;
  return last_network_speed_;
}

bool FlagmentManager::SerializeToFile(const std::string& path, int32_t guid) const {
  const auto record = std::make_shared<MemoryStream>();
  BinaryWriter writer(record);
  for (const int32_t field : {kFormatWord, guid, getFlagmentCount()}) writer.Write(field);
  for (const auto& flagment : flagments_) {
    for (const int32_t field : {flagment->mFlagmentIndex, flagment->mFlagmentSizeTotal, flagment->mStartRange,
                                flagment->mEndRange, flagment->getDownloadCount()}) {
      writer.Write(field);
    }
  }
  // One call, so that a kill leaves the old record or the new one.
  return Log::Try([&] { FileStream(path, FileMode::OpenOrCreate, FileAccess::Write).Write(record->Contents()); },
                  "path:" + path);
}

bool FlagmentManager::DeserializeFromFile(const std::string& path, int32_t guid) {
  try {
    BinaryReader reader(std::make_shared<FileStream>(path));
    reader.Read<int32_t>();  // The format word.
    if (const auto saved_guid = reader.Read<int32_t>(); saved_guid != guid) {
      Log::InfoToFile(Concat("[ERROR]DeserializeFromFile saved_guid:", saved_guid, " guid:", guid));
      return false;
    }
    flagments_ = ReadFlagments(reader);
    return true;
  } catch (const Error& error) {
    Log::Exception(error, "path:" + path);
    return false;
  }
}

}  // namespace RQFrame
