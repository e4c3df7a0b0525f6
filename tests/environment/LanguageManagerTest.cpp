#include "engine/app/KeyValueStore.h"
#include "environment/LanguageManager.h"
#include "support/LogCapture.h"
#include "support/systems/AssetSystem.h"
#include "support/systems/JavaSpy.h"

namespace RQFrame {
namespace {

using namespace Testing;

constexpr char kDeviceLanguage[] = "UtilsFunction.getSystemLanguage";

TEST(LanguageManager, ChoosesByTheDeviceUnlessTheUserHasChosen) {
  const TestSystem system;
  JavaSpy java;
  const auto languages = LanguageManager::Instance();
  java.Answer(kDeviceLanguage, "zh,CN");
  EXPECT_EQ(languages->GetProxyLang(), "EN");  // No list yet.

  languages->SetLanguageList({"EN", "ZH", "TW", " DE"});
  const std::pair<const char*, const char*> cases[] = {{"zh,CN", "ZH"}, {"zh,hk", "TW"}, {"pt-BR", "EN"},
                                                       {"de", "EN"},    {"", "EN"},      {"zh-Hant,sg", "TW"}};
  for (const auto& [device, chosen] : cases) {
    java.Answer(kDeviceLanguage, device);
    EXPECT_EQ(languages->GetLangTypeFromSavedOrDevices(), chosen) << device;
  }
  EXPECT_EQ(languages->Country, "SG");

  java.Break(kDeviceLanguage);
  languages->SetLangTypeData("FR", nullptr, true);
  EXPECT_EQ(languages->GetLangTypeFromSavedOrDevices(), "FR");
}

TEST(LanguageManager, LoadsAFileOnceAndKeepsItWhenAnotherIsMissingOrBroken) {
  const AssetSystem system(
      {{"bundles/config/zone/len.json.quab/LEN.json", R"({"a": {"b": "{0,3} of {{{1}}}", "n": 5}})"},
       {"bundles/config/zone/lde.json.quab/LDE.txt", "not JSON"}});
  const LogCapture log;
  const auto languages = LanguageManager::Instance();
  const TextLanguage& texts = *languages->textLang;
  int calls = 0;
  const Action count = [&] { ++calls; };
  languages->Init(count);
  EXPECT_EQ(texts.GetText("a.n"), "");
  ASSERT_TRUE(RunUntil([&] { return calls == 1; }));
  EXPECT_EQ(languages->GetStreamCache("LEN"), texts.LangConfig);
  EXPECT_FALSE(KeyValueStore::HasKey(LanguageManager::KEY_LANGUAGE_TYPE));
  languages->Init(count);
  EXPECT_EQ(calls, 2);

  languages->InitFromLocalFile("FR", count);
  languages->InitFromLocalFile("DE", count);
  ASSERT_TRUE(RunUntil([&] { return calls == 4; }));
  EXPECT_EQ(log.Count("加载本地多语言失败"), 2);
  EXPECT_EQ(languages->LangType, "EN");

  EXPECT_EQ(texts.GetText("a.n"), "5");
  EXPECT_EQ(texts.GetText("a.b", 7, "x"), "  7 of {x}");
  EXPECT_THROW(texts.GetText("a.b", 7), FormatError);
  EXPECT_EQ(texts.GetText("a.c") + texts.GetText("a.b.c"), "");
  EXPECT_EQ(log.Count("json中没有配置key = a."), 2);
}

TEST(TextLanguage, FillsPlaceholdersFromOneAndInTurn) {
  const TestSystem system;
  const LogCapture log;
  EXPECT_EQ(TextLanguage::SetFormatParams("{0} {1} {2} {3}", std::vector<Value>{"<{3}>", nullptr, 7}), "{0} <7> {2} 7");
  EXPECT_TRUE(log.Contains("SetFormatParams lang args is null in 1"));
  EXPECT_EQ(TextLanguage::SetFormatParams("{1}", std::nullopt), "{1}");
}

}  // namespace
}  // namespace RQFrame
