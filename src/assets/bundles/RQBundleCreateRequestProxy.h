#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/bundles/Bundle.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// One bundle on its way from a file or a server into the engine. In micro-package mode a package path stands for the
/// first of these that is there: the file in the CRC-named cache, the package's copy of that, the resource server's.
///
/// Nothing that fails its check is loaded or stays in the cache. A failed download is never `isDone`, so test `IsError`
/// first. Main thread only.
class RQBundleCreateRequestProxy : public Object {
 public:
  /// The cache's folder below the storage, and that of its shipped copies below the package.
  static constexpr char BundleSaveDir[] = "Roaming/bundle/";
  /// The list of those copies, beside them.
  static constexpr char BundleCfgInPkg[] = "bundle.cfg";

  /// For each download.
  static inline int RetryTimes = 2;
  /// The bytes and the number of the downloads that have arrived.
  static inline int64_t RQBundleDownloadCount = 0;
  static inline int32_t RQBundleDownloadTimes = 0;
  /// The remote version's folder on the resource server. Set by the asset service's start-up.
  static inline std::string RemoteAssetDir;

  /// `offset` bytes stand before the bundle. Without `need_load_to_cache` its bytes are only made ready.
  static std::shared_ptr<RQBundleCreateRequestProxy> LoadFromURLOrCache(std::string url, uint32_t crc, uint64_t offset,
                                                                        bool need_load_to_cache);
  /// Starts `proxy` as a platform without local files must: everything is fetched, and nothing is stored.
  static std::shared_ptr<RQBundleCreateRequestProxy> LoadFromURLOrCache_webgl(
      std::shared_ptr<RQBundleCreateRequestProxy> proxy);

  /// "37/0A1B2C3D_1234567837.hone" for ".../37/1234567837.hone"; nothing for a path without those two folders.
  static std::optional<std::string> toCRCName(const std::string& name, uint32_t crc);
  static std::string CacheFolder();
  /// Deletes the cache files that came from a version's own folder: their names do not tell all versions apart.
  static void DeleteVersionedCacheFiles();

  /// A proxy that has not started.
  RQBundleCreateRequestProxy(std::string url, uint32_t crc, uint64_t offset, bool need_load_to_cache);

  const std::string localUrl;
  /// As the database has it; 0 when that has none.
  const uint32_t crc;
  const uint64_t offset;
  const bool NeedLoadToCache;

  /// The bytes or the file are at hand.
  bool ReadyInCache() const { return is_ready_; }
  bool IsError() const { return is_error_; }
  /// A failure need not have a text.
  const std::optional<std::string>& Error() const { return error_; }

  bool isDone() const;
  /// Null until done, and when the engine could not open the bundle.
  std::shared_ptr<Bundle> resBundle() const { return request_ ? request_->GetBundle() : delivered_; }
  float progress() const { return request_ ? request_->Progress() : 0.0f; }
  /// The engine serves its requests in order and holds none back.
  int priority() const { return 0; }
  bool allowSceneActivation() const { return request_ != nullptr; }

  /// Reads a local file again, up to three times in all. False for the cache and for downloads.
  bool RetryLoad();
  void Dispose() {}

 private:
  bool TakesMicroPackageRoad() const;
  bool IsFromVersionFolder() const;
  /// 0 where `crc` is no checksum.
  uint32_t CrcToCheck() const { return IsFromVersionFolder() ? 0 : crc; }
  /// Gives false for a name that would lie outside the cache.
  bool ResolveRemoteNames();

  void Start();
  void StartWithoutFiles();
  void OpenFile(const std::string& path, uint32_t expected_crc);
  void OpenCacheFile();
  void TakeFromPackageOrServer();
  void Download();
  void OnDownloaded(const std::shared_ptr<Bytes>& body);
  /// What is wrong with a downloaded file, if anything is.
  std::optional<std::string> FindFault(ByteView file) const;
  void Fail(const std::optional<std::string>& error);

  std::string url_;  // what a download asks for
  std::optional<std::string> crc_name_;
  std::string cache_path_;
  std::shared_ptr<BundleRequest> request_;
  std::shared_ptr<Bundle> delivered_;
  std::optional<std::string> error_;
  int retries_left_ = 0;
  bool has_local_files_ = true;
  bool is_ready_ = false;
  bool is_error_ = false;
};

}  // namespace RQFrame
