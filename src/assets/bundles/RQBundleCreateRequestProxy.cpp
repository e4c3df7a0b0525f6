/*
 * Turns a bundle path or address into an engine request that callers poll. A factory builds the
 * proxy and starts it; the start picks a road from the path: cache, then package, then server in
 * micro-package mode, a plain download for a web address, or else the file itself. The roads meet
 * in `request_`, `is_ready_` and `is_error_`, which the polled methods read. A download is checked
 * before it is stored or opened, and a cached file that the engine cannot open is deleted and
 * replaced from the next source.
 */
#include "assets/bundles/RQBundleCreateRequestProxy.h"

#include "assets/service/BaseLoader.h"
#include "base/crypto/Crc32.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "environment/EvnServer.h"
#include "foundation/config/Build.h"
#include "foundation/config/RQFrameConfig.h"
#include "foundation/config/RQPlatform.h"
#include "foundation/files/DefinitionCfg.h"
#include "foundation/files/FileUtils.h"
#include "foundation/files/RQUtil.h"
#include "foundation/log/Log.h"
#include "net/http/HttpRequestService.h"

namespace RQFrame {
namespace {

using Proxy = RQBundleCreateRequestProxy;

constexpr int kLocalFileRetries = 3;

// Pads to eight hex digits, so 255 gives "000000FF_" and 0 gives "00000000_". The fixed width lets
// `DeleteVersionedCacheFiles` recognise a file by the start of its name.
std::string CrcPrefix(uint32_t crc) { return NumberText(crc, "X8") + "_"; }

// Files with this extension carry a header before the bundle, which the engine has to skip; others
// start with the bundle at byte 0.
uint64_t HeaderSizeOf(const std::string& path) {
  return path.ends_with(DefinitionCfg::Ext_HoneFile) ? DefinitionCfg::FileHeaderSupport.size() : 0;
}

}  // namespace

std::shared_ptr<Proxy> RQUtil::LoadFromFileAsync(const std::string& path, uint32_t crc) {
  return Proxy::LoadFromURLOrCache(path, crc, HeaderSizeOf(path), true);
}

// Opens exactly this path within the call, whereas the asynchronous form may answer from the
// cache, the package or the server.
std::shared_ptr<Bundle> RQUtil::LoadFromFile(const std::string& path, uint32_t crc) {
  return Bundle::LoadFromFile(path, crc, HeaderSizeOf(path));
}

std::shared_ptr<Proxy> Proxy::LoadFromURLOrCache(std::string url, uint32_t crc, uint64_t offset,
                                                 bool need_load_to_cache) {
  auto proxy = New<Proxy>(std::move(url), crc, offset, need_load_to_cache);
  proxy->Start();
  return proxy;
}

// Expects a proxy fresh from the constructor, since `Start` would already have chosen a road that
// uses files.
std::shared_ptr<Proxy> Proxy::LoadFromURLOrCache_webgl(std::shared_ptr<Proxy> proxy) {
  if (!proxy) throw ArgumentNullError("proxy");
  proxy->StartWithoutFiles();
  return proxy;
}

// Finds the last two slashes and puts the CRC after the second. In "a/37/x.hone" they stand at 1
// and 4, so three characters from 2 give "37/", then come the prefix and "x.hone". A slash at
// index 0 does not count, so "/37/x.hone" gives nothing.
std::optional<std::string> Proxy::toCRCName(const std::string& name, uint32_t crc) {
  const size_t before_file = name.rfind('/');
  if (before_file == name.npos || before_file == 0) return std::nullopt;
  const size_t before_bucket = name.rfind('/', before_file - 1);
  if (before_bucket == name.npos || before_bucket == 0) return std::nullopt;

  // Only logged: the name is still built, with the prefix "00000000_".
  if (crc == 0) Log::Error("[RQBundleCreateRequestProxy] Error proxy.crc is 0 orgiName:" + name);
  return name.substr(before_bucket + 1, before_file - before_bucket) + CrcPrefix(crc) + name.substr(before_file + 1);
}

std::string Proxy::CacheFolder() { return RQFrameConfig::Instance()->AppStoragePath() + BundleSaveDir; }

// Matches the remote version code as it is at the time of the call; files cached under another
// version code stay.
void Proxy::DeleteVersionedCacheFiles() {
  if (!FolderExists(CacheFolder())) return;
  for (const std::string& file : ListFiles(CacheFolder(), Depth::AllLevels)) {
    const std::string name = FileNameOf(file);
    if (name.starts_with(CrcPrefix(0)) || name.starts_with(CrcPrefix(Build::VersionCodeRemote))) DeleteFile(file);
  }
}

// `url_` copies `localUrl` because the parameter has been moved from by then. This relies on
// `localUrl` being declared first.
Proxy::RQBundleCreateRequestProxy(std::string url, uint32_t crc, uint64_t offset, bool need_load_to_cache)
    : localUrl(std::move(url)), crc(crc), offset(offset), NeedLoadToCache(need_load_to_cache), url_(localUrl) {}

// While a download runs there is neither a request nor a delivered bundle, so this stays false
// until one of them exists.
bool Proxy::isDone() const {
  if (!NeedLoadToCache) return is_ready_;
  return request_ ? request_->IsDone() : delivered_ != nullptr;
}

// Replaces `request_`, so after true the caller has to go on polling `isDone`. The budget is zero
// unless `Start` took the plain file road.
bool Proxy::RetryLoad() {
  if (retries_left_ <= 0) return false;
  Log::InfoToFile("[RQBundleCreateRequestProxy]RetryLoad localUrl:" + localUrl);
  --retries_left_;
  request_ = Bundle::LoadFromFileAsync(localUrl, 0, offset);
  return true;
}

// The bundle folder must have something before it: a path that begins with the folder itself is
// treated as an ordinary file.
bool Proxy::TakesMicroPackageRoad() const {
  const size_t at = localUrl.find(RQFrameConfig::Instance()->ResBundlesFolder());
  return at != localUrl.npos && at > 0 && Build::MicroPackageMode &&
         !IsNullOrEmpty(EvnServer::Instance()->ResourceGateUrl);
}

// On such files `crc` is zero or a version code, so it says nothing about the content and
// `CrcToCheck` turns the check off.
bool Proxy::IsFromVersionFolder() const { return crc == 0 || crc == Build::VersionCodeRemote; }

// Call only after `TakesMicroPackageRoad` gave true: it dereferences the server address and cuts
// the path at the bundle folder without testing either again.
bool Proxy::ResolveRemoteNames() {
  crc_name_ = toCRCName(localUrl, crc);
  url_ = *EvnServer::Instance()->ResourceGateUrl + "/";
  if (IsFromVersionFolder()) {
    url_ += RemoteAssetDir + localUrl.substr(localUrl.find(RQFrameConfig::Instance()->ResBundlesFolder()));
  } else {
    url_ += Concat("public/game/fernquill/Roaming/", RQPlatform::GetPlatformName(), "/RoamingAsset/", crc_name_);
  }

  // The name may come from the server's manifest.
  const auto path = PathUnder(CacheFolder(), crc_name_.value_or(NumberText(RQUtil::toHashCode(url_))));
  // Marks the proxy as failed here; the false result then keeps the callers from opening or
  // fetching anything.
  if (!path) Fail("The bundle's name leads out of the cache folder.");
  cache_path_ = path.value_or("");
  return path.has_value();
}

void Proxy::Start() {
  if (TakesMicroPackageRoad()) {
    if (!ResolveRemoteNames()) return;
    FileExists(cache_path_) ? OpenCacheFile() : TakeFromPackageOrServer();
  } else if (localUrl.starts_with("http")) {
    Download();
  } else {
    // Set on this road alone, which is what makes `RetryLoad` refuse on the others.
    retries_left_ = kLocalFileRetries;
    OpenFile(localUrl, 0);
  }
}

void Proxy::StartWithoutFiles() {
  // Must come first, since `Fail` words its message by this flag and `OnDownloaded` stores nothing
  // without it.
  has_local_files_ = false;
  if (TakesMicroPackageRoad()) {
    if (ResolveRemoteNames()) Download();
    return;
  }
  if (localUrl.starts_with("http")) return Download();

  // The service hands over a finished bundle here, so `request_` stays null and `isDone` and
  // `resBundle` go by `delivered_`.
  const auto take = Bind(this, [this](const std::shared_ptr<Bundle>& bundle) {
    delivered_ = bundle;
    is_ready_ = true;
    ++RQBundleDownloadTimes;
  });
  // Leaves the header on the server: an offset of 16 asks for "bytes=16-". The offset is copied
  // into the lambda, so it does not depend on the proxy.
  const auto skip_header = [offset = offset](HttpRequest& request) {
    if (offset != 0) request.SetRequestHeader("Range", Concat("bytes=", offset, "-"));
  };
  HttpRequestService::HttpGetRequestResBundle(url_, take, RetryTimes, Bind(this, &Proxy::Fail), nullptr,
                                              HttpRequestService::DefaultTimeOut, nullptr, skip_header);
}

void Proxy::OpenFile(const std::string& path, uint32_t expected_crc) {
  if (NeedLoadToCache) request_ = Bundle::LoadFromFileAsync(path, expected_crc, offset);
  is_ready_ = true;
}

// Passes the CRC along, so that a damaged cache file yields no bundle and the fallback below runs.
// When no engine request is wanted, the file only counts as ready.
void Proxy::OpenCacheFile() {
  OpenFile(cache_path_, CrcToCheck());
  if (!request_) return;
  // This runs as the engine's request ends, so nobody sees the proxy done in between.
  request_->WhenDone(BindWeak(this, [this] {
    if (request_->GetBundle()) return;
    // With the request gone, `isDone` is false again while the next source is tried.
    request_ = nullptr;
    is_ready_ = false;
    // Deleted before the fallback starts, because a download writes to this same path.
    Log::Try([this] { DeleteFile(cache_path_); });
    TakeFromPackageOrServer();
  }));
}

void Proxy::TakeFromPackageOrServer() {
  if (!crc_name_ || !BaseLoader::ExistsInPkgBundle(*crc_name_)) return Download();
  OpenFile(Application::StreamingAssetsPath() + "/" + BundleSaveDir + *crc_name_, 0);
}

void Proxy::Download() {
  HttpRequestService::HttpGetRequestBytes(url_, Bind(this, &Proxy::OnDownloaded), RetryTimes, Bind(this, &Proxy::Fail));
}

void Proxy::OnDownloaded(const std::shared_ptr<Bytes>& body) {
  // A missing body becomes an empty one, which `FindFault` rejects as too short.
  Bytes file = body ? std::move(*body) : Bytes();
  // Counted before the check, so rejected bodies are included.
  ++RQBundleDownloadTimes;
  RQBundleDownloadCount += std::ssize(file);
  if (const auto fault = FindFault(file)) return Fail(fault);

  // A failed write is logged and leaves no file; this run does not need one.
  if (has_local_files_ && !cache_path_.empty()) {
    // The file is stored with its header, as `OpenCacheFile` later reads it with the same offset.
    FileUtils::CreateDirectory(FolderOf(cache_path_));
    FileUtils::WriteAllBytes(cache_path_, file);
  }
  if (NeedLoadToCache) {
    // `FindFault` has made sure that the file is longer than `offset`, so this range is valid and
    // leaves at least one byte.
    file.erase(file.begin(), file.begin() + static_cast<ptrdiff_t>(offset));
    request_ = Bundle::LoadFromMemoryAsync(std::move(file));
  }
  is_ready_ = true;
}

// The size test comes first because the cut at `offset` depends on it: with an offset of 16, a
// body of 16 bytes is a fault and one of 17 goes on. The CRC covers the bundle without its header.
std::optional<std::string> Proxy::FindFault(ByteView file) const {
  if (file.size() <= offset) return Concat("The body has only ", file.size(), " bytes.");
  const ByteView bundle = file.subspan(offset);
  if (CrcToCheck() != 0) {
    const uint32_t actual = Crc32(bundle);
    if (actual == crc) return std::nullopt;
    return Format("The body's CRC is {0:X8}, not {1:X8}.", actual, crc);
  }
  // Without a checksum, a trial parse is what keeps an error page or a cut-off body out of the
  // cache.
  try {
    BundleContents::Parse(bundle);
    return std::nullopt;
  } catch (const FormatError& error) {
    return Concat("The body is no bundle: ", error.what());
  }
}

// An empty `error` sets the failure without logging it. `is_ready_` is left alone, so pollers
// learn of the failure from `IsError`.
void Proxy::Fail(const std::optional<std::string>& error) {
  const char* const start = has_local_files_ ? "[RQBundleCreateRequest] LoadFromURLOrCache Error:"
                                             : "[RQBundleCreateRequest] LoadFromURLOrCache_webgl Error:";
  if (error) Log::Error(start + *error + " url:" + url_);
  is_error_ = true;
  error_ = error;
}

}  // namespace RQFrame
