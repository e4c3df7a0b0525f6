/*
 * Loads pictures from a loopback server into image views and checks what is shown, which callbacks
 * answer and what is logged. One address answers at once, one is held until the test releases it,
 * and one is not served at all, so each test decides the order in which downloads end. Callbacks
 * append a name and a result to a shared list, which makes a surplus or a lost answer visible.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "download/images/DownloadService.h"
#include "support/Content.h"
#include "support/LogCapture.h"
#include "support/media/Gestures.h"
#include "support/media/Images.h"
#include "support/media/Pixels.h"
#include "support/network/LoopbackServer.h"
#include "support/systems/TestSystem.h"
#include "widgets/controls/NetImageView.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class NetImageViewTest : public testing::Test {
 protected:
  NetImageViewTest() {
    UseScreen(120, 120);
    server_.Serve("/red", {.Body = SolidPng(Color::Red())});
    server_.Serve("/slow", {.Body = SolidPng(Color::Blue()), .Held = true});
  }

  Handle<NetImageView> Build(std::string_view json = R"({"NetImageView": {},
      "children": {"Image": {"Image": {"Sprite": "@ui/common.quab/circle"}}}})") {
    return InstantiateJson(json, canvas_)->GetComponent<NetImageView>();
  }

  NetImageView::LoadedCallback Note(std::string name) {
    // The name is copied into the callback, but the list is reached through the fixture, so a
    // callback must not run after the fixture is gone.
    return [=, this](Handle<NetImageView>, bool success) { answers_.push_back(name + (success ? " ok" : " failed")); };
  }

  void AwaitLoaded(Handle<NetImageView> view) {
    // A failed assertion leaves just this helper, and the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return view->IsLoaded(); }, 0.001));
  }

  void LetSlowArrive() {
    server_.Release();
    const auto downloader = service_->GetDownloader(DownloadCacheInfo::Temp_Cache());
    // Waiting until the picture is in the cache proves that the download has ended. Without this,
    // a test that expects no callback could pass merely because it looked too early.
    ASSERT_TRUE(RunUntil([&] { return downloader->Contains(server_.Url("/slow")); }, 0.001));
  }

  // Members are built in this order and destroyed in reverse: the system must exist before the
  // service is added to it, and the server goes before both.
  TestSystem system_;
  Handle<DownloadService> service_ = system_.AddService<DownloadService>();
  LoopbackServer server_;
  Handle<Transform> canvas_ = MakeCanvas();
  std::vector<std::string> answers_;
};

TEST_F(NetImageViewTest, ShowsThePictureAndGoesBackToItsDefaultWhenALoadFails) {
  const auto view = Build();
  view->Load(server_.Url("/red"), true, true, false, Note("red"));
  EXPECT_FALSE(view->ImageGo->ActiveSelf());
  AwaitLoaded(view);
  EXPECT_TRUE(Shows(DrawFrame(), 12, 12, Color::Red()));

  const LogCapture log;
  view->Load(server_.Url("/missing"), true, DownloadCacheInfo::Friend_Cache(), false, false, Note("missing"), true);
  // A failed load also ends with IsLoaded true, so the same wait serves for both outcomes.
  AwaitLoaded(view);
  EXPECT_THAT(answers_, ElementsAre("red ok", "missing failed"));
  EXPECT_EQ(view->ImageGo->GetComponent<Image>()->GetSprite()->Name(), "circle");
  EXPECT_EQ(log.Count("图片下载失败："), 1);
  EXPECT_EQ(log.Count("failed to download net image: " + server_.Url("/missing")), 1);
}

TEST_F(NetImageViewTest, OnlyTheLastOfTwoLoadsIsShownAndReported) {
  const auto view = Build();
  view->Load(server_.Url("/slow"), true, false, false, Note("slow"));
  // The first picture is still held by the server, so the second load overtakes it. The late
  // arrival must neither call back nor paint over the red.
  view->Load(server_.Url("/red"), true, false, false, Note("red"));
  AwaitLoaded(view);
  LetSlowArrive();
  EXPECT_THAT(answers_, ElementsAre("red ok"));
  EXPECT_TRUE(Shows(DrawFrame(), 60, 60, Color::Red()));
}

TEST_F(NetImageViewTest, NoAnswerReachesAViewDestroyedInMidDownload) {
  const LogCapture log;
  // Both views exist before the first round. The second is inactive and has no image child, so
  // teardown is tried in that state too.
  for (const auto view : {Build(), Build(R"({"active": false, "NetImageView": {}})")}) {
    view->Load(server_.Url("/slow"), true, false, false, Note("first"));
    view->Load(server_.Url("/slow"), true, false, false, Note("second"));
    // Two loads of the same address leave one request waiting, and so does the second round.
    ASSERT_TRUE(RunUntil([&] { return server_.Waiting() == 1; }, 0.001));
    Destroy(view->GetSceneObject());
  }
  // Gives the destructions time to take effect before the picture arrives.
  RunFrames();
  LetSlowArrive();
  EXPECT_THAT(answers_, IsEmpty());
  EXPECT_FALSE(log.Contains("[ImageDownloader]"));
}

TEST_F(NetImageViewTest, ARetryFromTheCallbackKeepsItsOwnCallbackAlsoWithoutAnImage) {
  const auto view = Build(R"({"NetImageView": {}})");
  view->Load(server_.Url("/missing"), true, false, false, [&](Handle<NetImageView> failed, bool success) {
    Note("first")(failed, success);
    // Loading again from inside the callback must not be undone when the first load finishes its
    // own work, or the retry would lose its callback.
    failed->Load(server_.Url("/slow"), true, false, false, Note("retry"));
  });
  // The answer list is watched instead of IsLoaded, because the retry has already made that false
  // again.
  ASSERT_TRUE(RunUntil([&] { return !answers_.empty(); }, 0.001));
  EXPECT_FALSE(view->IsLoaded());
  LetSlowArrive();
  EXPECT_THAT(answers_, ElementsAre("first failed", "retry ok"));
  EXPECT_TRUE(view->IsLoaded());
}

}  // namespace
}  // namespace RQFrame
