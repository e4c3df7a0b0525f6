#include "download/images/DownloadService.h"

#include "base/io/Files.h"
#include "base/reflection/Register.h"
#include "foundation/config/RQFrameConfig.h"
#include "foundation/log/Log.h"

namespace RQFrame {

RQ_CLASS(DownloadService, ServiceBehaviour);

Steps DownloadService::BindService() {
  Services::AddService<DownloadService>(this);
  co_return;
}

std::shared_ptr<ImageDownloader> DownloadService::GetDownloader(const std::shared_ptr<DownloadCacheInfo>& cacheInfo) {
  if (!cacheInfo) return nullptr;
  return GetDownloader(cacheInfo->cachePath, cacheInfo->Max_CacheFile, cacheInfo->Max_CacheMemory);
}

std::shared_ptr<ImageDownloader> DownloadService::GetDownloader(const std::string& cachePath, int cacheFileSize,
                                                                int cacheMemorySize) {
  if (const auto found = downloaders_.find(cachePath); found != downloaders_.end()) return found->second;
  const std::string folder = RQFrameConfig::Instance()->AppStoragePath() + cachePath + "/";
  Log::Try([&] { CreateFolder(folder); }, "创建目录失败：" + folder);
  return downloaders_[cachePath] = New<ImageDownloader>(folder, this, cacheFileSize, cacheMemorySize);
}

std::vector<std::string> DownloadService::GetCacheKeys() const {
  std::vector<std::string> paths;
  for (const auto& [path, downloader] : downloaders_) paths.push_back(path);
  return paths;
}

std::vector<std::shared_ptr<ImageDownloader>> DownloadService::GetCacheObjects() const {
  std::vector<std::shared_ptr<ImageDownloader>> downloaders;
  for (const auto& [path, downloader] : downloaders_) downloaders.push_back(downloader);
  return downloaders;
}

void DownloadService::CheckCachedImages() {
  for (const auto& [path, downloader] : downloaders_) downloader->CheckCachedImages();
}

void DownloadService::Destory() {
  for (const auto& downloader : GetCacheObjects()) downloader->Destroy();
  downloaders_.clear();
}

void DownloadService::OnDestroyed() {
  Destory();
  ServiceBehaviour::OnDestroyed();
}

}  // namespace RQFrame
