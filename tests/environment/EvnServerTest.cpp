#include <nlohmann/json.hpp>

#include "engine/app/KeyValueStore.h"
#include "environment/EvnServer.h"
#include "environment/LanguageManager.h"
#include "foundation/config/Build.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/files/FileUtils.h"
#include "foundation/files/RQUtil.h"
#include "net/http/Crypto.h"
#include "net/http/GatewayAnswer.h"
#include "net/http/HttpUtility.h"
#include "support/Content.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/network/LoopbackServer.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;

constexpr char kPath[] = "/api_xgateway";

Reply Version(const std::string& name, bool is_held = false) {
  return {.Body = GatewayAnswer::Write(R"({"code":0,"data":{"version":")" + name + "\"}}"), .Held = is_held};
}

class EvnServerTest : public testing::Test {
 protected:
  static void WriteEnvironment(const Json& servers, const std::string& root = ScratchFolder() / "package") {
    const Json file = {{"LanguageList", "EN, ZH"}, {"ServerList", {{"Release", servers}}}};
    WriteEnvironmentText(file.dump(), root);
  }
  static void WriteEnvironmentText(const std::string& text, const std::string& root = ScratchFolder() / "package") {
    FileUtils::WriteAllText(root + "/cfg/" + RQUtil::toEncryptToneName("Evn.json"), text);
  }

  void StartWithBothGateways() {
    WriteEnvironment({{"HttpGateUrl", main.Url()},
                      {"WebsocketGateUrl", "ws://main"},
                      {"ResourceGateUrl", "http://main-resources"},
                      {"GA_HttpGateUrl", alternative.Url()},
                      {"GA_ResourceGateUrl", "http://other-resources"},
                      {"CDN_OriginSite", 7}});
    ASSERT_TRUE(RunToEnd(environment->InitEvnAsync()));
  }

  static bool AwaitVersion(const char* name) {
    return RunUntil([&] { return Build::VersionNameRemote == name; });
  }

  TestSystem system;
  LoopbackServer main, alternative;
  LogCapture log;
  std::shared_ptr<EvnServer> environment = EvnServer::Instance();
};

TEST_F(EvnServerTest, AFasterAlternativeTakesOverTheAddressesThatItHas) {
  KeyValueStore::SetInt("UID", 42);
  main.Serve(kPath, Version("1.0.1", true));
  alternative.Serve(kPath, Version("1.0.2"));
  StartWithBothGateways();
  ASSERT_TRUE(AwaitVersion("1.0.2"));
  EXPECT_EQ(environment->HttpGateUrl, alternative.Url());
  EXPECT_EQ(environment->ResourceGateUrl, "http://other-resources");
  EXPECT_EQ(environment->WebsocketGateUrl, "ws://main");
  EXPECT_EQ(KeyValueStore::GetString("CDN_OriginSite"), "7");
  EXPECT_EQ(LanguageManager::Instance()->LanguageList, (std::vector<std::string>{"EN", " ZH"}));
  EXPECT_EQ(Crypto::decodeRQBase64(*HttpUtility::UrlDecode(alternative.Requests().at(0).Body.substr(8))),
            "version=&mod=Config&act=getAppVersion&sid=1&uid=42");

  main.Release();
  ASSERT_TRUE(AwaitVersion("1.0.1"));
  EXPECT_EQ(environment->HttpGateUrl, alternative.Url());
  EXPECT_EQ(log.Count("FastURL:"), 1);
}

TEST_F(EvnServerTest, AnAnswerWithoutAVersionLosesAndTheRaceIsRepeatedUntilOneWins) {
  KeyValueStore::SetString("GA_HttpGateUrl", "from an earlier run");
  alternative.Serve(kPath, {.Status = 502});
  main.ServeInTurn(kPath, {{.Body = R"({"code":1})"},
                           {.Body = R"({"code":0,"data":null})"},
                           {.Body = R"({"code":0,"data":{}})"},
                           Version(""),
                           {.Body = ""},
                           Reply::LoginPage(),
                           Version("2.0.0")});
  StartWithBothGateways();
  ASSERT_TRUE(AwaitVersion("2.0.0"));
  EXPECT_GE(Time::Now(), 12.0);
  EXPECT_EQ(log.Count("RequestTestApi Retry"), 6);
  EXPECT_TRUE(log.Contains(R"(PostRequestAppVersion code Error content:{"code":1})"));
  EXPECT_TRUE(log.Contains("FastURL:" + main.Url(kPath) + " URLIndex:1 "));
  EXPECT_EQ(environment->ResourceGateUrl, "http://main-resources");
  EXPECT_EQ(KeyValueStore::GetString("GA_HttpGateUrl", "unset"), "");
}

TEST_F(EvnServerTest, TheFileIsReadAgainUntilItNamesAGatewayAndRacesDoNotPileUp) {
  main.Serve(kPath, Version("3.0.0"));
  const RoutineHandle start = Start(environment->InitEvnAsync());
  RunSeconds(1);
  EXPECT_TRUE(log.Contains("[EvnServer] InitEvnAsync Error:"));

  // Neither a damaged file nor one whose servers are not an object stops the start, nor names a gateway.
  WriteEnvironmentText(R"({"ServerList": {"Release": )");
  RunSeconds(2);
  EXPECT_EQ(log.Count("[EvnServer] InitEvnAsync Error:"), 2);
  WriteEnvironment(5);
  RunSeconds(2);
  EXPECT_TRUE(
      log.Contains("[EvnServer] GetValue KEY:HttpGateUrl Tag1:ServerList Error:The value is not a JSON object."));
  EXPECT_FALSE(environment->HttpGateUrl);

  const int races = log.Count("RequestTestApi 域名API测速 >");
  WriteEnvironment({{"ResourceGateUrl", "http://resources"}});
  RunSeconds(21);
  EXPECT_FALSE(start->IsDone());
  EXPECT_LE(log.Count("RequestTestApi 域名API测速 >") - races, 10);

  WriteEnvironment({{"HttpGateUrl", main.Url()}}, GameEnvironment::AssetRootPath());  // A downloaded copy comes first.
  ASSERT_TRUE(AwaitVersion("3.0.0"));
  EXPECT_TRUE(start->IsDone());
  EXPECT_TRUE(log.Contains("FastURL:" + main.Url(kPath) + " URLIndex:0 "));
}

TEST_F(EvnServerTest, MarkerFilesChooseTheFlag) {
  const std::pair<Files, const char*> steps[] = {{{}, "Release"},
                                                 {{{"app_debug", "nothing"}}, "Release"},
                                                 {{{"app_Test", ""}}, "Test"},
                                                 {{{"app_debug", "_GRAY_ _DEV_"}}, "Dev"},
                                                 {{{"app_debug", "_RELEASE_"}}, "Release"}};
  for (const auto& [files, flag] : steps) {
    WriteFiles(GameEnvironment::StoragePath(), files);
    EXPECT_EQ(environment->GetEvnFlag(), flag);
  }
}

}  // namespace
}  // namespace RQFrame
