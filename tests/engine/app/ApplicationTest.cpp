#include <cmath>
#include <csignal>

#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "engine/app/Application.h"
#include "engine/app/KeyValueStore.h"
#include "engine/app/Screen.h"

namespace Engine {

TEST(Application, NoticesReportChangesAndOutliveAThrowingListener) {
  std::vector<bool> heard;
  Application::PauseChanged() += [](bool) { throw Error("broken listener"); };
  Application::PauseChanged() += [&](bool paused) { heard.push_back(paused); };

  for (const bool paused : {false, true, true, false}) Application::NotifyPause(paused);

  EXPECT_EQ(heard, (std::vector{true, false}));
}

TEST(Screen, SafeAreaFollowsALoweredResolution) {
  Screen::SetDisplay({.Width = 1080, .Height = 2400, .InsetTop = 100, .InsetBottom = 40});
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 40, 1080, 2260}));

  Screen::SetResolution(540, 1200);
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 20, 540, 1130}));
  EXPECT_THROW(Screen::SetResolution(0, 10), OutOfRangeError);
}

TEST(KeyValueStore, KeepsWhatWasSavedWhenTheProcessIsKilled) {
  const auto run = [] {
    KeyValueStore::SetInt("count", -7);
    KeyValueStore::SetFloat("scale", 0.9f);
    KeyValueStore::SetFloat("odd", NAN);
    KeyValueStore::SetString("名", "骰子");
    KeyValueStore::Save();
    KeyValueStore::SetInt("unsaved", 1);
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(run(), testing::KilledBySignal(SIGKILL), "");

  EXPECT_EQ(KeyValueStore::GetInt("count"), -7);
  EXPECT_EQ(KeyValueStore::GetFloat("scale"), 0.9f);
  EXPECT_TRUE(std::isnan(KeyValueStore::GetFloat("odd")));
  EXPECT_EQ(KeyValueStore::GetString("名"), "骰子");
  EXPECT_EQ(KeyValueStore::GetString("count", "other kind"), "other kind");
  EXPECT_FALSE(KeyValueStore::HasKey("unsaved"));
}

TEST(KeyValueStore, StartsEmptyFromADamagedFileAndIsSavedAfterTheQuitListeners) {
  ReplaceFile(KeyValueStore::FilePath(), R"({"a": 1, "b": [)");
  EXPECT_FALSE(KeyValueStore::HasKey("a"));

  Application::Quitting() += [] { KeyValueStore::SetInt("last", 1); };
  Application::NotifyQuitting();
  KeyValueStore::Reload();
  EXPECT_EQ(KeyValueStore::GetInt("last"), 1);
}

TEST(KeyValueStore, AFailedSaveThrowsAndCanBeRepeated) {
  KeyValueStore::SetInt("a", 1);
  DeleteFolder(Application::PersistentDataPath());
  EXPECT_THROW(KeyValueStore::Save(), IOError);

  CreateFolder(Application::PersistentDataPath());
  KeyValueStore::Save();
  KeyValueStore::Reload();
  EXPECT_EQ(KeyValueStore::GetInt("a"), 1);
}

}  // namespace Engine
