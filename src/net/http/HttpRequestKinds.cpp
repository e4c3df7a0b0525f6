// The kinds of request that HttpRequestService offers. What they all go through is in HttpRequestService.cpp.

#include "engine/audio/AudioClip.h"
#include "engine/bundles/Bundle.h"
#include "engine/graphics/textures/Texture2D.h"
#include "foundation/objects/RQCallback.h"
#include "net/http/HttpLog.h"
#include "net/http/HttpRequestService.h"
#include "net/http/RequestKind.h"
#include "platform/http/DecodingDownloadHandler.h"

namespace RQFrame {
namespace {

std::shared_ptr<HttpRequest> OpenGet(const std::string& url, int index) {
  HttpLog::InfoGet(url, index);
  return HttpRequest::Get(url);
}

RequestKind::Opener OpenPost(PostForm form) {
  return [form = std::move(form)](const std::string& url, int index) {
    HttpLog::InfoPost(url, index, form);
    return HttpRequest::Post(url, form);
  };
}

RequestKind::Opener OpenUpload(std::string json) {
  return [json = std::move(json)](const std::string& url, int index) {
    HttpLog::InfoUpload(url, index, json);
    auto request = HttpRequest::Create(url, "POST");
    request->UploadBody = ToBytes(json);
    request->Receiver = std::make_shared<BufferDownloadHandler>();
    request->SetRequestHeader("Content-Type", "application/json");
    return request;
  };
}

RequestKind::Opener OpenMethod(std::string method) {
  return [method = std::move(method)](const std::string& url, int index) {
    HttpLog::InfoGet(url, index, method);
    return HttpRequest::Create(url, method);
  };
}

/// Calls `callback` with what the request's members `parts` give.
RequestKind::Deliverer DeliverTo(auto callback, auto... parts) {
  return [=](const HttpRequest& request, int index, const FunString& on_exception) {
    HttpLog::InfoResp(request.Url(), index, &request);
    if (callback) RQCallback::CallActionWithTryCatch(callback, (request.*parts)()..., on_exception);
  };
}

/// A GET whose body becomes a `T`, but only when somebody receives it.
template <class T>
RequestKind Decoding(std::string type, HttpAssetCallback<T> callback,
                     typename DecodingDownloadHandler<T>::Decoder decode) {
  const auto open = [=](const std::string& url, int index) {
    HttpLog::InfoGet(url, index, type);
    auto request = HttpRequest::Get(url);
    if (callback) request->Receiver = std::make_shared<DecodingDownloadHandler<T>>(decode);
    return request;
  };
  const auto deliver = [=](const HttpRequest& request, int index, const FunString& on_exception) {
    if (!callback) return;
    const std::shared_ptr<T> decoded = DecodingDownloadHandler<T>::ContentOf(request);
    HttpLog::InfoResp(request.Url(), index, &request, false, decoded ? decoded->Name() : "");
    RQCallback::CallActionWithTryCatch(callback, decoded, on_exception);
  };
  return {open, deliver};
}

std::shared_ptr<Texture2D> DecodeTexture(ByteView file) { return New<Texture2D>(Picture::Decode(file)); }

std::shared_ptr<Bundle> DecodeBundle(ByteView file) {
  auto bundle = Bundle::LoadFromMemory(file);
  if (!bundle) throw FormatError("The body is not a resource bundle.");
  return bundle;
}

std::shared_ptr<AudioClip> DecodeSound(AudioType type, ByteView file) {
  if (type != AudioType::Wav && type != AudioType::Unknown) throw NotSupportedError("Only WAV sounds can be decoded.");
  return AudioClip::FromWav(file);
}

}  // namespace

void HttpRequestService::HttpGetRequest(std::string url, HttpTextCallback callback, int retry_times,
                                        HttpErrorCallback errorcall, Handle<Component> behaviour, int time_out,
                                        HttpHeaderCallback get_response_header, HttpHeaderCallback set_request_header) {
  RequestHost(behaviour)->StartRoutine(
      GetRequest(url, callback, retry_times, errorcall, time_out, get_response_header, set_request_header));
}

Steps HttpRequestService::GetRequest(std::string url, HttpTextCallback callback, int retry_times,
                                     HttpErrorCallback errorcall, int time_out, HttpHeaderCallback get_response_header,
                                     HttpHeaderCallback set_request_header, int proxy_index) {
  return Run({OpenGet, DeliverTo(callback, &HttpRequest::Text)}, url, retry_times, errorcall, time_out,
             get_response_header, set_request_header, proxy_index);
}

void HttpRequestService::HttpGetRequestBytes(std::string url, HttpBytesCallback callback, int retry_times,
                                             HttpErrorCallback errorcall, Handle<Component> behaviour, int time_out,
                                             HttpHeaderCallback get_response_header,
                                             HttpHeaderCallback set_request_header) {
  RequestHost(behaviour)->StartRoutine(
      GetRequestBytes(url, callback, retry_times, errorcall, time_out, get_response_header, set_request_header));
}

Steps HttpRequestService::GetRequestBytes(std::string url, HttpBytesCallback callback, int retry_times,
                                          HttpErrorCallback errorcall, int time_out,
                                          HttpHeaderCallback get_response_header, HttpHeaderCallback set_request_header,
                                          int proxy_index) {
  return Run({OpenGet, DeliverTo(callback, &HttpRequest::Data)}, url, retry_times, errorcall, time_out,
             get_response_header, set_request_header, proxy_index);
}

void HttpRequestService::HttpPostRequest(std::string url, PostForm form, HttpTextCallback callback, int retry_times,
                                         HttpErrorCallback errorcall, Handle<Component> behaviour, int time_out,
                                         HttpHeaderCallback get_response_header,
                                         HttpHeaderCallback set_request_header) {
  RequestHost(behaviour)->StartRoutine(PostRequest(url, std::move(form), callback, retry_times, errorcall, time_out,
                                                   get_response_header, set_request_header));
}

Steps HttpRequestService::PostRequest(std::string url, PostForm form, HttpTextCallback callback, int retry_times,
                                      HttpErrorCallback errorcall, int time_out, HttpHeaderCallback get_response_header,
                                      HttpHeaderCallback set_request_header, int proxy_index) {
  return Run({OpenPost(std::move(form)), DeliverTo(callback, &HttpRequest::Text)}, url, retry_times, errorcall,
             time_out, get_response_header, set_request_header, proxy_index);
}

void HttpRequestService::HttpPostRequestBytes(std::string url, PostForm form, HttpBytesCallback callback,
                                              int retry_times, HttpErrorCallback errorcall, Handle<Component> behaviour,
                                              int time_out, HttpHeaderCallback get_response_header,
                                              HttpHeaderCallback set_request_header) {
  RequestHost(behaviour)->StartRoutine(PostRequestBytes(url, std::move(form), callback, retry_times, errorcall,
                                                        time_out, get_response_header, set_request_header));
}

Steps HttpRequestService::PostRequestBytes(std::string url, PostForm form, HttpBytesCallback callback, int retry_times,
                                           HttpErrorCallback errorcall, int time_out,
                                           HttpHeaderCallback get_response_header,
                                           HttpHeaderCallback set_request_header, int proxy_index) {
  return Run({OpenPost(std::move(form)), DeliverTo(callback, &HttpRequest::Data)}, url, retry_times, errorcall,
             time_out, get_response_header, set_request_header, proxy_index);
}

void HttpRequestService::HttpPostRequestJson(std::string url, std::string json, HttpTextCallback callback,
                                             int retry_times, HttpErrorCallback errorcall, Handle<Component> behaviour,
                                             int time_out, HttpHeaderCallback get_response_header,
                                             HttpHeaderCallback set_request_header) {
  RequestHost(behaviour)->StartRoutine(PostRequestJson(url, std::move(json), callback, retry_times, errorcall, time_out,
                                                       get_response_header, set_request_header));
}

Steps HttpRequestService::PostRequestJson(std::string url, std::string json, HttpTextCallback callback, int retry_times,
                                          HttpErrorCallback errorcall, int time_out,
                                          HttpHeaderCallback get_response_header, HttpHeaderCallback set_request_header,
                                          int proxy_index) {
  return Run({OpenUpload(std::move(json)), DeliverTo(callback, &HttpRequest::Text)}, url, retry_times, errorcall,
             time_out, get_response_header, set_request_header, proxy_index);
}

void HttpRequestService::HttpRequestMethod(std::string url, std::string method, Action callback, int retry_times,
                                           HttpErrorCallback errorcall, Handle<Component> behaviour, int time_out,
                                           HttpHeaderCallback get_response_header,
                                           HttpHeaderCallback set_request_header) {
  RequestHost(behaviour)->StartRoutine(RequestMethod(url, std::move(method), callback, retry_times, errorcall, time_out,
                                                     get_response_header, set_request_header));
}

Steps HttpRequestService::RequestMethod(std::string url, std::string method, Action callback, int retry_times,
                                        HttpErrorCallback errorcall, int time_out,
                                        HttpHeaderCallback get_response_header, HttpHeaderCallback set_request_header,
                                        int proxy_index) {
  return Run({OpenMethod(std::move(method)), DeliverTo(callback)}, url, retry_times, errorcall, time_out,
             get_response_header, set_request_header, proxy_index);
}

void HttpRequestService::HttpGetRequestTexture(std::string url, HttpAssetCallback<Texture2D> callback, int retry_times,
                                               HttpErrorCallback errorcall, Handle<Component> behaviour, int time_out,
                                               HttpHeaderCallback get_response_header,
                                               HttpHeaderCallback set_request_header) {
  RequestHost(behaviour)->StartRoutine(
      GetRequestTexture(url, callback, retry_times, errorcall, time_out, get_response_header, set_request_header));
}

Steps HttpRequestService::GetRequestTexture(std::string url, HttpAssetCallback<Texture2D> callback, int retry_times,
                                            HttpErrorCallback errorcall, int time_out,
                                            HttpHeaderCallback get_response_header,
                                            HttpHeaderCallback set_request_header, int proxy_index) {
  return Run(Decoding("Texture", callback, DecodeTexture), url, retry_times, errorcall, time_out, get_response_header,
             set_request_header, proxy_index);
}

void HttpRequestService::HttpGetRequestResBundle(std::string url, HttpAssetCallback<Bundle> callback, int retry_times,
                                                 HttpErrorCallback errorcall, Handle<Component> behaviour, int time_out,
                                                 HttpHeaderCallback get_response_header,
                                                 HttpHeaderCallback set_request_header) {
  RequestHost(behaviour)->StartRoutine(
      GetRequestResBundle(url, callback, retry_times, errorcall, time_out, get_response_header, set_request_header));
}

Steps HttpRequestService::GetRequestResBundle(std::string url, HttpAssetCallback<Bundle> callback, int retry_times,
                                              HttpErrorCallback errorcall, int time_out,
                                              HttpHeaderCallback get_response_header,
                                              HttpHeaderCallback set_request_header, int proxy_index) {
  return Run(Decoding("ResBundle", callback, DecodeBundle), url, retry_times, errorcall, time_out, get_response_header,
             set_request_header, proxy_index);
}

void HttpRequestService::HttpGetRequestAudioClip(std::string url, AudioType audio_type,
                                                 HttpAssetCallback<AudioClip> callback, int retry_times,
                                                 HttpErrorCallback errorcall, Handle<Component> behaviour, int time_out,
                                                 HttpHeaderCallback get_response_header,
                                                 HttpHeaderCallback set_request_header) {
  RequestHost(behaviour)->StartRoutine(GetRequestAudioClip(url, audio_type, callback, retry_times, errorcall, time_out,
                                                           get_response_header, set_request_header));
}

Steps HttpRequestService::GetRequestAudioClip(std::string url, AudioType audio_type,
                                              HttpAssetCallback<AudioClip> callback, int retry_times,
                                              HttpErrorCallback errorcall, int time_out,
                                              HttpHeaderCallback get_response_header,
                                              HttpHeaderCallback set_request_header, int proxy_index) {
  return Run(Decoding("AudioClip", callback, std::bind_front(DecodeSound, audio_type)), url, retry_times, errorcall,
             time_out, get_response_header, set_request_header, proxy_index);
}

}  // namespace RQFrame
