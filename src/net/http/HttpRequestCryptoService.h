#pragma once

#include <optional>
#include <string>

#include "net/http/CustomParams.h"
#include "net/http/HttpRequestService.h"

namespace RQFrame {

/// The gateways' enciphered POST, and fetches of files that may be scrambled. Main thread only.
struct HttpRequestCryptoService {
  /// Posts `param`, scrambled, as the one form field "request". `callback` gets the answer's text, unscrambled when its
  /// first four bytes mark it as scrambled; an answer too short to tell goes to `errorcall`. Hosts, retries and
  /// time-outs are those of `HttpRequestService`.
  static void HttpPostRequest(std::string url, CustomParams param, HttpAnswerCallback callback, int retry_times = 2,
                              HttpErrorCallback errorcall = {}, Handle<Component> behaviour = {},
                              int time_out = HttpRequestService::DefaultTimeOut,
                              HttpHeaderCallback get_response_header = {}, HttpHeaderCallback set_request_header = {});
  static Steps PostRequest(std::string url, CustomParams param, HttpAnswerCallback callback, int retry_times = 2,
                           HttpErrorCallback errorcall = {}, int time_out = HttpRequestService::DefaultTimeOut,
                           HttpHeaderCallback get_response_header = {}, HttpHeaderCallback set_request_header = {});

  /// These fetch a file and unscramble it if its name ends in ".tone". `callback` gets null after any failure, and
  /// also, in a second call, after it has thrown.
  static void HttpGetRequest(const std::string& file_path, HttpBytesCallback callback);
  static void GetJsonFromWebRequest(const std::string& file_path, HttpJsonCallback callback);

  /// Gives the JSON at `url`, or null. It is kept for good in the folder of `cache_path`, under a name made from the
  /// URL; a kept file that does not parse is dropped, so that the next call fetches again. Without a URL, `cache_path`
  /// itself is read. With `is_zip` the URL names an archive with a file that extracts to `cache_path`.
  static void loadJsonFromHttpOrCache(const std::optional<std::string>& url, const std::string& cache_path,
                                      HttpJsonCallback callback, bool is_zip = false);
  /// The network half of that: fetches, and on a worker thread stores to `save_path` and parses.
  static void loadJsonFromHttpAnsyn(const std::string& url, const std::string& cache_path, const std::string& save_path,
                                    HttpJsonCallback callback, bool is_zip = false);
};

}  // namespace RQFrame
