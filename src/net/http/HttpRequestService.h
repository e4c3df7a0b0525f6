#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/loop/Steps.h"
#include "engine/scene/Component.h"
#include "net/http/HttpCallbacks.h"
#include "platform/http/HttpRequest.h"

namespace Engine {
class AudioClip;
class Bundle;
class Texture2D;
}  // namespace Engine

namespace RQFrame {

class DownFlagment;
class FlagmentManager;
struct RequestKind;

/// The encodings of sound that a request may name. The engine decodes WAV, and tries that for `Unknown`.
enum class AudioType { Unknown, Wav, Mpeg, OggVorbis };

/// The framework's HTTP client; it reads local files too. Main thread only.
///
/// Each request comes in two forms. `GetRequest` gives a routine that has not started, for another routine to yield.
/// `HttpGetRequest` starts that routine on `behaviour`, or on the system manager when that is null or destroyed. When
/// the host goes, the request ends without a callback.
///
/// A request makes up to `retry_times` + 1 attempts, each through the next proxy, for as long as they fail with a code
/// below 300. It ends, after a frame has been drawn, with `callback` or `errorcall`. What a result or header callback
/// throws is logged and its message goes to `errorcall`. `time_out` is in seconds, for each attempt.
class HttpRequestService {
 public:
  static constexpr int DefaultTimeOut = 30;
  static constexpr int FileTimeOut = 300;
  /// Every time-out is brought between these.
  static inline int MinTimeOut = 20;
  static inline int MaxTimeOut = 3600;
  /// For the game's own log lines.
  static inline int HttpPrintLen = 5120;
  static inline int LocalPrintLen = 512;
  /// For developers: above 0, every answer is held back by that many seconds and up to two more.
  static inline int SimulateNetworkLatency = 0;
  /// Goes into "User-Agent" and grows with each host name that does not resolve. Below 1, no such header is sent.
  static inline int Index_User_Agent = 1;

  /// GET; the body as text.
  static void HttpGetRequest(std::string url, HttpTextCallback callback, int retry_times = 2,
                             HttpErrorCallback errorcall = {}, Handle<Component> behaviour = {},
                             int time_out = DefaultTimeOut, HttpHeaderCallback get_response_header = {},
                             HttpHeaderCallback set_request_header = {});
  static Steps GetRequest(std::string url, HttpTextCallback callback, int retry_times, HttpErrorCallback errorcall,
                          int time_out = DefaultTimeOut, HttpHeaderCallback get_response_header = {},
                          HttpHeaderCallback set_request_header = {}, int proxy_index = 0);

  /// GET; the body's bytes.
  static void HttpGetRequestBytes(std::string url, HttpBytesCallback callback, int retry_times = 2,
                                  HttpErrorCallback errorcall = {}, Handle<Component> behaviour = {},
                                  int time_out = DefaultTimeOut, HttpHeaderCallback get_response_header = {},
                                  HttpHeaderCallback set_request_header = {});
  static Steps GetRequestBytes(std::string url, HttpBytesCallback callback, int retry_times,
                               HttpErrorCallback errorcall, int time_out = DefaultTimeOut,
                               HttpHeaderCallback get_response_header = {}, HttpHeaderCallback set_request_header = {},
                               int proxy_index = 0);

  /// POST of a form; the answer as text.
  static void HttpPostRequest(std::string url, PostForm form, HttpTextCallback callback, int retry_times = 2,
                              HttpErrorCallback errorcall = {}, Handle<Component> behaviour = {},
                              int time_out = DefaultTimeOut, HttpHeaderCallback get_response_header = {},
                              HttpHeaderCallback set_request_header = {});
  static Steps PostRequest(std::string url, PostForm form, HttpTextCallback callback, int retry_times,
                           HttpErrorCallback errorcall, int time_out = DefaultTimeOut,
                           HttpHeaderCallback get_response_header = {}, HttpHeaderCallback set_request_header = {},
                           int proxy_index = 0);

  /// POST of a form; the answer's bytes.
  static void HttpPostRequestBytes(std::string url, PostForm form, HttpBytesCallback callback, int retry_times = 2,
                                   HttpErrorCallback errorcall = {}, Handle<Component> behaviour = {},
                                   int time_out = DefaultTimeOut, HttpHeaderCallback get_response_header = {},
                                   HttpHeaderCallback set_request_header = {});
  static Steps PostRequestBytes(std::string url, PostForm form, HttpBytesCallback callback, int retry_times,
                                HttpErrorCallback errorcall, int time_out = DefaultTimeOut,
                                HttpHeaderCallback get_response_header = {}, HttpHeaderCallback set_request_header = {},
                                int proxy_index = 0);

  /// POST of a JSON text; the answer as text.
  static void HttpPostRequestJson(std::string url, std::string json, HttpTextCallback callback, int retry_times = 2,
                                  HttpErrorCallback errorcall = {}, Handle<Component> behaviour = {},
                                  int time_out = DefaultTimeOut, HttpHeaderCallback get_response_header = {},
                                  HttpHeaderCallback set_request_header = {});
  static Steps PostRequestJson(std::string url, std::string json, HttpTextCallback callback, int retry_times,
                               HttpErrorCallback errorcall, int time_out = DefaultTimeOut,
                               HttpHeaderCallback get_response_header = {}, HttpHeaderCallback set_request_header = {},
                               int proxy_index = 0);

  /// Any verb, without a body. The answer's body is dropped unless `set_request_header` installs a download handler.
  static void HttpRequestMethod(std::string url, std::string method, Action callback, int retry_times = 2,
                                HttpErrorCallback errorcall = {}, Handle<Component> behaviour = {},
                                int time_out = DefaultTimeOut, HttpHeaderCallback get_response_header = {},
                                HttpHeaderCallback set_request_header = {});
  static Steps RequestMethod(std::string url, std::string method, Action callback, int retry_times,
                             HttpErrorCallback errorcall, int time_out = DefaultTimeOut,
                             HttpHeaderCallback get_response_header = {}, HttpHeaderCallback set_request_header = {},
                             int proxy_index = 0);

  // These decode the body only when there is a callback. One that does not decode fails the attempt.

  /// GET of a PNG or JPEG image.
  static void HttpGetRequestTexture(std::string url, HttpAssetCallback<Texture2D> callback, int retry_times = 2,
                                    HttpErrorCallback errorcall = {}, Handle<Component> behaviour = {},
                                    int time_out = DefaultTimeOut, HttpHeaderCallback get_response_header = {},
                                    HttpHeaderCallback set_request_header = {});
  static Steps GetRequestTexture(std::string url, HttpAssetCallback<Texture2D> callback, int retry_times,
                                 HttpErrorCallback errorcall, int time_out = DefaultTimeOut,
                                 HttpHeaderCallback get_response_header = {},
                                 HttpHeaderCallback set_request_header = {}, int proxy_index = 0);

  /// GET of a resource bundle, which stays open while the receiver holds it.
  static void HttpGetRequestResBundle(std::string url, HttpAssetCallback<Bundle> callback, int retry_times = 2,
                                      HttpErrorCallback errorcall = {}, Handle<Component> behaviour = {},
                                      int time_out = DefaultTimeOut, HttpHeaderCallback get_response_header = {},
                                      HttpHeaderCallback set_request_header = {});
  static Steps GetRequestResBundle(std::string url, HttpAssetCallback<Bundle> callback, int retry_times,
                                   HttpErrorCallback errorcall, int time_out = DefaultTimeOut,
                                   HttpHeaderCallback get_response_header = {},
                                   HttpHeaderCallback set_request_header = {}, int proxy_index = 0);

  /// GET of a sound.
  static void HttpGetRequestAudioClip(std::string url, AudioType audio_type, HttpAssetCallback<AudioClip> callback,
                                      int retry_times = 2, HttpErrorCallback errorcall = {},
                                      Handle<Component> behaviour = {}, int time_out = DefaultTimeOut,
                                      HttpHeaderCallback get_response_header = {},
                                      HttpHeaderCallback set_request_header = {});
  static Steps GetRequestAudioClip(std::string url, AudioType audio_type, HttpAssetCallback<AudioClip> callback,
                                   int retry_times, HttpErrorCallback errorcall, int time_out = DefaultTimeOut,
                                   HttpHeaderCallback get_response_header = {},
                                   HttpHeaderCallback set_request_header = {}, int proxy_index = 0);

  // Downloads to a file, defined in download/routines. `callback` runs once the whole file is at `save_path`; until
  // then an older file stays there, unless `is_same_name_download` has it written in place.

  /// With one request, which goes on from what an earlier call left.
  static void HttpGetRequestFile(std::string url, std::string save_path, Action callback, int retry_times = 2,
                                 HttpErrorCallback errorcall = {}, Handle<Component> behaviour = {},
                                 int time_out = FileTimeOut, HttpHeaderCallback get_response_header = {},
                                 HttpHeaderCallback set_request_header = {}, bool is_same_name_download = false);

  /// In `max_routine` fragments at once, with the resume files of `HttpDownloadService`. A `total_size` of 0 or less is
  /// first asked of the server. `progress_callback` runs every `fre_callback` scaled seconds.
  static void HttpGetRequestFileMultiRoutine(std::string url, std::string save_path, int32_t total_size,
                                             Action callback, HttpProgressCallback progress_callback = {},
                                             int retry_times = 2, HttpErrorCallback errorcall = {},
                                             Handle<Component> behaviour = {}, int time_out = FileTimeOut,
                                             HttpHeaderCallback get_response_header = {},
                                             HttpHeaderCallback set_request_header = {}, float fre_callback = 0.5f,
                                             int max_routine = 5, bool is_same_name_download = false);
  /// The same for a size that is known, and may be 0.
  static void HttpGetRequestBigFileImp(std::string url, std::string save_path, int32_t total_size, Action callback,
                                       HttpProgressCallback progress_callback = {}, int retry_times = 2,
                                       HttpErrorCallback errorcall = {}, Handle<Component> behaviour = {},
                                       int time_out = FileTimeOut, HttpHeaderCallback get_response_header = {},
                                       HttpHeaderCallback set_request_header = {}, float fre_callback = 0.5f,
                                       int max_routine = 5, bool is_same_name_download = false);
  /// The table of such a download: that of its resume record, or a fresh one. Throws `IOError`.
  static std::shared_ptr<FlagmentManager> createFlagmentManager(const std::string& file_url,
                                                                const std::string& temp_path,
                                                                const std::string& cfg_path, int32_t id_hash,
                                                                int32_t total_size, int max_routine);
  /// The rest of one fragment, into the shared file `save_path`. A short answer succeeds and leaves it incomplete.
  static void HttpGetRequestRangFile(std::string url, std::string save_path, std::shared_ptr<DownFlagment> flagment,
                                     Action callback, int retry_times = 2, HttpErrorCallback errorcall = {},
                                     Handle<Component> behaviour = {}, int time_out = FileTimeOut,
                                     HttpHeaderCallback get_response_header = {},
                                     HttpHeaderCallback set_request_header = {});

  /// A file's size by a HEAD request; 0 when the server states none.
  static void HttpGetRequestContentLength(std::string url, Delegate<void(int64_t size)> callback, int retry_times = 2,
                                          HttpErrorCallback errorcall = {}, Handle<Component> behaviour = {},
                                          int time_out = DefaultTimeOut, HttpHeaderCallback get_response_header = {},
                                          HttpHeaderCallback set_request_header = {});

  /// False for a code from 200 to 399 without an error result. A host name that did not resolve also clears the
  /// cookies and raises `Index_User_Agent`.
  static bool isError(const HttpRequest& request);
  static bool needToRetry(const HttpRequest& request) { return request.ResponseCode() < 300; }
  /// Every content type is accepted.
  static bool checkContentType(const HttpRequest& /*request*/) { return true; }
  /// The total that "Content-Range" states, else "Content-Length", else 0.
  static int64_t getContentLengthFromResponseHeader(const HttpRequest& request);

  /// Puts a finished download in its place in one step, then deletes its resume record. When the file cannot be moved,
  /// that is logged, everything stays as it was, and the result is false. Any thread.
  [[nodiscard]] static bool handleDownloadEnd(const std::string& dest_path, const std::optional<std::string>& cfg_path,
                                              const std::string& temp_path);

  /// Waits a random time between the two, in seconds, while `SimulateNetworkLatency` is on.
  static Steps SimulateWaitForNetworkLatency(int min_delay, int max_delay);

 private:
  /// The one routine behind every kind of request.
  static Steps Run(RequestKind kind, std::string url, int retry_times, HttpErrorCallback errorcall, int time_out,
                   HttpHeaderCallback get_response_header, HttpHeaderCallback set_request_header, int proxy_index);
  static void InitDefaultHeader(HttpRequest& request, int time_out);
  static Steps WaitForRetryDelay(int retry_times);

  static inline int request_id_ = 0;
};

/// The component that hosts a request's routine: `behaviour` while it lives, else the system manager.
Handle<Component> RequestHost(Handle<Component> behaviour);

/// The number behind the last "/" of a "Content-Range" value; -1, logged if it is no number, when there is none.
int64_t TotalSizeInRange(const std::optional<std::string>& content_range);
/// The size of the whole file by an answer's headers: that total, else "Content-Length".
std::optional<int64_t> StatedFileSize(const HttpHeaders& headers);

}  // namespace RQFrame
