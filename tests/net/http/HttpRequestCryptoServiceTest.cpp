#include <nlohmann/json.hpp>

#include "base/crypto/Encodings.h"
#include "base/io/Files.h"
#include "base/io/MemoryStream.h"
#include "foundation/files/RQUtil.h"
#include "foundation/zip/ZipWriter.h"
#include "net/http/Crypto.h"
#include "net/http/GatewayAnswer.h"
#include "net/http/HttpProxyConfig.h"
#include "net/http/HttpRequestCryptoService.h"
#include "net/http/HttpUtility.h"
#include "support/Content.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/network/LoopbackServer.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::StartsWith;
using Service = HttpRequestCryptoService;

// One text in its three forms, worked out apart from the code.
constexpr char kPlain[] = R"({"code":0})";
const Bytes kTone = FromHex("7c1e6270646223372b7a");
const Bytes kMarked = FromHex("fc9ee2f0646223372b7a");
const Bytes kIone = FromHex("7c225e6e60661f36317d");

class HttpRequestCryptoServiceTest : public testing::Test {
 protected:
  /// The JSON text of what a load gives.
  std::string Await(const std::function<void(HttpJsonCallback)>& load) {
    std::optional<std::string> result;
    load([&](const Json& value) {
      EXPECT_TRUE(RQApplication::IsMainThread());
      result = value.dump();
    });
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    return result.value_or("no answer");
  }

  std::string LoadCached(const char* path, bool is_zip = false) {
    return Await(
        [&](auto done) { Service::loadJsonFromHttpOrCache(server.Url(path), cache + "a.json", done, is_zip); });
  }

  TestSystem system;
  LoopbackServer server;
  LogCapture log;
  const std::string cache = ScratchFolder() / "cache/";
};

TEST_F(HttpRequestCryptoServiceTest, APostReachesTheSecondProxyAndNoParameterReachesTheLog) {
  server.Serve("/api", {.Body = kMarked});
  const std::string refusing = RefusingHost();
  HttpProxyConfig::ProxyServerList().Assign({refusing, server.Host()});
  HttpProxyConfig::ProxyPathList().Add("/api");
  CustomParams params;
  params.AddField("mod", "Config");
  params.AddField("act", "getAppVersion");
  RunFrames();  // The application writes its own first line.
  log.Clear();

  std::vector<std::optional<std::string>> answers;
  Service::HttpPostRequest("http://gateway.invalid/api", params, [&](const std::optional<std::string>& text) {
    EXPECT_TRUE(RQApplication::IsMainThread());
    answers.push_back(text);
  });
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
  RunSeconds(1);

  EXPECT_THAT(answers, ElementsAre(kPlain));
  const std::string body = server.Requests().at(0).Body;
  ASSERT_THAT(body, StartsWith("request="));
  EXPECT_EQ(Crypto::decodeRQBase64(*HttpUtility::UrlDecode(body.substr(8))), "mod=Config&act=getAppVersion");
  const std::string first = "#0] url:http://" + refusing + "/api ";
  const std::string second = "#1] url:" + server.Url("/api ");
  const std::string form = "PostForm:" + std::to_string(body.size()) + "bytes";
  const std::string failure = "error:Cannot connect to destination host code:0 result:ConnectionError";
  EXPECT_THAT(log.Lines(),
              ElementsAre("-[Http Post " + first + form, StartsWith("-[Http Error " + first + failure),
                          "-[Http Retry " + first + "retryTimes:2 " + failure, "-[Http Post " + second + form,
                          StartsWith("-[Http Resp " + second + "code:200 Len:10 Cost:")));
}

TEST(GatewayAnswer, IsUnscrambledOnlyWhenAllFourBytesAreMarked) {
  EXPECT_EQ(GatewayAnswer::Write(kPlain), kMarked);
  EXPECT_EQ(Crypto::encodeRQBase64(kPlain), ToBase64(kTone));
  for (const char* plain : {"a骰子", "ok", "éa"}) EXPECT_EQ(GatewayAnswer::Read(ToBytes(plain)), plain);
  for (const char* too_short : {"", "骰"}) EXPECT_THROW(GatewayAnswer::Read(ToBytes(too_short)), FormatError);
}

TEST_F(HttpRequestCryptoServiceTest, FetchedFilesAreUnscrambledByTheirName) {
  WriteFiles(ScratchFolder(), {{"a.tone", std::string(AsText(kTone))}, {"a.bin", std::string(AsText(kTone))}});
  const std::pair<const char*, const char*> cases[] = {{"a.tone", kPlain}, {"a.bin", "null"}, {"missing", "null"}};
  for (const auto& [name, json] : cases) {
    EXPECT_EQ(Await(std::bind_front(Service::GetJsonFromWebRequest, ScratchFolder() / name)), json) << name;
  }
}

TEST_F(HttpRequestCryptoServiceTest, TheCacheKeepsWhatParsesAndDropsWhatDoesNot) {
  server.ServeInTurn("/a", {Reply::LoginPage(), {.Body = kIone}});
  const std::string name = RQUtil::toEncryptIoneName(server.Url("/a"));
  EXPECT_EQ(LoadCached("/a"), "null");
  EXPECT_EQ(LoadCached("/a"), kPlain);
  EXPECT_EQ(LoadCached("/a"), kPlain);
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(ReadFile(cache + name), kIone);

  WriteFiles(cache, {{name, "cut"}});
  EXPECT_EQ(LoadCached("/a"), "null");
  EXPECT_EQ(LoadCached("/a"), kPlain);
  EXPECT_EQ(LoadCached("/missing"), "null");
}

TEST_F(HttpRequestCryptoServiceTest, AnArchiveMustHoldTheNamedFileWhole) {
  const auto zipped = [](const std::string& name) {
    MemoryStream archive;
    ZipWriter writer(archive);
    writer.Add(name, AsBytes(kPlain));
    writer.Finish();
    archive.SetPosition(0);
    return archive.ReadToEnd();
  };
  Bytes damaged = zipped("c.json");
  damaged.at(30 + 6) ^= 0xff;  // the first byte behind the entry's header and its name
  server.Serve("/a.json", {.Body = zipped("a.json")});
  server.Serve("/b.json", {.Body = zipped("b.json")});
  server.Serve("/c.json", {.Body = damaged});

  EXPECT_EQ(LoadCached("/a.json", true), kPlain);
  EXPECT_EQ(ReadFile(cache + RQUtil::toEncryptIoneName(server.Url("/a.json"))), kIone);
  EXPECT_EQ(LoadCached("/b.json", true), "null");
  EXPECT_EQ(LoadCached("/c.json", true), "null");
  EXPECT_TRUE(log.Contains("The archive could not be extracted."));
  EXPECT_FALSE(FileExists(cache + RQUtil::toEncryptIoneName(server.Url("/c.json"))));
  EXPECT_FALSE(FileExists(cache + "c.json")) << "nothing half extracted";
}

}  // namespace
}  // namespace RQFrame
