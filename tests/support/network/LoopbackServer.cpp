/*
 * Answers HTTP/1.1 requests on the loopback interface from real sockets, with faults that a test
 * chooses. `Core` runs one thread that accepts and one for each connection; a connection thread
 * reads a request, records it, finds its `Reply` in a script or the folder, lets `Answer` apply
 * compression and ranges, and sends the result. The public methods share that state with the
 * threads under `Mutex`. `Stop` wakes and joins them all, and the destructor calls it.
 */
#include "support/network/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "base/Errors.h"
#include "platform/http/ByteRange.h"
#include "platform/http/HttpStatus.h"

namespace Testing {
namespace {

using Engine::ByteRange;
using TlsContext = std::shared_ptr<SSL_CTX>;

struct BoundSocket {
  int Descriptor;
  int Port;
};

// Port 0 makes the system pick a free one, which `getsockname` then reads back. The caller owns
// the returned descriptor.
BoundSocket BindLoopback(int port, bool reusable) {
  const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int reuse = reusable;
  setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  if (bind(descriptor, reinterpret_cast<sockaddr*>(&address), size) != 0) {
    close(descriptor);
    throw Engine::IOError("cannot bind the loopback port " + std::to_string(port));
  }
  getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
  return {descriptor, ntohs(address.sin_port)};
}

TlsContext MakeTlsContext(const TestCertificate& certificate) {
  TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  SSL_CTX_use_certificate_file(context.get(), certificate.CertificateFile.c_str(), SSL_FILETYPE_PEM);
  SSL_CTX_use_PrivateKey_file(context.get(), certificate.KeyFile.c_str(), SSL_FILETYPE_PEM);
  return context;
}

std::string Gzip(const std::string& text) {
  // Adding 16 to the window bits tells zlib to write a gzip header and trailer instead of its own.
  constexpr int kWithGzipFraming = MAX_WBITS + 16;
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kWithGzipFraming, 8, Z_DEFAULT_STRATEGY);
  // `deflateBound` gives the largest possible result, so a single call with `Z_FINISH` is enough.
  std::string packed(deflateBound(&stream, text.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = text.size();
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = packed.size();
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

// "/a?b=1" gives "/a"; without a question mark `find` returns `npos`, and the whole path is kept.
std::string WithoutQuery(const std::string& path) { return path.substr(0, path.find('?')); }

/// One accepted socket, with or without TLS.
class Connection {
 public:
  // Does not own the descriptor, which `Core::Converse` closes.
  Connection(int descriptor, const TlsContext& context)
      : descriptor_(descriptor), tls_(context ? SSL_new(context.get()) : nullptr, SSL_free) {
    const int on = 1;
    // Sends small writes at once, so the part of a reply before a stall is not kept back.
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (!tls_) return;
    SSL_set_fd(tls_.get(), descriptor);
    // No handshake happens here: OpenSSL performs it during the first read.
    SSL_set_accept_state(tls_.get());
  }

  // Gives nothing when the client hangs up, even halfway through a request. Only Content-Length
  // tells the size of a body, and bytes beyond it stay in `unread_` for the next request on the
  // connection.
  std::optional<ReceivedRequest> ReadRequest() {
    const auto first_line = ReadLine();
    if (!first_line) return std::nullopt;
    ReceivedRequest request;
    std::istringstream(*first_line) >> request.Method >> request.Path;
    for (auto line = ReadLine(); line != ""; line = ReadLine()) {
      if (!line) return std::nullopt;
      request.Headers.AddLine(*line);
    }
    const size_t length = request.Headers.ContentLength().value_or(0);
    while (unread_.size() < length) {
      if (!Receive()) return std::nullopt;
    }
    request.Body = Take(length);
    return request;
  }

  // One call may take only part of the bytes, so it repeats until none are left or the connection
  // fails.
  bool Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent =
          tls_ ? SSL_write(tls_.get(), bytes.data(), bytes.size()) : write(descriptor_, bytes.data(), bytes.size());
      if (sent <= 0) return false;
      bytes.remove_prefix(sent);
    }
    return true;
  }

 private:
  bool Receive() {
    char block[16384];
    const ssize_t count = tls_ ? SSL_read(tls_.get(), block, sizeof block) : read(descriptor_, block, sizeof block);
    if (count > 0) unread_.append(block, count);
    return count > 0;
  }

  std::optional<std::string> ReadLine() {
    while (unread_.find("\r\n") == std::string::npos) {
      if (!Receive()) return std::nullopt;
    }
    std::string line = Take(unread_.find("\r\n"));
    // Drops the line break, so the empty line after the headers comes back as "".
    Take(2);
    return line;
  }

  std::string Take(size_t count) {
    std::string taken = unread_.substr(0, count);
    unread_.erase(0, count);
    return taken;
  }

  int descriptor_;
  std::unique_ptr<SSL, decltype(&SSL_free)> tls_;
  std::string unread_;
};

/// A reply as it goes over the wire, once the request's "Range" and "Accept-Encoding" have had their say.
class Answer {
 public:
  // The order matters. Compression comes before the range, which therefore counts compressed
  // bytes, and the length is taken after both. The reply's own headers are set last, so a test can
  // replace the computed ones. `body_` is a view of `whole_`, which must not change from then on.
  Answer(const ReceivedRequest& request, const Reply& reply) : status_(reply.Status), whole_(reply.Body) {
    if (reply.Gzip && request.Header("Accept-Encoding").find("gzip") != std::string::npos) {
      whole_ = Gzip(whole_.Text());
      headers_.Set("Content-Encoding", "gzip");
    }
    body_ = whole_.Text();
    if (status_ == 200 && reply.Ranges != RangeSupport::Ignored && request.Headers.Find("Range")) {
      Narrow(request.Header("Range"), reply.Ranges);
    }
    headers_.Set("Content-Type", reply.ContentType);
    if (reply.StatesLength) {
      headers_.Set("Content-Length", std::to_string(body_.size()));
    } else {
      headers_.Set("Connection", "close");
    }
    for (const auto& [name, value] : reply.Headers) headers_.Set(name, value);
    // Cleared only now, so that a HEAD reply still states the length a GET would have.
    if (request.Method == "HEAD") body_ = {};
  }

  std::string Head() const {
    std::string head =
        "HTTP/1.1 " + std::to_string(status_) + " " + std::string(Engine::ReasonPhrase(status_)) + "\r\n";
    for (const auto& [name, value] : headers_) head += name + ": " + value + "\r\n";
    return head + "\r\n";
  }

  std::string_view Body() const { return body_; }

 private:
  // Takes the range from the body, or answers 416 if the header gives none that fits. The faulty
  // kinds change the range first, so Content-Range matches the bytes sent but not those asked for.
  void Narrow(const std::string& header, RangeSupport support) {
    const int64_t total = std::ssize(body_);
    std::optional<ByteRange> range = ByteRange::FromRequest(header, total);
    if (!range) {
      status_ = 416;
      body_ = {};
      return;
    }
    // For bytes 10 to 19 of 100, `Shifted` sends 11 to 20, `Overlong` 10 to 99 and `Halved` 10 to
    // 14.
    if (support == RangeSupport::Shifted) range = {range->First + 1, std::min(range->Last + 1, total - 1)};
    if (support == RangeSupport::Overlong) range->Last = total - 1;
    if (support == RangeSupport::Halved) range->Last -= range->Size() / 2;
    status_ = 206;
    headers_.Set("Content-Range", Engine::ContentRange{*range, total}.ToString());
    body_ = body_.substr(range->First, range->Size());
  }

  int status_;
  Payload whole_;
  std::string_view body_;
  Engine::HttpHeaders headers_;
};

}  // namespace

// The state behind the server. `Mutex` guards what the threads and the public methods share, and
// `Changed` wakes replies that wait for a release or the stop. `Listener` and `Tls` are constant,
// so they are read without the lock.
class LoopbackServer::Core {
 public:
  Core(int port, TlsContext tls) : Listener(BindLoopback(port, true)), Tls(std::move(tls)) {
    // Clients hang up in the middle of replies, and TLS offers no way to write without the signal.
    std::signal(SIGPIPE, SIG_IGN);
    listen(Listener.Descriptor, SOMAXCONN);
    // Started last, since the thread uses the listening socket and the other members at once.
    acceptor_ = std::thread(&Core::Accept, this);
  }

  // Shutting the sockets down wakes threads blocked in accepting or reading, and the notification
  // wakes held replies. The joins happen outside the lock, which the threads need in order to
  // finish. A second call returns at once.
  void Stop() {
    {
      const std::lock_guard lock(Mutex);
      if (std::exchange(stopped_, true)) return;
      shutdown(Listener.Descriptor, SHUT_RDWR);
      for (const int descriptor : open_) shutdown(descriptor, SHUT_RDWR);
    }
    Changed.notify_all();
    // Joined before the others, because only this thread adds to `Threads`; after it the list can
    // be walked without the lock.
    acceptor_.join();
    for (std::thread& thread : Threads) thread.join();
    close(Listener.Descriptor);
  }

  const BoundSocket Listener;
  const TlsContext Tls;

  std::mutex Mutex;
  std::condition_variable Changed;
  std::map<std::string, Script> Scripts;
  std::filesystem::path Folder;
  std::vector<ReceivedRequest> Record;
  std::vector<std::thread> Threads;
  bool Released = false;
  int Waiting = 0;

 private:
  void Accept() {
    while (true) {
      const int descriptor = accept4(Listener.Descriptor, nullptr, nullptr, SOCK_CLOEXEC);
      const std::lock_guard lock(Mutex);
      // Checked under the lock that `Stop` takes, so a connection is either in `open_` in time to
      // be shut down, or closed here.
      if (stopped_) {
        if (descriptor >= 0) close(descriptor);
        return;
      }
      if (descriptor < 0) continue;
      open_.insert(descriptor);
      Threads.emplace_back(&Core::Converse, this, descriptor);
    }
  }

  // Serves one connection, request after request, until the client leaves or `Send` says that it
  // is over.
  void Converse(int descriptor) {
    Connection connection(descriptor, Tls);
    while (const auto request = connection.ReadRequest()) {
      if (!Send(connection, *request, ReplyTo(*request))) break;
    }
    const std::lock_guard lock(Mutex);
    // Removal and closing share one lock, so `Stop` cannot shut down a number that the system has
    // already given to another socket.
    open_.erase(descriptor);
    close(descriptor);
  }

  Reply ReplyTo(const ReceivedRequest& request) {
    const std::string path = WithoutQuery(request.Path);
    std::unique_lock lock(Mutex);
    // Recorded before the reply is chosen, so requests that are held, dropped or not found count
    // too.
    Record.push_back(request);
    if (const auto found = Scripts.find(path); found != Scripts.end()) {
      // A copy, since another thread may replace the entry once the lock is released.
      const Script script = found->second;
      lock.unlock();  // A script may ask the server about itself.
      // Scripts run one at a time over all connections, so they can change their own captured
      // state without a lock.
      const std::lock_guard one_at_a_time(script_mutex_);
      return script(request);
    }
    const std::filesystem::path file = Folder.string() + path;
    if (Folder.empty() || !is_regular_file(file)) return {.Status = 404, .Body = "not found"};
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return {.Body = content.str()};
  }

  /// False when the connection is over.
  bool Send(Connection& connection, const ReceivedRequest& request, const Reply& reply) {
    // A held reply waits before its first byte; a dropped one closes the connection without any.
    if ((reply.Held && !AwaitRelease()) || reply.Dropped) return false;
    const Answer answer(request, reply);
    // The headers still state the full length. With 100 bytes, `CutAfter` 60 and `StallAfter` 20,
    // the client gets 20 bytes, then 40 more after the release, and then the connection closes.
    const std::string_view body = answer.Body().substr(0, reply.CutAfter.value_or(std::string::npos));
    const std::string_view early = body.substr(0, reply.StallAfter.value_or(std::string::npos));
    if (!connection.Write(answer.Head()) || !connection.Write(early)) return false;
    if (early.size() < body.size() && !(AwaitRelease() && connection.Write(body.substr(early.size())))) return false;
    // The connection is kept only after a complete body of stated length; otherwise closing it is
    // what tells the client that the body has ended.
    return reply.StatesLength && body.size() == answer.Body().size();
  }

  // `Waiting` lets a test see that a reply has reached this point. A release lasts, so later calls
  // pass at once, but a stopped server gives false even then.
  bool AwaitRelease() {
    std::unique_lock lock(Mutex);
    ++Waiting;
    Changed.wait(lock, [this] { return Released || stopped_; });
    --Waiting;
    return !stopped_;
  }

  std::mutex script_mutex_;
  std::set<int> open_;
  bool stopped_ = false;
  std::thread acceptor_;
};

// An xorshift generator, so the same seed gives the same bytes, and a shorter result is the
// beginning of a longer one.
std::string Noise(size_t size, uint64_t seed) {
  std::string bytes(size, '\0');
  // Adding 1 gives seed 0 a nonzero state; from zero the shifts would yield only zeros.
  uint64_t state = seed * 0x9E3779B97F4A7C15 + 1;
  for (size_t at = 0; at < size; at += sizeof state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    // The last step copies just what is left: 10 bytes are 8 and then 2.
    std::memcpy(bytes.data() + at, &state, std::min(sizeof state, size - at));
  }
  return bytes;
}

Reply Reply::Redirect(std::string location, int status) {
  return {.Status = status, .Body = "moved", .Headers = {{"Location", std::move(location)}}};
}

Reply Reply::LoginPage() {
  // Ranges are ignored, so a client that resumes a download also gets the whole page.
  return {.Body = "<html>Please log in</html>", .ContentType = "text/html", .Ranges = RangeSupport::Ignored};
}

LoopbackServer::LoopbackServer(int port) : core_(std::make_unique<Core>(port, nullptr)) {}

LoopbackServer::LoopbackServer(const TestCertificate& certificate)
    : core_(std::make_unique<Core>(0, MakeTlsContext(certificate))) {}

LoopbackServer::~LoopbackServer() { Stop(); }

int LoopbackServer::Port() const { return core_->Listener.Port; }

std::string LoopbackServer::Host() const { return "127.0.0.1:" + std::to_string(Port()); }

std::string LoopbackServer::Url(std::string_view path) const {
  return (core_->Tls ? "https://" : "http://") + Host() + std::string(path);
}

void LoopbackServer::Serve(std::string path, Reply reply) { ServeInTurn(std::move(path), {std::move(reply)}); }

void LoopbackServer::Serve(std::string path, Script script) {
  // Shared, so that a script that counts its calls keeps its count.
  const auto shared = std::make_shared<Script>(std::move(script));
  const std::lock_guard lock(core_->Mutex);
  core_->Scripts[std::move(path)] = [shared](const ReceivedRequest& request) { return (*shared)(request); };
}

// Two replies A and B are given as A, B, B and so on. The list needs at least one, as the last
// index is its size minus 1.
void LoopbackServer::ServeInTurn(std::string path, std::vector<Reply> replies) {
  Serve(std::move(path), [replies = std::move(replies), turn = size_t{0}](const ReceivedRequest&) mutable {
    return replies[std::min(turn++, replies.size() - 1)];
  });
}

void LoopbackServer::ServeFolder(std::filesystem::path folder) {
  const std::lock_guard lock(core_->Mutex);
  core_->Folder = std::move(folder);
}

void LoopbackServer::Release() {
  const std::lock_guard lock(core_->Mutex);
  core_->Released = true;
  core_->Changed.notify_all();
}

int LoopbackServer::Waiting() const {
  const std::lock_guard lock(core_->Mutex);
  return core_->Waiting;
}

void LoopbackServer::Stop() { core_->Stop(); }

std::vector<ReceivedRequest> LoopbackServer::Requests() const {
  const std::lock_guard lock(core_->Mutex);
  return core_->Record;
}

std::vector<ReceivedRequest> LoopbackServer::Requests(std::string_view path) const {
  std::vector<ReceivedRequest> requests = Requests();
  std::erase_if(requests, [&](const ReceivedRequest& request) { return WithoutQuery(request.Path) != path; });
  return requests;
}

void LoopbackServer::ForgetRequests() {
  const std::lock_guard lock(core_->Mutex);
  core_->Record.clear();
}

// Counts every connection accepted so far, ended ones included, since nothing is taken off
// `Threads`.
int LoopbackServer::Connections() const {
  const std::lock_guard lock(core_->Mutex);
  return std::ssize(core_->Threads);
}

std::string RefusingHost() {
  // Bound and never listened on: nobody else can take the port, and nobody answers.
  return "127.0.0.1:" + std::to_string(BindLoopback(0, false).Port);
}

// The socket stays bound without listening. As both sides set SO_REUSEADDR, Linux still lets a
// `LoopbackServer` bind this port later, which the socket of `RefusingHost` does not allow.
int ReservePort() { return BindLoopback(0, true).Port; }

}  // namespace Testing
