#pragma once

#include "download/images/DownloadCacheInfo.h"
#include "download/images/ImageDownloader.h"
#include "engine/ui/graphics/Image.h"
#include "ui/binding/RQUIBehaviour.h"

namespace RQFrame {

/// Shows a picture from a URL, which it loads through the `DownloadService`. Main thread only.
class NetImageView : public RQUIBehaviour {
 public:
  using LoadedCallback = Delegate<void(Handle<NetImageView> view, bool success)>;

  /// The object whose image shows the picture; the node "Image" below the view unless another has been set.
  Handle<SceneObject> ImageGo;

  /// Takes the place of a load that has not been answered. `callback` is called once, inside the call if the picture is
  /// at hand; never for an empty URL or without the service. `needHideImage` hides the image until the picture has
  /// come, and `needResetDefaultImg` shows the default sprite meanwhile.
  void Load(std::string url, bool cacheInMemory = true, bool needHideImage = false, bool isAgainLoad = false,
            LoadedCallback callback = {}, bool needResetDefaultImg = false);
  /// The same with another cache than the framework's default.
  void Load(std::string url, bool cacheInMemory, const std::shared_ptr<DownloadCacheInfo>& cacheInfo,
            bool needHideImage = false, bool isAgainLoad = false, LoadedCallback callback = {},
            bool needResetDefaultImg = false);

  /// Of the last load.
  const std::string& DownloadUrl() const { return url_; }
  bool CacheInMemory() const { return cache_in_memory_; }
  /// Whether the last load has been answered, and its callback has returned.
  bool IsLoaded() const { return is_loaded_; }
  /// Whether the last answer brought no picture.
  bool LoadFailed() const { return load_failed_; }

  /// Takes the image's present sprite as the default, as creation does.
  void SaveDefaultImageSprite();
  void ReSetDefaultImage();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnDiscarded() override;

 private:
  Handle<Image> GetImage() const { return ImageGo ? ImageGo->GetComponent<Image>() : nullptr; }
  void OnImageDownloaded(const std::string& url, const std::shared_ptr<Texture2D>& picture,
                         const std::optional<std::string>& error);
  void Withdraw();

  std::string url_;
  bool cache_in_memory_ = false;
  bool is_loaded_ = false;
  bool load_failed_ = false;
  uint64_t loads_begun_ = 0;
  LoadedCallback on_loaded_;
  std::weak_ptr<ImageDownloader> downloader_;
  std::shared_ptr<Sprite> default_sprite_;
};

}  // namespace RQFrame
