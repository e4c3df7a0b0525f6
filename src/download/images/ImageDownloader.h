#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/containers/Bytes.h"
#include "engine/graphics/textures/Texture2D.h"
#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {

class LoadedAsset;
class LoadedAssetContainer;

/// The image is null after a failure.
using ImageCallback = Delegate<void(const std::string& url, const std::shared_ptr<Texture2D>& image,
                                    const std::optional<std::string>& error)>;
using PreDownloadCallback = Delegate<void(const std::string& url, const std::optional<std::string>& error)>;

/// Loads images by URL: from the memory of any of the `DownloadService`'s downloaders, else from its own cache folder,
/// else from the network, with one request however many callers wait. The service owns it. Main thread only.
///
/// An image that is at hand is delivered inside the call. An empty URL is never answered. `fileName` replaces the name
/// that is made from the URL, and may lead into a subfolder.
class ImageDownloader : public Object {
 public:
  /// `cachePath` is a full path that ends in "/", and `behaviour` hosts the requests. At least one image stays in
  /// memory.
  ImageDownloader(std::string cachePath, Handle<Component> behaviour, int maxFileCaches, int maxMemoryCache);

  const std::string& CachePath() const { return cache_path_; }

  /// `cacheInMemory` lets the shared asset cache hold the image too. `isAgainLoad` passes over the cached file.
  void LoadFromCacheOrDownload(const std::string& url, bool cacheInMemory, ImageCallback callback,
                               bool isAgainLoad = false, const std::string& fileName = {});
  /// The same, and the image's handle is retained until `behaviour` is destroyed.
  void LoadFromCacheOrDownloadToBehaviour(const std::string& url, bool cacheInMemory, ImageCallback callback,
                                          bool isAgainLoad, const std::string& fileName, Handle<RQBehaviour> behaviour);
  /// Fetches the image unless its file is in the cache folder.
  void PreDownloadFromHttp(const std::string& url, const std::string& fileName = {}, PreDownloadCallback callback = {});

  /// Forgets all who wait for the URL. What its request brings is dropped.
  void UnLoad(const std::string& url) { pending_.erase(url); }
  /// Forgets one load that was given this callback. The image is still cached when it comes.
  void UnLoad(const std::string& url, const ImageCallback& callback);

  // The cache folder.

  bool CheckInCache(const std::string& url, const std::string& fileName = {});
  /// A `fileName` that leads out of the folder is logged and not used.
  std::string GetLocalPath(const std::string& url, const std::string& fileName = {});
  /// Deletes the oldest files beyond the limit.
  void CheckCachedImages();

  // The images in memory. A URL may have several entries, and an entry loses its image when its handle is disposed.

  /// Of the URL's oldest entry that has one; else null.
  std::shared_ptr<Texture2D> GetValue(const std::string& url) const;
  bool Contains(const std::string& url) const;
  int Count() const;
  /// A removed handle lives on for those who retain it.
  void Remove(const std::string& url);
  void Remove(int index);
  std::shared_ptr<LoadedAsset> Add(const std::string& url, const std::shared_ptr<Texture2D>& image, bool cacheable);
  /// `Add`, which in a full cache first removes the entry at a place that moves on by one each time.
  std::shared_ptr<LoadedAsset> AddToCache(const std::string& url, const std::shared_ptr<Texture2D>& image,
                                          bool cacheable);

  /// Forgets all who wait, disposes of the handles in memory, and stops this downloader's requests.
  void Destroy();

 private:
  using Entry = std::shared_ptr<LoadedAsset>;
  using Error = std::optional<std::string>;

  /// One load that has not been answered.
  struct Waiter {
    ImageCallback Callback;
    /// Who retains the image; absent when nobody is to.
    std::optional<Handle<RQBehaviour>> Owner;
  };

  void Load(std::string url, bool cacheable, Waiter waiter, bool again, const std::string& file_name);
  Entry LiveEntry(const std::string& url) const;
  static Entry FindInAnyMemory(const std::string& url);
  /// Null when there is no file, or only a damaged one, which is then deleted.
  std::shared_ptr<Texture2D> LoadTextureFromCache(const std::string& url, const std::string& file_name);
  void LoadFromHttp(const std::string& url, bool cacheable, const std::string& file_name);
  void SaveImageData(const std::string& url, const std::shared_ptr<Bytes>& data, const std::string& file_name);
  void RefreshFile(const std::string& url, ByteView data);
  void DoCallback(const std::string& url, const Entry& entry, const Error& error);

  std::string cache_path_;
  Handle<Component> host_;
  int max_files_;
  int max_in_memory_;
  std::shared_ptr<LoadedAssetContainer> memory_;
  uint32_t remove_count_ = 0;
  std::unordered_map<std::string, std::vector<Waiter>> pending_;
  std::unordered_map<std::string, std::string> file_names_;
  std::vector<RoutineHandle> requests_;
};

}  // namespace RQFrame
