/*
 * Plays the sample's `tour.input` script from start to finish and checks the pictures, stages and
 * sound that it brings up. The same tour runs twice: once with bundles fetched as they are needed,
 * and once after an incremental update that doubles the stake. Both go through `Play` and
 * `ExpectEverySight`, and the settlement line in the log tells which content was in use.
 */
#include <gmock/gmock.h>

#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Format.h"
#include "base/text/Text.h"
#include "foundation/files/RQUtil.h"
#include "support/game/SampleGame.h"
#include "support/media/Pixels.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::HasSubstr;

const Color kAmber = Color32{0xf2, 0xb4, 0x41, 255}.ToColor();
const Color kTeal = Color32{0x2b, 0xb3, 0xa0, 255}.ToColor();

class Tour : public testing::Test {
 protected:
  ClientRun Play(SampleGame::Options options = {}) {
    // Appended to the caller's options, so both tours fail on a logged error and share the longer
    // time limit.
    options.insert(options.end(), {"--fail-on-error", "--timeout", "300"});
    return game_.Play(ReadFileText(game_.Content() / "tour.input"), options);
  }

  /// The script's steps only wait for nodes: this checks what they showed.
  void ExpectEverySight(const ClientRun& run) const {
    EXPECT_TRUE(HasInOrder(run.Output, {"Pop-up PrivateProcyDialog", "Stage Sample.HomeStage", "Pop-up Dialog_Confirm",
                                        "Pop-up Ranking", "Stage Sample.DiceStage", "Stage Sample.HomeStage"}));
    EXPECT_THAT(run.ErrorOutput, HasSubstr("language:en,US")) << "the SDK's answer";
    EXPECT_TRUE(HasInOrder(run.Output, {"Stage Sample.HomeStage", "A sound reached the mix"})) << "the game's sound";

    // The same area is counted twice: on the home screen over 15'000 of its 21'000 pixels are
    // amber, and under the dialog none may keep the exact colour.
    const Rect play_button{517, 44, 300, 70};
    EXPECT_GT(CountPixels(game_.Shot("03-home"), play_button, kAmber), 15'000);
    EXPECT_EQ(CountPixels(game_.Shot("05-dialog"), play_button, kAmber), 0) << "it lies under the blur";
    EXPECT_GT(CountPixels(game_.Shot("07-ranking"), {470, 182, 200, 420}, kAmber), 100) << "the player's own row";
    const Picture tavern = game_.Shot("08-tavern");
    EXPECT_GT(CountPixels(tavern, {64, 225, 392, 372}, kTeal), 4'000) << "the tent on the poster";
    EXPECT_GT(CountPixels(tavern, {700, 170, 570, 74}, kAmber), 400) << "the last line's emoji";
  }

  bool HasFetched(const std::string& bundle) const {
    const std::string name = Concat("_", RQUtil::toRQCode(bundle), ".hone");
    // The code of the bundle's name ends the file name, so the search needs neither the folder nor
    // what stands before the underscore.
    return std::ranges::any_of(ListFiles(game_.Storage(), Depth::AllLevels),
                               [&](const std::string& path) { return path.ends_with(name); });
  }

  SampleGame game_;
};

TEST_F(Tour, WithBundlesOnDemand) {
  game_.Pack(game_.Serve());

  const ClientRun run = Play();
  ASSERT_TRUE(run.IsClean());
  ExpectEverySight(run);
  // The gift, the chosen card's stake of 100, and the cheat's faces.
  EXPECT_THAT(run.Log, HasSubstr("Settle 6 6 6 won:1000 gold:2150"));
  for (const char* bundle : {"sample/tavern.quab", "sample/table.quab", "dice/dice.quab", "audio/sample.quab"}) {
    EXPECT_TRUE(HasFetched(bundle)) << bundle;
  }
}

TEST_F(Tour, AfterAnIncrementalUpdate) {
  const std::string gateway = game_.Serve();
  game_.Pack(gateway);
  // The edit has to fall between the two packs, since the increment is made from their difference.
  const auto home = game_.Content() / "bundles/sample/home.quab/Home.template.json";
  ReplaceFile(home, Replace(ReadFileText(home), R"("Stake": 100)", R"("Stake": 200)"));
  game_.Pack(gateway, "1.0.1", {"--previous", game_.Output()});
  // Only the patch can now bring the new stake.
  ASSERT_TRUE(std::filesystem::remove(game_.Output() / "server/public/game/fernquill/version/1.0.1/full.zip"));
  // Without the full package and the single bundles, a patch that failed would leave the old
  // stake, and the last check would not find its line.
  DeleteFolder(game_.Output() / "server/public/game/fernquill/Roaming");

  const ClientRun run = Play({"--full-update"});
  ASSERT_TRUE(run.IsClean());
  ExpectEverySight(run);
  // The win is ten times the stake. Both tours agree on 1250 gold before the bet: 1250 - 100 +
  // 1000 = 2150 there, and 1250 - 200 + 2000 = 3050 here.
  EXPECT_THAT(run.Log, HasSubstr("Settle 6 6 6 won:2000 gold:3050"));
}

}  // namespace
}  // namespace RQFrame
