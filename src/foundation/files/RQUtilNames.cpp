#include <mutex>

#include "base/ProcessWide.h"
#include "base/containers/Slice.h"
#include "base/io/Paths.h"
#include "base/text/Utf16.h"
#include "foundation/files/DefinitionCfg.h"
#include "foundation/files/RQUtil.h"

namespace RQFrame {
namespace {

constexpr uint32_t kNameMultiplier = 31;
constexpr int32_t kNameDivisor = 3;
constexpr uint32_t kNameAddend = 7919;
constexpr int kBundleBuckets = 100;

uint32_t StringHash(std::span<const char16_t> units) {
  uint32_t lanes[] = {5381, 5381};
  for (size_t i = 0; i < units.size() && units[i] != 0; ++i) lanes[i % 2] = (lanes[i % 2] * 33) ^ units[i];
  return lanes[0] + lanes[1] * 1566083941u;
}

const char* AutomaticExtension(std::string_view name) {
  const bool is_text = name.ends_with(".json") || name.ends_with(".txt") || name.ends_with(".manifest");
  return is_text ? DefinitionCfg::Ext_ToneFile : DefinitionCfg::Ext_HoneFile;
}

std::string HashedName(std::string_view name, const char* extension) {
  return std::to_string(RQUtil::toRQCode(name)) + extension;
}

std::string BucketPath(std::string_view name, int buckets, std::string_view extension) {
  if (buckets == 0) throw OutOfRangeError("The number of buckets is 0.");
  const int32_t code = RQUtil::toRQCode(name);
  return std::to_string(code % buckets) + "/" + std::to_string(code).append(extension);
}

/// The asset system asks for one bundle's path several times in a row.
class LastBundlePath {
 public:
  std::string Of(std::string_view name) {
    const std::scoped_lock lock(mutex_);
    if (name_ != name) {
      path_ = BucketPath(name, kBundleBuckets, AutomaticExtension(name));
      name_ = name;
    }
    return path_;
  }

 private:
  std::mutex mutex_;
  std::optional<std::string> name_;
  std::string path_;
};

}  // namespace

int32_t RQUtil::toRQCode(std::string_view txt, int offset, int count) {
  const std::u16string text = ToUtf16(txt);
  const auto units = Slice(std::span(text), offset, count == -1 ? std::ssize(text) - offset : count);
  // The product and the sums wrap, but the division is signed.
  const int32_t quotient = static_cast<int32_t>(StringHash(units) * kNameMultiplier) / kNameDivisor;
  const uint32_t mixed = static_cast<uint32_t>(units.size()) + static_cast<uint32_t>(quotient) + kNameAddend;
  return static_cast<int32_t>((mixed & 0x3FFFFFFF) | 0x40000000);
}

int64_t RQUtil::toHashCode(std::string_view str) { return StringHash(ToUtf16(str)); }

std::string RQUtil::toEncryptToneName(std::string_view fileName) {
  return HashedName(fileName, DefinitionCfg::Ext_ToneFile);
}

std::string RQUtil::toEncryptHoneName(std::string_view fileName) {
  return HashedName(fileName, DefinitionCfg::Ext_HoneFile);
}

std::string RQUtil::toEncryptIoneName(std::string_view fileName) {
  return HashedName(fileName, DefinitionCfg::Ext_IoneFile);
}

std::string RQUtil::toEncryptMoneName(std::string_view fileName) {
  return HashedName(fileName, DefinitionCfg::Ext_MoneFile);
}

std::string RQUtil::toEncryptAutoName(std::string_view fileName) {
  return HashedName(fileName, AutomaticExtension(fileName));
}

std::string RQUtil::toEncryptNameWithSubName(std::string_view fileName, int subCount,
                                             std::optional<std::string_view> extType) {
  if (!extType && subCount == kBundleBuckets) return ProcessWide<LastBundlePath>().Of(fileName);
  return BucketPath(fileName, subCount, extType.value_or(AutomaticExtension(fileName)));
}

std::string RQUtil::GetDirectoryName(std::string_view fileName) { return WithForwardSlashes(FolderOf(fileName)); }

std::string RQUtil::GetFileName(std::string_view fileName) { return FileNameOf(fileName); }

}  // namespace RQFrame
