#pragma once

#include <string>

#include "foundation/Vocabulary.h"
#include "platform/http/HttpRequest.h"

namespace RQFrame {

/// The log file's lines about request attempts, written whatever the logging switch says. `index` is the attempt's
/// number; an attempt is open from its start line to its failure or success line. Main thread only.
class HttpLog {
 public:
  static void InfoGet(const std::string& url, int index);
  /// `type` is what the body decodes to, or a verb other than GET.
  static void InfoGet(const std::string& url, int index, const std::string& type);
  /// An enciphered or long form is shown by its length alone.
  static void InfoPost(const std::string& url, int index, const PostForm& form);
  static void InfoUpload(const std::string& url, int index, const std::string& content);

  static void InfoRetry(const std::string& url, int index, int retry_times, const HttpRequest& request);
  static void Error(const std::string& url, int index, const HttpRequest& request);
  /// `request` may be null, and `use_bytes` has no effect.
  static void InfoResp(const std::string& url, int index, const HttpRequest* request, bool use_bytes = false,
                       const std::string& content = "");

  /// For the game: a note on parsing the last answer.
  static void InfoPrase(int data_length, const std::string& message);

  /// How many attempts are open.
  static int GetConnectionCount();

 private:
  friend class HttpRequestService;

  static void SetRecordTime(int index);
  static float GetRecordTime(int index);
  static void RemoveRecordTime(int index);
  /// "Cost: 12ms concurrency:3".
  static std::string CostOf(int index);
  static std::string ParsePostForm(const PostForm& form);
};

}  // namespace RQFrame
