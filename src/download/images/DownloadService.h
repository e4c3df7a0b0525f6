#pragma once

#include "base/containers/OrderedMap.h"
#include "download/images/DownloadCacheInfo.h"
#include "download/images/ImageDownloader.h"
#include "foundation/services/ServiceBehaviour.h"

namespace RQFrame {

/// The service that owns an image downloader for each cache folder, and hosts their requests. Main thread only.
class DownloadService : public ServiceBehaviour, public IService {
 public:
  using Downloaders = OrderedMap<std::string, std::shared_ptr<ImageDownloader>>;

  Steps BindService() override;

  /// The downloader of that folder. The limits count only when it has to be made. Null for a null preset.
  std::shared_ptr<ImageDownloader> GetDownloader(const std::shared_ptr<DownloadCacheInfo>& cacheInfo);
  std::shared_ptr<ImageDownloader> GetDownloader(const std::string& cachePath, int cacheFileSize, int cacheMemorySize);

  /// By the path that was asked for, oldest first.
  const Downloaders& GetDownloaderDic() const { return downloaders_; }
  std::vector<std::string> GetCacheKeys() const;
  std::vector<std::shared_ptr<ImageDownloader>> GetCacheObjects() const;

  /// Trims every cache folder.
  void CheckCachedImages();
  /// Destroys and forgets every downloader. Their files stay.
  void Destory();

 protected:
  void OnDestroyed() override;

 private:
  Downloaders downloaders_;
};

}  // namespace RQFrame
