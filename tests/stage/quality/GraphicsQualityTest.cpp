/*
 * Checks how device facts become a performance tier and how the tier, or a saved choice, becomes
 * shader detail and screen resolution. The first tests feed facts, a device table and system names
 * to the assessment. The performer tests then start it on a tall mobile display and read back the
 * resolution some frames later, because a change does not apply at once. The last test checks
 * which content the chosen level hides.
 */
#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "engine/app/KeyValueStore.h"
#include "engine/graphics/drawing/Camera.h"
#include "engine/graphics/materials/Shader.h"
#include "stage/quality/GraphicsSetting.h"
#include "stage/quality/GraphicsSettingPerformer.h"
#include "support/Content.h"
#include "support/LogCapture.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;
using enum EDevicePower;
using testing::HasSubstr;

// The defaults are good enough for the highest tier, so a test has to name only the fact that is
// meant to limit the device.
void UseDevice(int megabytes, int texture_size = 16384, int render_targets = 8) {
  Device::Facts().SystemMemoryMegabytes = megabytes;
  Device::Facts().MaxTextureSize = texture_size;
  Device::Facts().RenderTargetCount = render_targets;
}

TEST(DeviceAssessmentTest, TheWeakestFactDecidesTheTier) {
  // The rows sit on the edges. Memory changes tier at 1700 and 2500. With enough memory, a texture
  // size of 16000 still gives the top tier, 8192 the middle and 2048 the low one; likewise 4, 3
  // and 1 render targets.
  const std::tuple<int, int, int, EDevicePower> cases[] = {
      {1699, 16384, 8, EDP_low},    {1700, 4096, 2, EDP_Middle}, {2499, 16384, 8, EDP_Middle},
      {2500, 16000, 4, EDP_High},   {3000, 8192, 8, EDP_Middle}, {3000, 2048, 8, EDP_low},
      {3000, 16384, 3, EDP_Middle}, {3000, 16384, 1, EDP_low},
  };
  for (const auto& [megabytes, texture_size, render_targets, tier] : cases) {
    UseDevice(megabytes, texture_size, render_targets);
    EXPECT_EQ(DeviceAssessment::CheckPerformancePower(), tier)
        << megabytes << " " << texture_size << " " << render_targets;
  }
}

TEST(DeviceAssessmentTest, TheTableSkipsBadLinesAndIsSearchedInOrder) {
  const LogCapture log;
  // A row is a name and a version joined by a bar, then a tab and a level. A third name part,
  // carriage returns and blank lines are accepted silently. A surplus column, a level that is no
  // number and a missing bar each cost the row and log a line, which leaves two rows.
  DeviceAssessment::SetDevicesInfoProvider(
      New<RQDevicesInfoProvider>("Acme|G7|unread\t2\r\n\r\na|b\t1\tmore\nc|d\thigh\nPlain\t1\nAcme|G\t1"));
  EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr("LoadStaticData parser error:a|b\t1\tmore"),
                                                HasSubstr("LoadStaticData parser level error:c|d\thigh"),
                                                HasSubstr("LoadStaticData parser nameAndVersion error:Plain\t1"),
                                                "DevicesInfoProvider.LoadStaticData devicesLst:2"));

  const auto tier_of = [](std::string_view name) {
    int32_t level = 0;
    // Turns a failed lookup into -1, so one comparison covers both results.
    return DeviceAssessment::TryGetPrePerformancePowerByName(name, level) ? level : -1;
  };
  // Passing null keeps the table that is already there, as the next lookups show.
  DeviceAssessment::SetDevicesInfoProvider(nullptr);
  // Name and version may stand anywhere in the text, in either order. Both rows fit "G72 by Acme",
  // and the earlier one wins with 2. "Acme G5" fits just the second, and "Acme" alone lacks a
  // version.
  EXPECT_EQ(tier_of("G72 by Acme"), 2);
  EXPECT_EQ(tier_of("Acme G5"), 1);
  EXPECT_EQ(tier_of("Acme"), -1);
  DeviceAssessment::SetDevicesInfoProvider(New<RQDevicesInfoProvider>(""));
  EXPECT_EQ(tier_of("Acme G5"), -1);
  EXPECT_EQ(log.Lines().size(), 4u);
}

TEST(DeviceAssessmentTest, ReadsTheFirstApiLevel) {
  // "API-x" has no number and is passed over, so 28 is the first level found. Without one, or with
  // a number too large for an int, the answer is -1.
  EXPECT_EQ(DeviceAssessment::GetApiLvl("Android OS 9 / API-x API-28 (API-30)"), 28);
  EXPECT_EQ(DeviceAssessment::GetApiLvl("iOS 17"), -1);
  EXPECT_EQ(DeviceAssessment::GetApiLvl("API-99999999999"), -1);
}

class GraphicsSettingPerformerTest : public testing::Test {
 protected:
  GraphicsSettingPerformerTest() {
    Screen::SetDisplay({.Width = 1080, .Height = 2400});
    // 2000 MB puts the device in the middle tier unless a test changes it.
    UseDevice(2000);
  }

  // A new resolution shows only after a frame has run, so a few are run before it is read.
  static Resolution SettledResolution() {
    RunFrames(3);
    return Screen::CurrentResolution();
  }

  TestSystem system_;
  std::shared_ptr<GraphicsSettingPerformer> performer_ = New<GraphicsSettingPerformer>();
};

TEST_F(GraphicsSettingPerformerTest, TheFirstRunFollowsTheTierAndSavesIt) {
  const auto camera = Spawn<Camera>();
  const LogCapture log;
  performer_->Init(nullptr);
  EXPECT_TRUE(log.Contains("设备信息 Astc4x4: True"));
  EXPECT_TRUE(log.Contains("设备信息 测评结果: EDP_Middle"));
  EXPECT_EQ(Shader::GlobalMaximumLod(), 500);

  // The size is still the old one right after Init. One frame later it is 0.9 of the display, 972
  // by 2160, and the camera is off for that frame before it comes back.
  EXPECT_EQ(Screen::Width(), 1080);
  RunFrames();
  EXPECT_EQ(Screen::CurrentResolution(), (Resolution{972, 2160}));
  EXPECT_FALSE(camera->Enabled());
  RunFrames();
  EXPECT_TRUE(camera->Enabled());

  performer_->SetResolution(false);
  EXPECT_EQ(SettledResolution(), (Resolution{972, 2160}));
  performer_->SetResolution(true);
  performer_->SetGraphicLevel(EDP_High);
  EXPECT_EQ(SettledResolution(), (Resolution{1080, 2400}));
  EXPECT_EQ(Shader::GlobalMaximumLod(), 800);
  EXPECT_EQ(KeyValueStore::GetInt("GraphicsSetting.Graphics"), 2);
  // The default of -1 tells a saved 0 from a key that was never written.
  EXPECT_EQ(KeyValueStore::GetInt("GraphicsSetting.RawResolution", -1), 0);
}

TEST_F(GraphicsSettingPerformerTest, LaterRunsFollowWhatWasSaved) {
  UseDevice(8000);
  // The saved level decides the shader detail, although the device itself rates EDP_High. The size
  // is again 0.9 of the display; the saved low scale of 0.5 would have given 540 by 1200.
  KeyValueStore::SetInt("GraphicsSetting.Graphics", 1);
  KeyValueStore::SetInt("GraphicsSetting.RawResolution", 0);
  KeyValueStore::SetFloat("GraphicsSetting.ResolutionScaleLow", 0.5f);
  performer_->Init(nullptr);
  EXPECT_EQ(performer_->DevicePower(), EDP_High);
  EXPECT_EQ(Shader::GlobalMaximumLod(), 300);
  EXPECT_EQ(SettledResolution(), (Resolution{972, 2160}));
}

TEST_F(GraphicsSettingPerformerTest, TheResolutionStaysBeforeInitOffMobileAndOnALowScreen) {
  // Before Init the request changes nothing. Neither does it on Linux, nor on a display that is
  // only 720 by 1280, although there the choice itself is still recorded.
  performer_->SetResolution(false);
  EXPECT_EQ(SettledResolution().Height, 2400);

  Application::SetPlatform(RuntimePlatform::Linux);
  performer_->Init(nullptr);
  performer_->setDesignContentScale();
  EXPECT_EQ(SettledResolution().Height, 2400);

  Application::SetPlatform(RuntimePlatform::Android);
  Screen::SetDisplay({.Width = 720, .Height = 1280});
  performer_->SetResolution(false);
  EXPECT_EQ(SettledResolution().Height, 1280);
  EXPECT_FALSE(performer_->RawResolution());
}

TEST(GraphicLevelBehaviourTest, HidesOnlyContentAboveThePerformersLevel) {
  const auto shows = [](int level) {
    return InstantiateJson(R"({"GraphicLevelBehaviour": {"glLevel": )" + std::to_string(level) + "}}")->ActiveSelf();
  };
  // The stored setting alone hides nothing: level 3 stays visible until a performer has been given
  // a level. With level 2 set, content of level 2 is still shown and 3 is not.
  GraphicsSetting::Values().Graphics = 1;
  EXPECT_TRUE(shows(3));
  New<GraphicsSettingPerformer>()->SetGraphicLevel(2);
  EXPECT_TRUE(shows(2));
  EXPECT_FALSE(shows(3));
}

}  // namespace
}  // namespace RQFrame
