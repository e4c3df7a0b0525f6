#include "net/http/HttpRequestCryptoService.h"

#include <nlohmann/json.hpp>

#include "base/io/Files.h"
#include "base/io/MemoryStream.h"
#include "base/io/Paths.h"
#include "base/text/Utf16.h"
#include "base/values/JsonAccess.h"
#include "foundation/files/DefinitionCfg.h"
#include "foundation/files/FileUtils.h"
#include "foundation/files/RQUtil.h"
#include "foundation/log/Log.h"
#include "foundation/system/SystemManager.h"
#include "foundation/threads/ProxyThread.h"
#include "net/http/Crypto.h"
#include "net/http/GatewayAnswer.h"

namespace RQFrame {
namespace {

constexpr int kFetchRetries = 2;

/// One download into the JSON cache.
struct CacheFill {
  std::string Url;
  std::string CachePath;
  std::string SavePath;
  bool IsZip;
  HttpJsonCallback Callback;
};

/// A cache file never expires, so one that cannot be read would give null for ever.
void DropUnusable(const std::string& cache_file) {
  Log::Try([&] { DeleteFile(cache_file); }, "filePath:" + cache_file);
}

void Store(const CacheFill& fill, Bytes body) {
  if (fill.IsZip) {
    const std::string folder = FolderOf(fill.SavePath);
    CreateFolder(folder);
    MemoryStream archive(std::move(body));
    if (!FileUtils::ExtractZipFile(archive, folder, "", fill.SavePath.ends_with(DefinitionCfg::Ext_IoneFile))) {
      throw IOError("The archive could not be extracted.");
    }
    MoveFileOver(fill.CachePath, fill.SavePath);
  } else if (!fill.SavePath.empty()) {
    FileUtils::WriteDataToFile(fill.SavePath, body);
  }
}

/// On a worker thread.
Json StoreAndParse(const CacheFill& fill, Bytes body) {
  const std::string context = "url:" + fill.Url;
  Json value;
  if (!Log::Try([&] { Store(fill, std::move(body)); }, context)) return value;
  Log::Try([&] { value = FileUtils::GetJsonFromFile(fill.SavePath); }, context);
  if (value.is_null()) DropUnusable(fill.SavePath);
  return value;
}

void DeliverOnMainThread(const CacheFill& fill, Json value) {
  SystemManager::Instance()->AddTaskInMainThread([fill, value = std::move(value)] {
    try {
      if (fill.Callback) fill.Callback(value);
    } catch (...) {
      Log::Error("loadJsonFromHttpAnsyn callback:" + CurrentErrorMessage() + " url:" + fill.Url);
    }
  });
}

}  // namespace

void HttpRequestCryptoService::HttpPostRequest(std::string url, CustomParams param, HttpAnswerCallback callback,
                                               int retry_times, HttpErrorCallback errorcall,
                                               Handle<Component> behaviour, int time_out,
                                               HttpHeaderCallback get_response_header,
                                               HttpHeaderCallback set_request_header) {
  RequestHost(behaviour)->StartRoutine(PostRequest(url, std::move(param), callback, retry_times, errorcall, time_out,
                                                   get_response_header, set_request_header));
}

Steps HttpRequestCryptoService::PostRequest(std::string url, CustomParams param, HttpAnswerCallback callback,
                                            int retry_times, HttpErrorCallback errorcall, int time_out,
                                            HttpHeaderCallback get_response_header,
                                            HttpHeaderCallback set_request_header) {
  PostForm form;
  form.AddField("request", Crypto::encodeRQBase64(param.GetSendData()));
  const auto on_answer = [callback](const std::shared_ptr<Bytes>& body) {
    const auto text = body ? std::optional(GatewayAnswer::Read(std::move(*body))) : std::nullopt;
    if (callback) callback(text);
  };
  co_yield HttpRequestService::PostRequestBytes(url, std::move(form), on_answer, retry_times, errorcall, time_out,
                                                get_response_header, set_request_header);
}

void HttpRequestCryptoService::HttpGetRequest(const std::string& file_path, HttpBytesCallback callback) {
  const bool is_scrambled = file_path.ends_with(DefinitionCfg::Ext_ToneFile);
  const auto deliver = [is_scrambled, callback](const std::shared_ptr<Bytes>& body) {
    if (body && is_scrambled) RQUtil::DecryptTone(*body);
    if (callback) callback(body);
  };
  HttpRequestService::HttpGetRequestBytes(file_path, deliver, kFetchRetries,
                                          [deliver](const std::optional<std::string>&) { deliver(nullptr); });
}

void HttpRequestCryptoService::GetJsonFromWebRequest(const std::string& file_path, HttpJsonCallback callback) {
  HttpGetRequest(file_path, [callback](const std::shared_ptr<Bytes>& body) {
    if (callback) callback(body ? ParseJson(ToValidUtf8(AsText(*body))) : Json());
  });
}

void HttpRequestCryptoService::loadJsonFromHttpOrCache(const std::optional<std::string>& url,
                                                       const std::string& cache_path, HttpJsonCallback callback,
                                                       bool is_zip) {
  const std::string folder = cache_path.substr(0, cache_path.rfind('/') + 1);
  const std::string path = url ? folder + RQUtil::toEncryptIoneName(*url) : cache_path;
  if (!FileUtils::Exists(path)) return loadJsonFromHttpAnsyn(url.value_or(""), cache_path, path, callback, is_zip);

  FileUtils::LoadJsonFromFileAnsyn(path, [path, can_fetch = url.has_value(), callback](const Json& value) {
    if (value.is_null() && can_fetch) DropUnusable(path);
    if (callback) callback(value);
  });
}

void HttpRequestCryptoService::loadJsonFromHttpAnsyn(const std::string& url, const std::string& cache_path,
                                                     const std::string& save_path, HttpJsonCallback callback,
                                                     bool is_zip) {
  const CacheFill fill{url, cache_path, save_path, is_zip, callback};
  const auto on_body = [fill](const std::shared_ptr<Bytes>& body) {
    const auto worker = New<ProxyThread>();
    worker->runAction = [fill, body] { DeliverOnMainThread(fill, StoreAndParse(fill, std::move(*body))); };
    worker->start();
  };
  HttpRequestService::HttpGetRequestBytes(
      url, on_body, kFetchRetries, [fill](const std::optional<std::string>&) { DeliverOnMainThread(fill, Json()); });
}

}  // namespace RQFrame
