#include <numeric>

#include "base/io/Files.h"
#include "engine/app/Application.h"
#include "engine/graphics/textures/Texture2D.h"
#include "net/http/DefaultCertificateHandler.h"
#include "net/http/HttpLog.h"
#include "net/http/HttpProxyConfig.h"
#include "net/http/HttpRequestService.h"
#include "platform/http/Network.h"
#include "support/Content.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/media/Sounds.h"
#include "support/network/LoopbackServer.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using Service = HttpRequestService;

class HttpRequestServiceTest : public testing::Test {
 protected:
  void Get(const std::string& url, int retry_times = 0, int time_out = 30, HttpHeaderCallback before = {}) {
    ASSERT_TRUE(RunToEnd(Service::GetRequest(url, on_text, retry_times, on_error, time_out, {}, before)));
  }

  TestSystem system;
  LoopbackServer server;
  LogCapture log;
  std::vector<std::string> texts;
  std::vector<std::string> errors;
  HttpTextCallback on_text = [this](const std::string& text) { texts.push_back(text); };
  HttpErrorCallback on_error = [this](const std::optional<std::string>& error) { errors.push_back(error.value()); };
};

TEST_F(HttpRequestServiceTest, RetriesOnlyFailuresWithACodeBelow300) {
  const std::tuple<Reply, size_t, bool> cases[] = {{{.Body = "fine"}, 1, true},
                                                   {{.Status = 304}, 1, true},
                                                   {{.Status = 404}, 1, false},
                                                   {{.Status = 503}, 1, false},
                                                   {{.Body = "cut short", .CutAfter = 3}, 3, false}};
  for (const auto& [reply, attempts, succeeds] : cases) {
    SCOPED_TRACE(reply.Status);
    server.ForgetRequests();
    server.Serve("/", reply);
    Get(server.Url("/"), 2);
    EXPECT_EQ(server.Requests().size(), attempts);
    EXPECT_EQ(std::exchange(texts, {}).size(), succeeds ? 1u : 0u);
    EXPECT_EQ(std::exchange(errors, {}).size(), succeeds ? 0u : 1u);
  }
  EXPECT_EQ(HttpLog::GetConnectionCount(), 0);
}

TEST_F(HttpRequestServiceTest, SetsTheDefaultHeadersAndClampsTheTimeOut) {
  const std::tuple<const char*, int, int, const char*> cases[] = {
      {"/a.json", 5, 20, "gzip"}, {"/a.tone", 0, 20, "gzip"}, {"/a.json?x", 7200, 3600, ""}, {"/a.JSON", 45, 45, ""}};
  for (const auto& [path, asked, granted, encoding] : cases) {
    int time_out = 0;
    Get(server.Url(path), 0, asked, [&](HttpRequest& request) { time_out = request.TimeoutSeconds; });
    EXPECT_EQ(time_out, granted);
    EXPECT_EQ(server.Requests().back().Header("Accept-Encoding"), encoding) << path;
  }
  EXPECT_EQ(server.Requests().back().Header("User-Agent"), "NetRuntime/1.0 (Android 1.0) Index/1");

  Service::Index_User_Agent = 0;
  Get(server.Url("/a.json"), 0, 30, [](HttpRequest& request) { request.SetRequestHeader("Range", "bytes=1-"); });
  EXPECT_EQ(server.Requests().back().Header("Accept-Encoding"), "identity");
  EXPECT_EQ(server.Requests().back().Header("User-Agent"), "");
}

TEST_F(HttpRequestServiceTest, AnUnresolvedHostRaisesTheUserAgentIndex) {
  std::vector<std::string> agents;
  // A label this long is refused by the resolver itself, so no name server is asked.
  Get("http://" + std::string(70, 'a') + ".invalid/", 2, 30,
      [&](HttpRequest& request) { agents.push_back(*request.RequestHeaders().Find("User-Agent")); });
  EXPECT_THAT(agents, ElementsAre(HasSubstr("Index/1"), HasSubstr("Index/2"), HasSubstr("Index/3")));
  EXPECT_THAT(errors, ElementsAre("Cannot resolve destination host"));
  EXPECT_TRUE(log.Contains("[HttpRequestService] isError ClearCookieCache Index_User_Agent:4"));
}

TEST_F(HttpRequestServiceTest, WaitsBeforeARetryBrieflyOnlineAndUpToFourSecondsOffline) {
  // A missing local file would be a 404; a handler that refuses the body fails at once with code 200.
  struct Refusing : DownloadHandler {
    bool ReceiveData(ByteView) override { return false; }
  };
  WriteFiles(ScratchFolder(), {{"file", "x"}});
  const auto pauses = [&](int retry_times) {
    std::vector<double> times;
    Get(ScratchFolder() / "file", retry_times, 30, [&](HttpRequest& request) {
      request.Receiver = std::make_shared<Refusing>();
      times.push_back(Time::Now());
    });
    std::adjacent_difference(times.begin(), times.end(), times.begin());
    return std::vector(times.begin() + 1, times.end());
  };
  const auto about = [](double seconds) { return testing::DoubleNear(seconds + 0.047, 0.017); };
  EXPECT_THAT(pauses(3), ElementsAre(about(0.05), about(0.1), about(0.2)));

  Application::SetInternetReachability(Reachability::NotReachable);
  EXPECT_THAT(pauses(1), ElementsAre(about(4.0)));
  system->StartDelayAction(0, 0.75f, [] { Application::SetInternetReachability(Reachability::ViaCarrier); });
  EXPECT_THAT(pauses(1), ElementsAre(about(1.0)));

  Service::SimulateNetworkLatency = 2;
  EXPECT_THAT(pauses(1), ElementsAre(testing::DoubleNear(3.2, 1.05)));
}

TEST_F(HttpRequestServiceTest, WhatACallbackThrowsGoesToErrorcall) {
  server.Serve("/", {.Body = "fine"});
  Get(server.Url("/"), 0, 30, [](HttpRequest&) { throw Error("in the headers"); });
  EXPECT_THAT(texts, ElementsAre("fine"));

  const HttpErrorCallback throwing = [&](const std::optional<std::string>& error) {
    on_error(error);
    throw Error("in errorcall");
  };
  const auto on_bytes = [](const std::shared_ptr<Bytes>&) { throw Error("in the result"); };
  ASSERT_TRUE(RunToEnd(Service::GetRequestBytes(server.Url("/"), on_bytes, 0, throwing)));
  EXPECT_THAT(errors, ElementsAre("in the headers", "in the result"));
  EXPECT_TRUE(log.Contains("in errorcall"));
}

TEST_F(HttpRequestServiceTest, ARequestEndsSilentlyWithItsHostAndADeadHostIsReplaced) {
  server.Serve("/", {.Body = "late", .Held = true});
  const auto host = Spawn<RQBehaviour>();
  Service::HttpGetRequest(server.Url("/"), on_text, 0, on_error, host);
  ASSERT_TRUE(RunUntil([&] { return server.Waiting() == 1; }));
  EXPECT_EQ(HttpLog::GetConnectionCount(), 1);
  host->DestroyNow();
  EXPECT_EQ(HttpLog::GetConnectionCount(), 0);

  server.Release();
  Service::HttpGetRequest(server.Url("/"), on_text, 0, on_error, host);
  ASSERT_TRUE(RunUntil([&] { return !texts.empty(); }));
  RunFrames(5);
  EXPECT_THAT(texts, ElementsAre("late"));
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(HttpRequestServiceTest, SendsAndLogsFormsJsonAndOtherVerbs) {
  server.Serve("/", {.Body = "done"});
  PostForm longest_shown, shortest_hidden;
  longest_shown.AddField("a", std::string(2045, 'x'));
  shortest_hidden.AddField("a", std::string(2046, 'x'));
  ASSERT_TRUE(RunToEnd(Service::PostRequest(server.Url("/"), longest_shown, on_text, 0, on_error)));
  ASSERT_TRUE(RunToEnd(Service::PostRequest(server.Url("/"), shortest_hidden, on_text, 0, on_error)));
  ASSERT_TRUE(RunToEnd(Service::PostRequestJson(server.Url("/"), "{}", on_text, 0, on_error)));
  ASSERT_TRUE(RunToEnd(Service::RequestMethod(server.Url("/"), "PUT", [&] { on_text("put"); }, 0, on_error)));
  HttpLog::InfoPrase(4, "read");

  EXPECT_THAT(texts, ElementsAre("done", "done", "done", "put"));
  const auto requests = server.Requests();
  EXPECT_EQ(requests.at(2).Header("Content-Type") + requests.at(2).Body, "application/json{}");
  EXPECT_EQ(requests.at(3).Method, "PUT");
  const std::string url = " url:" + server.Url("/");
  EXPECT_THAT(log.Lines(),
              testing::IsSupersetOf<testing::Matcher<std::string>>(
                  {"-[Http Post #0]" + url + " PostForm:" + longest_shown.Body(),
                   MatchesRegex("-\\[Http Resp #0]" + url + " code:200 Len:4 Cost: [1-9][0-9]*ms concurrency:1 "),
                   "-[Http Post #1]" + url + " PostForm:2048bytes", "-[Http Upload #2]" + url + " content:{}",
                   "-[Http Get PUT #3]" + url, "-[Http Prase #3] Len:4 msg:read"}));
}

TEST_F(HttpRequestServiceTest, DecodesImagesBundlesAndSoundsAndRetriesWhatDoesNotDecode) {
  server.ServeInTurn("/image", {{.Body = "no image"}, {.Body = Picture(3, 2).EncodeToPng()}});
  server.Serve("/bundle", {.Body = BundleBytes("hello.quab", {{"Hello.txt", "hi"}})});
  server.Serve("/sound", {.Body = LevelWav(0.5f)});
  std::shared_ptr<Texture2D> texture;
  std::shared_ptr<Bundle> bundle;
  std::shared_ptr<AudioClip> clip;
  Service::HttpGetRequestTexture(server.Url("/image"), [&](const auto& result) { texture = result; });
  Service::HttpGetRequestResBundle(server.Url("/bundle"), [&](const auto& result) { bundle = result; });
  Service::HttpGetRequestAudioClip(server.Url("/sound"), AudioType::Wav, [&](const auto& result) { clip = result; });
  ASSERT_TRUE(RunUntil([&] { return texture && bundle && clip; }));
  EXPECT_EQ(texture->Width(), 3);
  EXPECT_NE(bundle->LoadAsset("Hello"), nullptr);
  EXPECT_EQ(clip->Length(), 0.5f);
  EXPECT_TRUE(log.Contains("code:200 result:DataProcessingError"));

  log.Clear();
  ASSERT_TRUE(RunToEnd(Service::GetRequestTexture(server.Url("/sound"), nullptr, 0, on_error)));
  EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("-[Http Get Texture #4]")));
  EXPECT_EQ(HttpLog::GetConnectionCount(), 0);
}

TEST_F(HttpRequestServiceTest, RefusesAnUntrustedOrForeignCertificateWithCodeZero) {
  const TestCertificate own = TestCertificate::ForLoopback();
  const TestCertificate foreign = TestCertificate::ForAnotherHost();
  LoopbackServer honest(own), impostor(foreign);
  honest.Serve("/", {.Body = "safe"});
  Network::SetTrustRoot(foreign.CertificateFile);
  Get(honest.Url("/"));
  Get(impostor.Url("/"));
  EXPECT_EQ(log.Count("code:0 result:ConnectionError"), 2);

  Network::SetTrustRoot(own.CertificateFile);
  Get(honest.Url("/"));
  EXPECT_THAT(texts, ElementsAre("safe"));
  EXPECT_FALSE(DefaultCertificateHandler().ValidateCertificate(AsBytes("never validated")));
}

TEST_F(HttpRequestServiceTest, ADownloadReplacesItsDestinationOrLeavesEverythingAsItWas) {
  const std::string file = ScratchFolder() / "file";
  WriteFiles(ScratchFolder(), {{"file", "old"}, {"file.ccfg", "record"}});
  EXPECT_FALSE(Service::handleDownloadEnd(file, file + ".ccfg", file + ".ctmp"));
  EXPECT_EQ(ReadFileText(file), "old");
  EXPECT_TRUE(FileExists(file + ".ccfg"));

  WriteFiles(ScratchFolder(), {{"file.ctmp", "new"}});
  EXPECT_TRUE(Service::handleDownloadEnd(file, file + ".ccfg", file + ".ctmp"));
  EXPECT_TRUE(Service::handleDownloadEnd(file, std::nullopt, file));
  EXPECT_EQ(ReadFileText(file), "new");
  EXPECT_FALSE(FileExists(file + ".ccfg"));
}

TEST(HttpProxyConfig, RotatesThroughTheServersForMarkedUrls) {
  HttpProxyConfig::ProxyServerList().Assign({"a.net", "b.net:81", ""});
  EXPECT_EQ(HttpProxyConfig::Route("http://x.org/api", 0), "http://x.org/api");
  EXPECT_EQ(HttpProxyConfig::GetHightPriorityUrl("http://x.org/api"), "http://a.net/api");

  HttpProxyConfig::ProxyPathList().Add("api");
  const std::tuple<const char*, int, const char*> cases[] = {
      {"http://x.org/api", 0, "http://a.net/api"},
      {"http://a.net/api", 4, "http://b.net:81/api"},
      {"http://x.org/api", 2, "http://x.org/api"},
      {"http://x.org/api", -1, "http://x.org/api"},
      {"http://x.org/api/x.org", 0, "http://a.net/api/a.net"},
      {"http://x.org/api?from=a.net", 0, "http://x.org/api?from=a.net"},
      {"http://user@api.org:80", 0, "http://a.net"},
      {"x.org/api", 0, "x.org/api"},
      {"api://", 0, "api://"}};
  for (const auto& [url, index, routed] : cases) EXPECT_EQ(HttpProxyConfig::Route(url, index), routed);

  EXPECT_FALSE(HttpPostProxyConfig::isProxyable("http://x.org/api"));
  HttpPostProxyConfig::ProxyServerList().Add("https://c.net");
  EXPECT_EQ(HttpPostProxyConfig::GetProxyUrl("http://x.org/api", 0), "https://c.net/api");
}

}  // namespace
}  // namespace RQFrame
