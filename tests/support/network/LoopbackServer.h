#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/containers/Bytes.h"
#include "platform/http/HttpHeaders.h"
#include "support/network/TestCertificates.h"

namespace Testing {

/// One request, as the server read it.
struct ReceivedRequest {
  std::string Method;
  std::string Path;  ///< With its query.
  Engine::HttpHeaders Headers;
  std::string Body;

  /// The header's value, or the empty text.
  std::string Header(std::string_view name) const { return Headers.Find(name).value_or(""); }
};

/// The bytes of a reply. Copies share them, so a script may answer with a large file again and again.
class Payload {
 public:
  Payload() : Payload(std::string()) {}
  Payload(const char* text) : Payload(std::string(text)) {}
  Payload(const Engine::Bytes& bytes) : Payload(std::string(Engine::AsText(bytes))) {}
  Payload(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}

  const std::string& Text() const { return *text_; }

 private:
  std::shared_ptr<const std::string> text_;
};

/// `size` bytes that are the same in every run, and in which a shifted or repeated block shows.
std::string Noise(size_t size, uint64_t seed = 1);

/// What a reply of status 200 does about a "Range" header.
enum class RangeSupport {
  Honoured,  ///< 206 with the bytes asked for, or 416.
  Ignored,   ///< 200 with the whole body.
  Shifted,   ///< 206 that starts one byte late, and says so in "Content-Range".
  Overlong,  ///< 206 that starts where it should and runs on to the end of the body.
  Halved,    ///< A well-formed 206 with the first half of the bytes asked for.
};

/// One answer. The defaults are those of a well-behaved file server.
struct Reply {
  int Status = 200;
  Payload Body;
  std::string ContentType = "application/octet-stream";
  Engine::HttpHeaders Headers;  ///< Added to the server's own, or replacing them.
  RangeSupport Ranges = RangeSupport::Honoured;
  bool Gzip = false;                 ///< Compresses the body when the request accepts that.
  bool StatesLength = true;          ///< Otherwise the body ends where the connection does.
  std::optional<size_t> CutAfter;    ///< Closes the connection after so many bytes of the body.
  std::optional<size_t> StallAfter;  ///< Sends so many bytes of the body, and the rest after `Release`.
  bool Held = false;                 ///< Sends nothing before `Release`.
  bool Dropped = false;              ///< Closes the connection without a word.

  static Reply Redirect(std::string location, int status = 302);
  /// What a hotel's network puts in the place of any file.
  static Reply LoginPage();
};

/// An HTTP server on 127.0.0.1 that answers as a test tells it to, well or badly, and records what it was asked.
/// Every member may be called from any thread; scripts run on the server's threads, one at a time.
///
///     LoopbackServer server;
///     server.Serve("/a.bin", {.Body = Noise(1000), .CutAfter = 10});
///     Fetch(server.Url("/a.bin"));
class LoopbackServer {
 public:
  using Script = std::function<Reply(const ReceivedRequest&)>;

  /// Listens on a free port, or on `port`.
  explicit LoopbackServer(int port = 0);
  /// Speaks TLS and shows that certificate.
  explicit LoopbackServer(const TestCertificate& certificate);
  ~LoopbackServer();

  int Port() const;
  /// "127.0.0.1:" and the port.
  std::string Host() const;
  std::string Url(std::string_view path = "") const;

  /// Says how `path` (without its query) is answered from now on. Any other path gets 404.
  void Serve(std::string path, Reply reply);
  void Serve(std::string path, Script script);
  /// One reply for each request; the last one is repeated.
  void ServeInTurn(std::string path, std::vector<Reply> replies);
  /// Answers the paths that have no script with the files below `folder`.
  void ServeFolder(std::filesystem::path folder);

  /// Lets the replies that are held or stalled go on, and holds no later one.
  void Release();
  /// How many replies are held or stalled right now.
  int Waiting() const;
  /// Closes every connection and the port.
  void Stop();

  /// The requests so far, in the order of their arrival: all, or those for one path.
  std::vector<ReceivedRequest> Requests() const;
  std::vector<ReceivedRequest> Requests(std::string_view path) const;
  void ForgetRequests();
  /// How many connections were accepted so far.
  int Connections() const;

 private:
  class Core;
  std::unique_ptr<Core> core_;
};

/// A loopback host and port that refuses connections for as long as this process lives.
std::string RefusingHost();

/// A port that the system gives to nobody else while this process lives, for servers that follow each other on it.
int ReservePort();

}  // namespace Testing
