/*
 * Runs HTTP exchanges on libcurl. The constructor sets all common options, `Start` joins the
 * transfer to a driver, and repeated calls of `Advance` and `Wait` move it along. Meanwhile
 * libcurl calls `Receive`, which passes header lines and body chunks to the object behind the user
 * pointer. `Advance` then collects the exchanges that ended and closes them through `Finish`. The
 * transfer keeps a pointer to its driver and uses it in the destructor, so the driver has to live
 * longer.
 */
#include "platform/http/transfer/CurlTransfer.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include "base/Errors.h"
#include "base/text/Text.h"
#include "platform/http/Network.h"
#include "platform/http/Url.h"

namespace Engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kSocketReadSize = 128 * 1024;

CURLcode StartLibrary() {
  // Otherwise OpenSSL tears itself down at exit, perhaps before the last worker has been joined.
  OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
  // This must come second: libcurl initializes OpenSSL here, and by then the exit handler must
  // already be ruled out.
  return curl_global_init(CURL_GLOBAL_DEFAULT);
}

/// Callers tell failures apart by these texts, so they do not depend on the library's wording.
std::string FailureText(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT:
      return "Cannot connect to destination host";
    case CURLE_OPERATION_TIMEDOUT:
      return "Request timeout";
    case CURLE_TOO_MANY_REDIRECTS:
      return "Redirect limit exceeded";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_ABORTED_BY_CALLBACK:
      return "The server's certificate was refused";
    default:
      return curl_easy_strerror(code);
  }
}

}  // namespace

CurlTransfer::CurlTransfer(const std::string& url, const std::string& method, const HttpHeaders& headers,
                           Redirects redirects)
    : request_headers_(nullptr, curl_slist_free_all),
      easy_(curl_easy_init(), curl_easy_cleanup),
      redirects_(redirects) {
  if (!easy_) throw IOError("Cannot create an HTTP request");
  curl_easy_setopt(Easy(), CURLOPT_PRIVATE, this);
  // libcurl refuses a URL with plain spaces, so "a b" is sent as "a%20b". It copies the string, so
  // the temporary may go.
  curl_easy_setopt(Easy(), CURLOPT_URL, Replace(url, " ", "%20").c_str());
  curl_easy_setopt(Easy(), CURLOPT_PROXY, "");  // Proxies are the framework's choice, not the shell's.
  curl_easy_setopt(Easy(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(Easy(), CURLOPT_QUICK_EXIT, 1L);  // Giving up never waits for a name lookup to end.
  curl_easy_setopt(Easy(), CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
  curl_easy_setopt(Easy(), CURLOPT_BUFFERSIZE, kSocketReadSize);
  curl_easy_setopt(Easy(), CURLOPT_FOLLOWLOCATION, long{redirects == Redirects::Follow});
  curl_easy_setopt(Easy(), CURLOPT_MAXREDIRS, long{kMaxRedirects});
  curl_easy_setopt(Easy(), CURLOPT_HEADERFUNCTION, &Receive<&CurlTransfer::OnHeaderLine>);
  curl_easy_setopt(Easy(), CURLOPT_HEADERDATA, this);
  curl_easy_setopt(Easy(), CURLOPT_WRITEFUNCTION, &Receive<&CurlTransfer::OnBody>);
  curl_easy_setopt(Easy(), CURLOPT_WRITEDATA, this);
  SetMethod(method);
  SetHeaders(headers);
  SetSecurity();
}

CurlTransfer::~CurlTransfer() {
  // The handle has to leave the driver before it is cleaned up, which happens when `easy_` is
  // destroyed after this body.
  if (driver_) curl_multi_remove_handle(driver_->multi_.get(), Easy());
}

void CurlTransfer::SetMethod(const std::string& method) {
  if (method == "HEAD") {
    // Changing only the verb would leave libcurl waiting for a body that the answer to a HEAD does
    // not have.
    curl_easy_setopt(Easy(), CURLOPT_NOBODY, 1L);
  } else if (method == "POST") {
    curl_easy_setopt(Easy(), CURLOPT_POSTFIELDS, "");
  } else if (method != "GET") {
    curl_easy_setopt(Easy(), CURLOPT_CUSTOMREQUEST, method.c_str());
  }
}

void CurlTransfer::SetHeaders(const HttpHeaders& headers) {
  for (const auto& [name, value] : headers) {
    // An empty value also keeps libcurl from adding that header itself.
    const std::string line = name + ": " + value;
    // Appending returns the head of the same list, so the old pointer is released first; otherwise
    // `reset` would free entries that are still in use.
    request_headers_.reset(curl_slist_append(request_headers_.release(), line.c_str()));
  }
  // libcurl keeps the pointer without copying the list. The member is declared before `easy_` and
  // so is destroyed after the handle that uses it.
  curl_easy_setopt(Easy(), CURLOPT_HTTPHEADER, request_headers_.get());
  if (const auto encodings = headers.Find("Accept-Encoding"); encodings && *encodings != "identity") {
    curl_easy_setopt(Easy(), CURLOPT_ACCEPT_ENCODING, encodings->c_str());  // Unpacks what was asked for.
  }
}

void CurlTransfer::SetSecurity() {
  curl_easy_setopt(Easy(), CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(Easy(), CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(Easy(), CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(Easy(), CURLOPT_SSL_VERIFYHOST, 2L);
  // With one file of roots and no folder, libcurl parses them once and not for every connection.
  curl_easy_setopt(Easy(), CURLOPT_CAPATH, nullptr);
  // Without a file libcurl keeps its default roots. The setting is read here once, so a later
  // change reaches only transfers created after it.
  if (const std::string root = Network::TrustRoot(); !root.empty()) {
    curl_easy_setopt(Easy(), CURLOPT_CAINFO, root.c_str());
  }
}

void CurlTransfer::Start(CurlDriver& driver) {
  driver_ = &driver;
  // A transfer that could not join will not be reported by `Advance`, so it is finished here with
  // a failure.
  if (curl_multi_add_handle(driver.multi_.get(), Easy()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

void CurlTransfer::SetPaused(bool is_paused) {
  // The new state is stored before libcurl is called, because resuming may run `OnBody` at once,
  // and that may pause again.
  if (finished_ || std::exchange(is_paused_, is_paused) == is_paused) return;
  const CURLcode code = curl_easy_pause(Easy(), is_paused ? CURLPAUSE_RECV : CURLPAUSE_CONT);
  if (code != CURLE_OK) Finish(code);
}

template <CurlTransfer::Receiver receiver>
size_t CurlTransfer::Receive(char* data, size_t size, size_t count, void* transfer) noexcept {
  auto& self = *static_cast<CurlTransfer*>(transfer);
  try {
    // libcurl takes any count other than the one it passed as an error, so success returns the
    // full size. An exception must not cross its C code; its message is kept for `Finish` instead.
    if ((self.*receiver)(AsBytes({data, size * count}))) return size * count;
  } catch (...) {
    self.failure_ = CurrentErrorMessage();
  }
  return CURL_WRITEFUNC_ERROR;
}

bool CurlTransfer::OnHeaderLine(ByteView bytes) {
  const std::string_view line = TrimEnd(AsText(bytes), "\r\n");
  if (has_head_) return true;  // A trailer.
  // Each answer in a chain begins with a status line, so the headers of a "100 Continue" or a
  // followed redirect are dropped when the next one starts.
  if (line.starts_with("HTTP/")) {
    long status = 0;
    curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
    status_ = static_cast<int>(status);
    headers_ = {};
  } else if (!line.empty()) {
    headers_.AddLine(line);
  } else {
    const bool is_followed =
        redirects_ == Redirects::Follow && status_ / 100 == 3 && !IsNullOrEmpty(headers_.Find("Location"));
    // The empty line ends a head, but not each head counts: 100 is below 200, and a 302 with a
    // "Location" is passed over when redirects are followed. A 304 without one counts. Once the
    // flag is set, later lines are taken as trailers, so `OnHead` runs at most once.
    has_head_ = status_ >= 200 && !is_followed;
    return !has_head_ || OnHead();
  }
  return true;
}

void CurlTransfer::Finish(int code) {
  finished_ = true;
  // A message kept by `Receive` says more than the general write error that libcurl reports
  // afterwards, so it is not overwritten.
  if (code != CURLE_OK && !failure_) failure_ = FailureText(static_cast<CURLcode>(code));
}

CurlDriver::CurlDriver() : multi_(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {
  // The library is started once per process, by the first driver; if that failed, every later
  // driver throws as well.
  static const CURLcode initialized = StartLibrary();
  if (initialized == CURLE_OK) multi_.reset(curl_multi_init());
  if (!multi_) throw IOError("Cannot start the HTTP library");
}

void CurlDriver::LimitConnectionsPerServer(int limit) {
  curl_multi_setopt(multi_.get(), CURLMOPT_MAX_HOST_CONNECTIONS, long{limit});
  // By default the cache shrinks with the number of transfers, and would close what the next burst needs.
  curl_multi_setopt(multi_.get(), CURLMOPT_MAXCONNECTS, 4L * limit);
}

void CurlDriver::Advance() {
  int count = 0;
  curl_multi_perform(multi_.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The pointer is the one the constructor stored as `CURLOPT_PRIVATE`. The handle stays with
    // the driver until the transfer is destroyed.
    static_cast<CurlTransfer*>(transfer)->Finish(message->data.result);
  }
}

bool CurlDriver::Wait(std::chrono::milliseconds limit) {
  int ready = 0;
  curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(limit.count()), &ready);
  // False means that no socket became ready, which can be before `limit` has passed when one of
  // libcurl's own timers is due.
  return ready > 0;
}

}  // namespace Engine
