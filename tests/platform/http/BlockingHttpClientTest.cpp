/*
 * Exercises the blocking client against a loopback server: reading bodies, broken answers,
 * connection reuse, giving up, and redirects. A response is pulled with Read until it returns
 * zero, and how far it was read decides whether its connection can serve the next request. The
 * server's connection count makes that reuse visible.
 */
#include "platform/http/BlockingHttpClient.h"
#include "platform/http/Url.h"
#include "support/network/LoopbackServer.h"

namespace Engine {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

TEST(BlockingHttpClient, StreamsABodyInReadsOfAnySizeAndKeepsTheConnection) {
  const std::string content = Noise(1'000'000);
  LoopbackServer server;
  server.Serve("/", {.Body = content});
  for (const size_t size : {777, 300'000}) {
    // The range starts at byte 10, so 999,990 of the 1,000,000 bytes are expected, with status
    // 206.
    const auto response = BlockingHttpClient::Get({.Url = server.Url("/"), .Headers = {{"Range", "bytes=10-"}}});
    EXPECT_EQ(response->Status(), 206);
    std::string received;
    Bytes buffer(size);
    while (const size_t count = response->Read(buffer)) received += AsText(buffer).substr(0, count);
    EXPECT_TRUE(received == content.substr(10));
  }
  // Both responses were read to their end, so the second request could use the first one's
  // connection.
  EXPECT_EQ(server.Connections(), 1);
}

TEST(BlockingHttpClient, GivesWhatArrivedBeforeACutOrAStallAndThenThrows) {
  LoopbackServer server;
  server.Serve("/cut", {.Body = "hello", .CutAfter = 2});
  server.Serve("/stalled", {.Body = "hello", .StallAfter = 2});
  for (const char* path : {"/cut", "/stalled"}) {
    const auto response = BlockingHttpClient::Get({.Url = server.Url(path), .ReadTimeout = 500ms});
    Bytes buffer(10);
    // Two bytes come back although the buffer holds ten: what arrived is handed over first, and
    // the failure surfaces on the next read.
    EXPECT_EQ(response->Read(buffer), 2u);
    EXPECT_THROW(response->Read(buffer), HttpError);
  }
}

TEST(BlockingHttpClient, ServesTheNextRequestAfterAnAnswerWasDroppedHalfRead) {
  const std::string content = Noise(1'000'000);
  LoopbackServer server;
  server.Serve("/", {.Body = content});
  // The first answer is dropped after 10 bytes and its connection with it. The second request
  // opens a new one, reads to the last byte and leaves it for the third, which makes two
  // connections.
  for (const size_t size : {size_t{10}, content.size(), content.size()}) {
    Bytes buffer(size);
    BlockingHttpClient::Get({.Url = server.Url("/")})->ReadExactly(buffer);
    EXPECT_TRUE(content.starts_with(AsText(buffer)));
  }
  EXPECT_EQ(server.Connections(), 2) << "an answer that was read to its last byte leaves its connection open";
}

TEST(BlockingHttpClient, GivesUpOnSilenceRefusalAndCancellation) {
  LoopbackServer server;
  server.Serve("/", {.Held = true});
  // Turns true once the server is holding a request, so the cancellation hits a call that is
  // already waiting for its answer.
  const auto is_waiting = [&] { return server.Waiting() > 0; };
  EXPECT_THROW(BlockingHttpClient::Get({.Url = server.Url("/"), .IsCancelled = is_waiting}), HttpCancelledError);
  EXPECT_THROW(BlockingHttpClient::Get({.Url = server.Url("/"), .ResponseTimeout = 50ms}), HttpError);
  EXPECT_THROW(BlockingHttpClient::Get({.Url = "http://" + RefusingHost()}), HttpError);
  EXPECT_THROW(BlockingHttpClient::Get({.Url = "file:///etc/passwd"}), HttpError);
}

TEST(BlockingHttpClient, OnlyHeadFollowsRedirectsAndRefusesErrorStatuses) {
  LoopbackServer server;
  server.Serve("/file", {.Body = "hello"});
  server.Serve("/moved", Reply::Redirect("/file"));
  EXPECT_EQ(BlockingHttpClient::Get({.Url = server.Url("/moved")})->Status(), 302);
  EXPECT_EQ(BlockingHttpClient::Get({.Url = server.Url("/missing")})->Status(), 404);
  // The length 5 is that of "hello" behind the redirect, whereas Get above hands back the 302
  // itself.
  EXPECT_EQ(BlockingHttpClient::Head({.Url = server.Url("/moved")})->Headers().ContentLength(), 5);
  EXPECT_THROW(BlockingHttpClient::Head({.Url = server.Url("/missing")}), HttpError);
}

TEST(Url, ARedirectStaysOnHttp) {
  const std::string from = "http://host/a/b?x=1";
  // A relative location replaces the last path segment: "b?x=1" gives way to "c d", whose space is
  // escaped.
  EXPECT_EQ(ResolveRedirect(from, "c d"), "http://host/a/c%20d");
  EXPECT_EQ(ResolveRedirect(from, "/etc/passwd"), "http://host/etc/passwd");
  EXPECT_EQ(ResolveRedirect(from, "HTTPS://other/c"), "https://other/c");
  for (const char* location : {"", "file:///etc/passwd", "ftp://host/a"}) EXPECT_FALSE(ResolveRedirect(from, location));
}

}  // namespace
}  // namespace Engine
