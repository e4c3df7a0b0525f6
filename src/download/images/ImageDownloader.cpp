#include "download/images/ImageDownloader.h"

#include <algorithm>

#include "assets/caches/AssetCache.h"
#include "assets/handles/LoadedAssetContainer.h"
#include "base/crypto/Encodings.h"
#include "base/crypto/Md5.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/io/ReplacingFile.h"
#include "download/images/DownloadService.h"
#include "foundation/log/Log.h"
#include "foundation/objects/RQCallback.h"
#include "foundation/system/SystemManager.h"
#include "net/http/HttpRequestService.h"

namespace RQFrame {
namespace {

constexpr int kRetries = 1;
constexpr int kTimeOutSeconds = 15;

std::vector<std::shared_ptr<ImageDownloader>> RegisteredDownloaders() {
  const auto* service = Services::GetService<DownloadService>();
  return service ? service->GetCacheObjects() : std::vector<std::shared_ptr<ImageDownloader>>();
}

/// `entry` is null when no image has come.
void TieToOwner(Handle<RQBehaviour> owner, const std::string& url, const std::shared_ptr<LoadedAsset>& entry,
                const std::optional<std::string>& error) {
  const auto report = [&](std::string_view what) {
    Log::Error(Concat("[ImageDownloader]LoadFromCacheOrDownloadToBehaviour ", what, " url:", url));
  };
  if (!entry) return report("obj is null. ERROR: " + error.value_or(""));
  if (!owner) report("ERROR: behaviour is null");
  if (error) report("ERROR: " + *error);
  ExtendReleaseList::addToReleaseListAndRetain(owner ? owner.Get() : SystemManager::Instance(), entry);
}

}  // namespace

ImageDownloader::ImageDownloader(std::string cachePath, Handle<Component> behaviour, int maxFileCaches,
                                 int maxMemoryCache)
    : cache_path_(std::move(cachePath)),
      host_(behaviour),
      max_files_(std::max(maxFileCaches, 0)),
      max_in_memory_(std::max(maxMemoryCache, 1)),
      memory_(New<LoadedAssetContainer>(cache_path_)) {
  CheckCachedImages();
}

void ImageDownloader::LoadFromCacheOrDownload(const std::string& url, bool cacheInMemory, ImageCallback callback,
                                              bool isAgainLoad, const std::string& fileName) {
  Load(url, cacheInMemory, {std::move(callback), std::nullopt}, isAgainLoad, fileName);
}

void ImageDownloader::LoadFromCacheOrDownloadToBehaviour(const std::string& url, bool cacheInMemory,
                                                         ImageCallback callback, bool isAgainLoad,
                                                         const std::string& fileName, Handle<RQBehaviour> behaviour) {
  Load(url, cacheInMemory, {std::move(callback), behaviour}, isAgainLoad, fileName);
}

void ImageDownloader::PreDownloadFromHttp(const std::string& url, const std::string& fileName,
                                          PreDownloadCallback callback) {
  if (CheckInCache(url, fileName)) {
    if (callback) callback(url, std::nullopt);
    return;
  }
  const auto report = [callback](const std::string& url, const std::shared_ptr<Texture2D>& image, const Error& error) {
    Log::InfoToFile(Concat("[ImageDownloader]PreDownloadFromHttp callback ", error.value_or(""), " url:", url,
                           " obj:", image ? image->ToString() : ""));
    if (callback) callback(url, error);
  };
  LoadFromCacheOrDownload(url, true, report, false, fileName);
}

void ImageDownloader::UnLoad(const std::string& url, const ImageCallback& callback) {
  const auto found = pending_.find(url);
  if (found == pending_.end()) return;
  std::vector<Waiter>& waiters = found->second;
  const auto waiter = std::ranges::find(waiters, callback, &Waiter::Callback);
  if (waiter != waiters.end()) waiters.erase(waiter);
}

bool ImageDownloader::CheckInCache(const std::string& url, const std::string& fileName) {
  bool exists = false;
  Log::Try([&] { exists = FileExists(GetLocalPath(url, fileName)); }, "url:" + url);
  return exists;
}

std::string ImageDownloader::GetLocalPath(const std::string& url, const std::string& fileName) {
  if (!fileName.empty()) {
    if (const auto path = PathUnder(cache_path_, fileName)) return *path;
    Log::Error("[ImageDownloader]GetLocalPath the name leads out of the cache:" + fileName);
  }
  const auto [name, is_new] = file_names_.try_emplace(url);
  if (is_new) name->second = ToUpperHex(Md5(Md5(AsBytes(url))));
  return cache_path_ + name->second;
}

void ImageDownloader::CheckCachedImages() {
  if (!FolderExists(cache_path_)) return;
  const auto trim = [this] {
    const std::vector<std::string> paths = ListFiles(cache_path_);
    if (std::ssize(paths) <= max_files_) return;
    std::vector<std::pair<DateTime, std::string>> files;
    for (const std::string& path : paths) files.emplace_back(CreationTime(path), path);
    std::ranges::sort(files, std::greater());
    for (const auto& [time, path] : std::span(files).subspan(max_files_)) DeleteFile(path);
  };
  Log::Try(trim, "path:" + cache_path_);
}

std::shared_ptr<Texture2D> ImageDownloader::GetValue(const std::string& url) const {
  const Entry entry = LiveEntry(url);
  return entry ? entry->GetAsset<Texture2D>() : nullptr;
}

bool ImageDownloader::Contains(const std::string& url) const { return memory_->Contains(url); }
int ImageDownloader::Count() const { return memory_->Count(); }
void ImageDownloader::Remove(const std::string& url) { memory_->RemoveLoadedAsset(url); }
void ImageDownloader::Remove(int index) { memory_->RemoveLoadedAsset(index); }

ImageDownloader::Entry ImageDownloader::Add(const std::string& url, const std::shared_ptr<Texture2D>& image,
                                            bool cacheable) {
  return memory_->NewLoaedAsset(cache_path_, url, cacheable, image);
}

ImageDownloader::Entry ImageDownloader::AddToCache(const std::string& url, const std::shared_ptr<Texture2D>& image,
                                                   bool cacheable) {
  if (Count() >= max_in_memory_) Remove(static_cast<int>(remove_count_++ % static_cast<uint32_t>(Count())));
  return Add(url, image, cacheable);
}

void ImageDownloader::Destroy() {
  pending_.clear();
  if (!memory_->IsDisposed()) memory_->Dispose();
  for (const RoutineHandle& request : std::exchange(requests_, {})) request->Stop();
}

void ImageDownloader::Load(std::string url, bool cacheable, Waiter waiter, bool again, const std::string& file_name) {
  if (url.empty()) return;
  const auto pin = Shared(this);  // a callback may have the service destroy its downloaders
  const bool was_waiting = pending_.contains(url);
  pending_[url].push_back(std::move(waiter));

  if (const Entry held = FindInAnyMemory(url)) {
    LoadedAssetContainer::assetCache().AddToCache(held);  // counts as a visit
    DoCallback(url, held, std::nullopt);
    if (again && !was_waiting) LoadFromHttp(url, cacheable, file_name);
    return;
  }
  if (was_waiting) return;
  if (const auto image = again ? nullptr : LoadTextureFromCache(url, file_name)) {
    return DoCallback(url, AddToCache(url, image, cacheable), std::nullopt);
  }
  LoadFromHttp(url, cacheable, file_name);
}

// Not the container's own search, which falls back to ignoring case and would give another URL's image.
ImageDownloader::Entry ImageDownloader::LiveEntry(const std::string& url) const {
  for (const Entry& entry : memory_->GetAllAsset()) {
    if (entry->AssetName == url && entry->IsLoaded()) return entry;
  }
  return nullptr;
}

ImageDownloader::Entry ImageDownloader::FindInAnyMemory(const std::string& url) {
  for (const auto& downloader : RegisteredDownloaders()) {
    if (Entry entry = downloader->LiveEntry(url)) return entry;
  }
  return nullptr;
}

std::shared_ptr<Texture2D> ImageDownloader::LoadTextureFromCache(const std::string& url, const std::string& file_name) {
  if (!CheckInCache(url, file_name)) return nullptr;
  const std::string path = GetLocalPath(url, file_name);
  std::shared_ptr<Texture2D> image;
  if (!Log::Try([&] { image = New<Texture2D>(Picture::Decode(ReadFile(path))); }, "url:" + url)) {
    Log::Try([&] { DeleteFile(path); }, "url:" + url);
  }
  return image;
}

void ImageDownloader::LoadFromHttp(const std::string& url, bool cacheable, const std::string& file_name) {
  const auto save = BindWeak(this, [=, this](HttpRequest& request) {
    if (!request.ErrorText() && request.Receiver && pending_.contains(url))
      SaveImageData(url, request.Data(), file_name);
  });
  const auto deliver = BindWeak(this, [=, this](const std::shared_ptr<Texture2D>& image) {
    if (image && pending_.contains(url)) DoCallback(url, AddToCache(url, image, cacheable), std::nullopt);
  });
  const auto fail = BindWeak(this, [=, this](const Error& error) {
    if (pending_.contains(url)) DoCallback(url, nullptr, error);
  });
  std::erase_if(requests_, [](const RoutineHandle& request) { return request->IsDone(); });
  Steps steps = HttpRequestService::GetRequestTexture(url, deliver, kRetries, fail, kTimeOutSeconds, save);
  if (auto request = RequestHost(host_)->StartRoutine(std::move(steps))) requests_.push_back(std::move(request));
}

void ImageDownloader::SaveImageData(const std::string& url, const std::shared_ptr<Bytes>& data,
                                    const std::string& file_name) {
  if (!data || data->empty()) return Log::Warning("[ImageDownloader]SaveImageData data is nill...");
  const auto write = [&] {
    const std::string path = GetLocalPath(url, file_name);
    CreateFolder(FolderOf(path));
    ReplaceFile(path, *data);
  };
  Log::Try(write, "url:" + url);
  for (const auto& other : RegisteredDownloaders()) {
    if (other->cache_path_ != cache_path_) Log::Try([&] { other->RefreshFile(url, *data); }, "url:" + url);
  }
}

void ImageDownloader::RefreshFile(const std::string& url, ByteView data) {
  if (!CheckInCache(url)) return;
  ReplaceFile(GetLocalPath(url), data);
  while (Contains(url)) Remove(url);
}

void ImageDownloader::DoCallback(const std::string& url, const Entry& entry, const Error& error) {
  const auto waiting = pending_.extract(url);
  if (!waiting) {
    return Log::Exception(KeyNotFoundError(url), Format("DoCallback url={0} Tasks.Count={1}", url, pending_.size()));
  }
  // Taken once: an owner that is destroyed by its callback may dispose of the handle while others still wait.
  const std::shared_ptr<Texture2D> image = entry ? entry->GetAsset<Texture2D>() : nullptr;
  for (const Waiter& waiter : waiting.mapped()) {
    if (waiter.Owner) TieToOwner(*waiter.Owner, url, entry, error);
    if (waiter.Callback) RQCallback::CallActionWithTryCatch([&] { waiter.Callback(url, image, error); }, nullptr);
  }
}

}  // namespace RQFrame
