#include "net/http/HttpLog.h"

#include <unordered_map>

#include "base/ProcessWide.h"
#include "base/text/Format.h"
#include "base/text/Text.h"
#include "engine/math/Scalar.h"
#include "foundation/log/Diagnostic.h"
#include "foundation/system/RQApplication.h"

namespace RQFrame {
namespace {

struct Attempts {
  std::unordered_map<int, float> TimeRecord;
  int IndexResp = 0;
};

Attempts& Record() { return ProcessWide<Attempts>(); }

void Write(LogColor color, const std::string& line) { Diagnostic::ColorLog(line, color, true); }

std::string FailureOf(const HttpRequest& request) {
  return Format("error:{0} code:{1} result:{2}", request.ErrorText().value_or(""), request.ResponseCode(),
                ResultName(request.Result()));
}

}  // namespace

void HttpLog::InfoGet(const std::string& url, int index) {
  SetRecordTime(index);
  Write(LogColor::Green, Format("-[Http Get #{0}] url:{1}", index, url));
}

void HttpLog::InfoGet(const std::string& url, int index, const std::string& type) {
  SetRecordTime(index);
  Write(LogColor::Green, Format("-[Http Get {0} #{1}] url:{2}", type, index, url));
}

void HttpLog::InfoPost(const std::string& url, int index, const PostForm& form) {
  SetRecordTime(index);
  Write(LogColor::Green, Format("-[Http Post #{0}] url:{1} PostForm:{2}", index, url, ParsePostForm(form)));
}

void HttpLog::InfoUpload(const std::string& url, int index, const std::string& content) {
  SetRecordTime(index);
  Write(LogColor::Green, Format("-[Http Upload #{0}] url:{1} content:{2}", index, url, content));
}

void HttpLog::InfoRetry(const std::string& url, int index, int retry_times, const HttpRequest& request) {
  Diagnostic::Log(Format("-[Http Retry #{0}] url:{1} retryTimes:{2} {3}", index, url, retry_times, FailureOf(request)),
                  true);
}

void HttpLog::Error(const std::string& url, int index, const HttpRequest& request) {
  Write(LogColor::Red, Format("-[Http Error #{0}] url:{1} {2} {3}", index, url, FailureOf(request), CostOf(index)));
  RemoveRecordTime(index);
}

void HttpLog::InfoResp(const std::string& url, int index, const HttpRequest* request, bool /*use_bytes*/,
                       const std::string& content) {
  Record().IndexResp = index;
  const std::shared_ptr<Bytes> body = request ? request->Data() : nullptr;
  Write(LogColor::Cyan, Format("-[Http Resp #{0}] url:{1} code:{2} Len:{3} {4} {5}", index, url,
                               request ? request->ResponseCode() : 0, body ? body->size() : 0, CostOf(index), content));
  RemoveRecordTime(index);
}

void HttpLog::InfoPrase(int data_length, const std::string& message) {
  Write(LogColor::Cyan, Format("-[Http Prase #{0}] Len:{1} msg:{2}", Record().IndexResp, data_length, message));
}

int HttpLog::GetConnectionCount() { return static_cast<int>(Record().TimeRecord.size()); }

void HttpLog::SetRecordTime(int index) { Record().TimeRecord[index] = RQApplication::realtimeSinceStartup(); }

float HttpLog::GetRecordTime(int index) {
  const auto found = Record().TimeRecord.find(index);
  return found != Record().TimeRecord.end() ? found->second : RQApplication::realtimeSinceStartup();
}

void HttpLog::RemoveRecordTime(int index) { Record().TimeRecord.erase(index); }

std::string HttpLog::CostOf(int index) {
  const float now = RQApplication::realtimeSinceStartup();
  const int milliseconds = TruncateToInt((now - GetRecordTime(index)) * 1000.0f);
  return Format("Cost: {0}ms concurrency:{1}", milliseconds, GetConnectionCount());
}

std::string HttpLog::ParsePostForm(const PostForm& form) {
  constexpr size_t kShortestHidden = 2048;
  const std::string& body = form.Body();
  return body.size() >= kShortestHidden || Contains(body, "request=") ? Format("{0}bytes", body.size()) : body;
}

}  // namespace RQFrame
