/*
 * Checks when the splash closes and how its loading animation appears. A request to close is kept
 * until a minimum time has passed, and a later request replaces the callback of an earlier one.
 * The state is static, so it can be asked after the splash object has gone.
 */
#include <gmock/gmock.h>

#include "support/Content.h"
#include "support/Frames.h"
#include "support/media/Pixels.h"
#include "ui/splash/SplashBehaviour.h"

namespace Splash {
namespace {

using namespace Engine;
using namespace Testing;

/// The sample's splash, after its first frame.
Handle<SceneObject> ShowSplash() {
  const auto splash = Instantiate(LoadContent<SceneObject>("@builtin/Splash/Splash"));
  RunFrames();
  return splash;
}

TEST(SplashBehaviour, AnEarlyRequestWaitsForTheMinimumTimeAndTheLastCallbackRunsOnce) {
  const auto splash = ShowSplash();
  EXPECT_FALSE(splash->GetComponent<AudioSource>()->Enabled());
  std::string called;
  SplashBehaviour::RequestDispose([&] { called += "first"; });
  SplashBehaviour::RequestDispose([&] { called += "second"; });
  // The splash must outlast the change of scene, as its minimum time is not over.
  Scene::Open("Next", SceneMode::Replace);

  RunSeconds(0.5);
  EXPECT_TRUE(splash);
  EXPECT_FALSE(SplashBehaviour::IsDisposed());

  RunFrames();
  EXPECT_FALSE(splash);
  EXPECT_TRUE(SplashBehaviour::IsDisposed());
  // Closing again must not run the callback a second time.
  SplashBehaviour::Dispose();
  EXPECT_EQ(called, "second");
}

TEST(SplashBehaviour, ClosesWithoutATaggedObject) {
  bool called = false;
  SplashBehaviour::RequestDispose([&] { called = true; });
  // With no splash object on screen, Dispose still has to run the waiting callback.
  SplashBehaviour::Dispose();
  EXPECT_TRUE(called);
  EXPECT_TRUE(SplashBehaviour::IsDisposed());
}

TEST(SplashBehaviour, TheLoadingAnimationFadesInAfterAWhile) {
  UseScreen(667, 375);
  // The animation starts inactive, so the search has to include inactive children.
  const auto loading = ShowSplash()->GetComponentInChildren<SkeletonGraphic>(Inactive::Include);
  RunSeconds(1.5 - kFrameSeconds);
  EXPECT_FALSE(loading->IsActiveAndEnabled());

  RunFrames();
  EXPECT_TRUE(loading->IsActiveAndEnabled());
  EXPECT_EQ(loading->AnimationOn(0), "animation");
  EXPECT_EQ(loading->GetColor().a, 0.0f);

  RunFrames();  // in which the fade begins
  // Half the fade in 0.15 seconds means 0.3 for all of it. The next 0.2 overshoot the end, and
  // alpha must stop at 1.
  RunFrames(1, 0.15);
  EXPECT_NEAR(loading->GetColor().a, 0.5f, 0.001f);
  RunFrames(1, 0.2);
  EXPECT_EQ(loading->GetColor(), Color::White());
  EXPECT_GT(CountPixels(DrawFrame(), {300, 70, 66, 50}, Color32{0x2b, 0xb3, 0xa0, 255}.ToColor()), 100);
}

}  // namespace
}  // namespace Splash
