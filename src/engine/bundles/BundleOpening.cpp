// How bytes become an open bundle, at once or over frames.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "base/ProcessWide.h"
#include "base/crypto/Crc32.h"
#include "base/io/Files.h"
#include "base/text/NumberText.h"
#include "engine/EngineLog.h"
#include "engine/bundles/BuiltInResources.h"
#include "engine/bundles/Bundle.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

namespace Engine {
namespace {

constexpr const char* kMemorySource = "in memory";

struct OpenBundles : std::vector<std::weak_ptr<Bundle>> {};

std::atomic<bool> cache_is_ready = true;

std::shared_ptr<Bundle> FindOpen(const std::string& name) {
  if (name == ContentReference::kBuiltIn) return BuiltInResources::GetBundle();
  const auto open = Bundle::AllOpen();
  const auto found = std::ranges::find(open, name, &Bundle::Name);
  return found == open.end() ? nullptr : *found;
}

BundleContents ParseChecked(ByteView bytes, uint32_t expected) {
  if (const uint32_t actual = expected == 0 ? 0 : Crc32(bytes); actual != expected) {
    throw FormatError("its CRC is " + NumberText(actual, "X8") + ", not " + NumberText(expected, "X8"));
  }
  return BundleContents::Parse(bytes);
}

BundleContents ParseFile(const std::string& path, uint32_t crc, uint64_t offset) {
  const Bytes bytes = ReadFile(path);
  if (offset > bytes.size()) throw FormatError("the file ends before the bundle begins");
  return ParseChecked(ByteView(bytes).subspan(offset), crc);
}

/// What was read, or why nothing was. The reason travels as text, since no exception leaves a thread.
using Outcome = std::variant<BundleContents, std::string>;

Outcome TryToRead(const auto& read) {
  try {
    return read();
  } catch (...) {
    return CurrentErrorMessage();
  }
}

std::shared_ptr<Bundle> OpenOrReport(const std::string& source, Outcome outcome) {
  if (auto* contents = std::get_if<BundleContents>(&outcome)) {
    try {
      return Bundle::Open(std::move(*contents));
    } catch (const std::exception& error) {
      outcome = error.what();
    }
  }
  EngineLog::Error("The bundle " + source + " cannot be opened: " + std::get<std::string>(outcome));
  return nullptr;
}

/// The one thread that reads bundles. It is joined when the process ends.
class ReaderThread {
 public:
  using Job = std::packaged_task<Outcome()>;

  static std::future<Outcome> Submit(Job job) {
    static ReaderThread reader;
    auto result = job.get_future();
    const std::scoped_lock lock(reader.mutex_);
    reader.jobs_.push_back(std::move(job));
    reader.changed_.notify_one();
    return result;
  }

 private:
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> jobs_;
  std::jthread thread_{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(BundleContents contents, Strictness faults) {
  auto bundle = New<Bundle>(std::move(contents), BundleSurroundings{FindOpen, faults});
  auto& open = ProcessWide<OpenBundles>();
  // Closed bundles are swept only when the list would grow, which keeps opening cheap.
  if (open.size() == open.capacity()) std::erase_if(open, [](const auto& other) { return !IsAlive(other.lock()); });
  open.push_back(bundle);
  return bundle;
}

std::vector<std::shared_ptr<Bundle>> Bundle::AllOpen() {
  std::vector<std::shared_ptr<Bundle>> all;
  for (const auto& entry : ProcessWide<OpenBundles>()) {
    if (auto bundle = entry.lock(); IsAlive(bundle)) all.push_back(std::move(bundle));
  }
  std::ranges::reverse(all);
  return all;
}

std::shared_ptr<Bundle> Bundle::LoadFromFile(const std::string& path, uint32_t crc, uint64_t offset) {
  return OpenOrReport(path, TryToRead([&] { return ParseFile(path, crc, offset); }));
}

std::shared_ptr<Bundle> Bundle::LoadFromMemory(ByteView bytes, uint32_t crc) {
  return OpenOrReport(kMemorySource, TryToRead([&] { return ParseChecked(bytes, crc); }));
}

std::shared_ptr<BundleRequest> Bundle::LoadFromFileAsync(std::string path, uint32_t crc, uint64_t offset) {
  return New<BundleRequest>(path, [path, crc, offset] { return ParseFile(path, crc, offset); });
}

std::shared_ptr<BundleRequest> Bundle::LoadFromMemoryAsync(Bytes bytes, uint32_t crc) {
  return New<BundleRequest>(kMemorySource, [bytes = std::move(bytes), crc] { return ParseChecked(bytes, crc); });
}

struct BundleRequest::Reading {
  std::future<Outcome> Result;
};

BundleRequest::BundleRequest(std::string source, std::function<BundleContents()> read)
    : source_(std::move(source)), reading_(new Reading()) {
  reading_->Result = ReaderThread::Submit(ReaderThread::Job([read = std::move(read)] { return TryToRead(read); }));
}

BundleRequest::~BundleRequest() = default;

void BundleRequest::PollNextFrame() { FrameLoop::Post(Bind(this, &BundleRequest::Poll)); }

void BundleRequest::Poll() {
  const bool is_read = reading_->Result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  if (!is_read && !Time::IsStepped()) return PollNextFrame();
  bundle_ = OpenOrReport(source_, reading_->Result.get());
  Complete();
}

bool BundleCache::IsReady() { return cache_is_ready; }
void BundleCache::SetReady(bool ready) { cache_is_ready = ready; }

}  // namespace Engine
