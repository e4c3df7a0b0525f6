#include "download/workers/HttpDownloader.h"

#include <algorithm>

#include "base/containers/Slice.h"
#include "base/io/Files.h"
#include "base/text/Text.h"
#include "download/fragments/DownloadErrorText.h"
#include "download/fragments/RangeAnswer.h"
#include "foundation/log/Log.h"
#include "foundation/threads/ThreadId.h"
#include "foundation/threads/WorkerThreads.h"
#include "net/http/HttpProxyConfig.h"
#include "net/http/HttpRequestService.h"
#include "platform/http/BlockingHttpClient.h"
#include "platform/http/HttpStatus.h"
#include "platform/http/Url.h"

namespace RQFrame {
namespace {

constexpr int32_t kReadSize = 128 * 1024;

BlockingRequest RangeRequest(const std::string& url, const std::string& range, std::function<bool()> is_cancelled) {
  return {.Url = url,
          .Headers = {{"Range", "bytes=" + range}, {"Accept-Encoding", "identity"}},
          .IsCancelled = std::move(is_cancelled)};
}

/// Null, with a warning, when no answer came.
std::unique_ptr<HttpResponse> TryGet(const BlockingRequest& request) {
  try {
    return BlockingHttpClient::Get(request);
  } catch (const HttpCancelledError&) {
    throw;
  } catch (const HttpError& error) {
    Log::Warning("GetResponse Exception:" + Describe(error));
    return nullptr;
  }
}

/// No package is text, so text is what a network shows to those who have not logged in.
bool ReportIfLoginPage(const HttpHeaders& headers, ExceptionListener* listener) {
  if (!Contains(headers.Find("Content-Type").value_or(""), "text")) return false;
  std::string dump;
  for (int position = 0; const std::string& name : headers.Names()) {
    dump += Concat("<Header ", position++, ">: ", name, "\t=\t", Join(headers.Values(name), "#"), "\r\n");
  }
  Log::Warning("The network is abnormal. The authentication page may appear.\r\n" + dump);
  if (listener) listener->notifyWebAuth(DownloadErrorText::kLoginPage);
  return true;
}

const char* ErrorTextFor(int status) {
  if (status >= 400 && status <= 417) return "Network request exception, please try again!";
  if (status >= 500 && status <= 505) return "Server error, please try again!";
  return DownloadErrorText::kNetworkFailure;
}

}  // namespace

bool HttpDownloader::startDownloadFile(const std::string& file_url, const std::string& save_path,
                                       DownFlagment& flagment, FlagmentManager& table, ExceptionListener* listener) {
  const std::string name = Concat("[Flagment]Index:", flagment.mFlagmentIndex);
  const std::string tag = Concat("[ThreadID:", CurrentThreadId(), "] ", name);
  Log::InfoToFile(tag + " URL:" + file_url);
  const std::unique_ptr<FileStream> file = openFileStreamShareWrite(save_path);
  if (!file) {
    Log::Error(name + " 打开本地文件异常");
    return false;
  }
  try {
    const std::unique_ptr<HttpResponse> response = getNetStream(file_url, flagment, table, listener);
    if (!response) {
      Log::InfoToFile(tag + " 打开网络连接异常");
      return false;
    }
    CopyBody(*response, *file, flagment, table);
  } catch (const HttpCancelledError&) {
    // Stopped while waiting, which is no failure.
  } catch (const std::exception& error) {
    Log::Exception(error, tag + " [ERROR]HttpDownloader url=" + file_url);
    if (listener && dynamic_cast<const DiskFullError*>(&error)) {
      listener->notifyMemoryFull(0, 0, DownloadErrorText::kStorageFull, 0);
    }
    return false;
  }
  Log::InfoToFile(tag + " 分片下载结束");
  return true;
}

std::unique_ptr<HttpResponse> HttpDownloader::getNetStream(std::string url, const DownFlagment& flagment,
                                                           FlagmentManager& table, ExceptionListener* listener) {
  const std::string range = Concat(flagment.NextOffset(), "-", flagment.mEndRange);
  int retries = 0;
  int redirects = 0;
  while (true) {
    url = HttpProxyConfig::Route(url, retries);
    std::unique_ptr<HttpResponse> response = TryGet(RangeRequest(url, range, [&table] { return IsStopped(table); }));
    if (!response) return nullptr;
    const int status = response->Status();
    if (ShowsAnotherSize(status, response->Headers(), table.getTotalSize())) table.IsOutdated = true;
    if (status <= 206) return ReportIfLoginPage(response->Headers(), listener) ? nullptr : std::move(response);

    const std::string line = "HttpDownloader url=" + url + " response=" + StatusName(status);
    if (status >= 300 && status <= 307) {
      const std::string location = response->Headers().Find("Location").value_or("");
      Log::InfoToFile(line + " Redirec_tUrL=" + location);
      const std::optional<std::string> target = ResolveRedirect(url, location);
      if (!target || ++redirects > kMaxRedirects) return nullptr;
      url = *target;
    } else {
      Log::InfoToFile(line);
      if (++retries <= DefaultRetryTimes) continue;
      if (listener) listener->notifyDownloadError(0, 0, ErrorTextFor(status));
      return nullptr;
    }
  }
}

void HttpDownloader::CopyBody(HttpResponse& response, FileStream& file, DownFlagment& flagment,
                              const FlagmentManager& table) {
  int64_t writable =
      WritableBytesOf(response.Status(), response.Headers(), flagment.NextOffset(), table.getTotalSize());
  if (writable == 0) throw HttpError("The answer is not the part of the file that was asked for.");
  file.SetPosition(flagment.NextOffset());
  Bytes buffer(kReadSize);
  while (flagment.Remaining() > 0 && !IsStopped(table)) {
    const auto wanted = static_cast<int32_t>(std::min<int64_t>({flagment.Remaining(), kReadSize, writable}));
    const int32_t count = readFully(response, buffer, 0, wanted);
    if (IsStopped(table)) return;
    if (count < 1) {
      const std::string message = Concat("[ThreadID:", CurrentThreadId(), "[startDownloadFile] readSize is ", count,
                                         ", but DownloadedCount is not full!");
      Log::Error(message);
      throw EndOfStreamError(message);
    }
    file.Write(ByteView(buffer).first(count));
    flagment.addDownloadCount(count);
    writable -= count;
  }
}

int32_t HttpDownloader::getTotalSizeInNetStream(const std::string& url, ExceptionListener* listener,
                                                std::function<bool()> is_cancelled) {
  try {
    const auto response = BlockingHttpClient::Head(RangeRequest(url, "0-", std::move(is_cancelled)));
    if (response->Status() >= 300) throw HttpError(DownloadErrorText::kAbnormalResponse);
    if (ReportIfLoginPage(response->Headers(), listener)) return 0;
    const int64_t size = StatedFileSize(response->Headers()).value_or(0);
    if (size > INT32_MAX) throw OverflowError(DownloadErrorText::kTooLarge);
    return static_cast<int32_t>(size);
  } catch (const HttpCancelledError&) {
    return 0;
  } catch (const std::exception& error) {
    if (listener) listener->notifyDownloadError(0, 0, error.what());
    return 0;
  }
}

int64_t HttpDownloader::getTotalSizeInRange(const std::optional<std::string>& range) { return TotalSizeInRange(range); }

std::unique_ptr<FileStream> HttpDownloader::openFileStreamShareWrite(const std::string& path) {
  std::unique_ptr<FileStream> file;
  Log::Try([&] { file = std::make_unique<FileStream>(path, FileMode::OpenOrCreate, FileAccess::Write); },
           "path:" + path);
  return file;
}

int32_t HttpDownloader::readFully(Stream& stream, std::span<uint8_t> buffer, int32_t offset, int32_t length) {
  // A stream's own read already stops short only at its end.
  return length <= 0 ? 0 : static_cast<int32_t>(stream.Read(Slice(buffer, offset, length)));
}

bool HttpDownloader::IsStopped(const FlagmentManager& table) { return table.Exit || WorkerThreads::StopRequested(); }

}  // namespace RQFrame
