/*
 * Runs the client socket and the listener against real loopback connections. Open starts a
 * connection and runs frames until the callback reports, while SecureGreeter plays a TLS server
 * for one peer on its own thread. The listener tests go the other way: raw peers and a client
 * connect, and the fixture's callbacks record the accepted targets and count the failures. Results
 * come only in later frames, so each test waits with RunUntil before it reads what a callback
 * wrote.
 */
#include <arpa/inet.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>

#include "base/ScopeExit.h"
#include "base/crypto/Encodings.h"
#include "platform/http/Network.h"
#include "platform/websocket/WebSocket.h"
#include "platform/websocket/WebSocketListener.h"
#include "support/Frames.h"
#include "support/network/RawPeer.h"
#include "support/network/TestCertificates.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

/// The error's message, or "" when the connection opened.
std::string Open(WebSocket& socket, const std::string& url) {
  // Empty means that no callback has run yet, which differs from "", the text for an opened
  // connection. If the wait gives up, "no outcome" is returned, so a caller that expects "" still
  // fails.
  std::optional<std::string> outcome;
  socket.Connect(url, [&](const WebSocketError* error) { outcome = error ? error->what() : ""; });
  EXPECT_FALSE(outcome) << "completed inside the call";
  EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
  return outcome.value_or("no outcome");
}

/// Upgrades one peer over TLS, and sends it the message "hi".
class SecureGreeter {
 public:
  explicit SecureGreeter(const TestCertificate& certificate) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // A client that refuses the certificate drops the connection, and a write to it would then end
    // the whole test process with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    socklen_t size = sizeof address_;
    auto* address = reinterpret_cast<sockaddr*>(&address_);
    EXPECT_TRUE(bind(listener_, address, size) == 0 && listen(listener_, 1) == 0);
    // The address starts with port 0, so bind picks a free port, and this call writes that port
    // back for Url(). Listening has begun before the thread starts, so a client can connect even
    // before Serve reaches accept.
    getsockname(listener_, address, &size);
    // The certificate is captured by value, because the thread can still be reading it after the
    // constructor has returned.
    thread_ = std::jthread([=, this] { Serve(certificate); });
  }

  ~SecureGreeter() {
    // On Linux this wakes an accept that no peer ever answered; without it the join could wait
    // forever. The descriptor is closed only after the join, so the thread never uses a number
    // that has been given to something else.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  std::string Url() const { return "wss://127.0.0.1:" + std::to_string(ntohs(address_.sin_port)); }

 private:
  void Serve(const TestCertificate& certificate) const {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate_file(context, certificate.CertificateFile.c_str(), SSL_FILETYPE_PEM);
    SSL_CTX_use_PrivateKey_file(context, certificate.KeyFile.c_str(), SSL_FILETYPE_PEM);
    SSL* session = SSL_new(context);
    const int peer = accept(listener_, nullptr, nullptr);
    const ScopeExit release([&] {
      SSL_free(session);
      SSL_CTX_free(context);
      close(peer);
    });
    // A client that rejects the certificate breaks off the handshake, and the thread ends here
    // without an upgrade. The scope exit above still frees the session, the context and the peer.
    if (SSL_set_fd(session, peer) != 1 || SSL_accept(session) != 1) return;

    std::string request;
    // Reading one byte at a time stops exactly at the blank line that ends the headers. A closed
    // or failed connection ends the loop too.
    for (char letter; !request.ends_with("\r\n\r\n") && SSL_read(session, &letter, 1) == 1;) request += letter;
    // 0x82 marks a final binary frame and 0x02 an unmasked payload of two bytes. The frame leaves
    // in the same write as the upgrade answer, so the client can receive both together and must
    // keep the bytes that follow the headers.
    const std::string answer = UpgradeAnswer(request) + "\x82\x02hi";
    SSL_write(session, answer.data(), static_cast<int>(answer.size()));
  }

  static std::string UpgradeAnswer(const std::string& request) {
    // The key is 16 bytes in Base64, hence 24 characters, and "Key: " is the 5 characters skipped
    // before it. The protocol's fixed GUID is appended, and the 20-byte SHA-1 of the whole becomes
    // 28 characters of Base64. The request must contain the header.
    const std::string key = request.substr(request.find("Key: ") + 5, 24) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    Bytes digest(SHA_DIGEST_LENGTH);
    SHA1(AsBytes(key).data(), key.size(), digest.data());
    return "HTTP/1.1 101 Switching Protocols\r\nConnection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Accept: " +
           ToBase64(digest) + "\r\n\r\n";
  }

  int listener_;
  sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  std::jthread thread_;
};

TEST(WebSocket, ReceivesOverTlsFromATrustedServer) {
  const TestCertificate certificate = TestCertificate::ForLoopback();
  Network::SetTrustRoot(certificate.CertificateFile);
  const SecureGreeter server(certificate);
  WebSocket socket;
  ASSERT_EQ(Open(socket, server.Url()), "");

  std::optional<std::string> message;
  // The message was sent right behind the upgrade, so it may have arrived before this call asks
  // for it.
  socket.Receive(100, [&](const WebSocketError*, const auto& result) { message = AsText(result.Data); });
  ASSERT_TRUE(RunUntil([&] { return message.has_value(); }));
  EXPECT_EQ(message, "hi");
}

TEST(WebSocket, RefusesAnUntrustedAnExpiredOrAnotherHostsCertificate) {
  // The flag tells whether the certificate is made the trust root. The last two are trusted, so
  // only the expiry date or the host name is left as a reason to refuse them.
  const std::pair<TestCertificate, bool> cases[] = {{TestCertificate::ForLoopback(), false},
                                                    {TestCertificate::Expired(), true},
                                                    {TestCertificate::ForAnotherHost(), true}};
  for (const auto& [certificate, is_trusted] : cases) {
    Network::SetTrustRoot(is_trusted ? certificate.CertificateFile : "");
    const SecureGreeter server(certificate);
    WebSocket socket;
    EXPECT_THAT(Open(socket, server.Url()), HasSubstr("certificate verify failed"));
  }
}

TEST(WebSocket, BadAddressesFailInALaterFrame) {
  // The port 99999 is above 65535, the largest that TCP has. Open also checks that none of these
  // fails inside the call to Connect.
  for (const char* url : {"", "no address", "http://127.0.0.1/", "ws://127.0.0.1:1/", "ws://127.0.0.1:99999/"}) {
    WebSocket socket;
    EXPECT_NE(Open(socket, url), "") << url;
    EXPECT_EQ(socket.State(), WebSocketState::Closed);
  }

  WebSocket closed;
  std::vector<std::string> errors;
  closed.Send(ToBytes("hi"), [&](const WebSocketError* error) { errors.push_back(error ? error->what() : ""); });
  closed.Receive(10, [&](const WebSocketError* error, const auto&) { errors.push_back(error ? error->what() : ""); });
  EXPECT_TRUE(errors.empty()) << "completed inside the call";
  // Both callbacks must come, in either order; a success would add "" and fail the check on the
  // text below.
  ASSERT_TRUE(RunUntil([&] { return errors.size() == 2; }));
  EXPECT_THAT(errors, testing::Each(HasSubstr("The WebSocket is not open")));
}

class WebSocketListenerTest : public testing::Test {
 protected:
  WebSocketListener::Callbacks Record() {
    return {.Accepted = [this](WebSocketContext context) { targets_.push_back(context.Target); },
            .Failed = [this](const WebSocketError&) { ++failures_; }};
  }

  std::vector<std::string> targets_;
  int failures_ = 0;
};

TEST_F(WebSocketListenerTest, UpgradesOnlyItsPathsAndIsNotHeldUpByAStalledPeer) {
  const WebSocketListener listener({"http://localhost:0/game/", "http://127.0.0.1:0/chat/"}, Record());
  // Two prefixes with port 0 end up sharing one port, although their hosts are written
  // differently.
  ASSERT_EQ(listener.Ports().size(), 1u);
  const int port = listener.Ports()[0];

  RawPeer stalled(port);
  // Half a request line keeps this handshake open while the later peers must still be served.
  stalled.Write("GET /game/ HT");
  RawPeer plain(port);
  EXPECT_EQ(plain.Request("/game/"), 400);
  EXPECT_EQ(plain.ReadFrame(), std::nullopt);
  // "/games" does not fall under "/game/", but "/chat" is accepted for "/chat/" without its last
  // slash.
  EXPECT_EQ(RawPeer(port).Upgrade("/games"), 404);
  EXPECT_EQ(RawPeer(port).Upgrade("/chat"), 101);
  WebSocket client;
  EXPECT_EQ(Open(client, "ws://localhost:" + std::to_string(port) + "/game/7?seat=2"), "");

  // The two failures are the plain request and "/games". The stalled peer is not counted, since
  // its handshake is still open.
  ASSERT_TRUE(RunUntil([&] { return targets_.size() == 2 && failures_ == 2; }));
  EXPECT_THAT(targets_, ElementsAre("/chat", "/game/7?seat=2"));
}

TEST_F(WebSocketListenerTest, EndsItsHandshakesWhenItGoes) {
  std::optional<WebSocketListener> listener(std::in_place, std::vector<std::string>{"http://127.0.0.1:0/"}, Record());
  const int port = listener->Ports()[0];
  RawPeer stalled(port);
  RunFrames(2);
  // Destroying the listener ends the stalled connection and frees the port, but reports no failure
  // to the callbacks.
  listener.reset();

  EXPECT_EQ(stalled.ReadFrame(), std::nullopt);
  EXPECT_THROW(RawPeer{port}, IOError);
  EXPECT_EQ(failures_, 0);
}

TEST_F(WebSocketListenerTest, RefusesPrefixesThatItCannotServe) {
  const WebSocketListener first({"http://127.0.0.1:0/"}, Record());
  // A port that is already taken gives a WebSocketError, while a scheme or host that cannot be
  // served gives a FormatError. The first listener must stay alive for its port to count as taken.
  EXPECT_THROW(WebSocketListener({"http://127.0.0.1:" + std::to_string(first.Ports()[0]) + "/"}, Record()),
               WebSocketError);
  EXPECT_THROW(WebSocketListener({"https://127.0.0.1:0/"}, Record()), FormatError);
  EXPECT_THROW(WebSocketListener({"http://example.test:0/"}, Record()), FormatError);
}

}  // namespace
}  // namespace Engine
