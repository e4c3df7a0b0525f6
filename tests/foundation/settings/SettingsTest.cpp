/*
 * Tests settings that are kept field by field in a key-value store, and expiry times kept there as
 * text. The registration of Options decides which fields are stored and which go back to their
 * defaults when the version changes. A restart is imitated by reloading the store and initializing
 * a new Options from it.
 */
#include <gmock/gmock.h>

#include "base/reflection/Register.h"
#include "engine/app/KeyValueStore.h"
#include "foundation/settings/SettingBase.h"
#include "foundation/settings/TimeExpiration.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;

struct Options : SettingBase<Options> {
  enum class Theme { Light, Dark };
  // Not a constant, so that a test can act as a later version of the program.
  static inline int32_t VersionInCode = 1;

  int32_t SettingVersion = VersionInCode;
  int32_t Quality = 2;
  float Volume = 0.5f;
  bool Muted = false;
  std::string Nickname = "guest";
  int32_t Coins = 0;
  Theme Look = Theme::Light;

  /// The settings as the next run of that version would find them.
  static std::shared_ptr<Options> AfterRestart(int32_t version) {
    // The version must change before Initialize, because a new Options takes its default
    // SettingVersion from it.
    VersionInCode = version;
    KeyValueStore::Reload();
    return Initialize();
  }
};

// With marks the field named just before it: Quality is tied to the version and Coins to the
// network. The names given here form the second half of the store's keys, as in "Options.Quality".
RQ_CLASS(Options)
    .Field("SettingVersion", &Options::SettingVersion)
    .Field("Quality", &Options::Quality)
    .With(Options::VersionSync())
    .Field("Volume", &Options::Volume)
    .Field("Muted", &Options::Muted)
    .Field("Nickname", &Options::Nickname)
    .Field("Coins", &Options::Coins)
    .With(Options::NetworkSync())
    .Field("Look", &Options::Look);

TEST(SettingBase, SettingsSurviveARestartAndANewVersionResetsOnlyTheMarkedOnes) {
  Options& options = Options::Values();
  options.Quality = 3;
  options.Volume = 0.25f;
  options.Muted = true;
  options.Nickname = "骰子";
  options.Coins = 99;
  options.Look = Options::Theme::Dark;
  Options::Save();

  // Version 1 keeps the saved quality of 3, version 2 brings back the default of 2, and a second
  // run of version 2 changes nothing more. The unmarked fields keep their values throughout.
  for (const auto& [version, quality] : {std::pair{1, 3}, {2, 2}, {2, 2}}) {
    const auto restarted = Options::AfterRestart(version);
    EXPECT_EQ(restarted->Quality, quality);
    EXPECT_EQ(restarted->SettingVersion, version);
    EXPECT_EQ(restarted->Volume, 0.25f);
    EXPECT_TRUE(restarted->Muted);
    EXPECT_EQ(restarted->Nickname, "骰子");
  }
  EXPECT_FALSE(KeyValueStore::HasKey("Options.Coins") || KeyValueStore::HasKey("Options.Look"));
}

TEST(SettingBase, TheFirstUseLoadsOnceAndWritesOutAFreshStore) {
  // Any number but zero reads as true, and the first use writes it back as 1. The stored Coins are
  // ignored because that field is marked for the network.
  KeyValueStore::SetInt("Options.Muted", 5);
  KeyValueStore::SetInt("Options.Coins", 7);
  EXPECT_TRUE(Options::Values().Muted);
  EXPECT_EQ(Options::Values().Coins, 0);

  KeyValueStore::Reload();
  EXPECT_EQ(KeyValueStore::GetInt("Options.Muted"), 1);
  EXPECT_EQ(KeyValueStore::GetInt("Options.SettingVersion"), 1);
  // The values are already loaded by now, so a later change in the store does not reach them.
  KeyValueStore::SetString("Options.Nickname", "too late");
  EXPECT_EQ(Options::Values().Nickname, "guest");
}

TEST(TimeExpiration, ExpiresOnceTheServerTimeHasPassedTheStoredSecond) {
  TestSystem system;
  // Text that is no date and a key that was never set both count as expired.
  KeyValueStore::SetString("garbled", "soon");
  EXPECT_TRUE(TimeExpiration::IsExpirationTime("garbled"));
  EXPECT_TRUE(TimeExpiration::IsExpirationTime("gift"));

  // 86400.5 + 3600 is 90000.5, stored without the half second as one hour into the second day. At
  // exactly 90000 the time has not passed yet; the next frame takes the clock beyond it.
  system->SyncServerTime(86400.5);
  TimeExpiration::SetExpirationTime("gift", 3600);
  EXPECT_EQ(KeyValueStore::GetString("gift"), "1970-01-02 01:00:00");
  system->SyncServerTime(90000);
  EXPECT_FALSE(TimeExpiration::IsExpirationTime("gift"));
  RunFrames();
  EXPECT_TRUE(TimeExpiration::IsExpirationTime("gift"));
}

}  // namespace
}  // namespace RQFrame
