#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "engine/app/Application.h"
#include "engine/input/OnScreenKeyboard.h"
#include "platform/java/AndroidPlayer.h"
#include "platform/java/JavaListener.h"
#include "platform/java/standins/JavaThread.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/systems/JavaSpy.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The library's classes are reached through their static getInstance, so the result is an object
// and not a class.
JavaObject LibraryObject(const std::string& name) {
  return JavaClass("com.tarnwick.proxylib." + name).Call<JavaObject>("getInstance");
}

class ShareListener : public JavaListener {
 public:
  ShareListener() : JavaListener("com.tarnwick.proxylib.facebook.FacebookListener") {
    // The handler captures this and runs on the Java side's thread, so its fields may be read once
    // the call has been delivered.
    Implement("shareCallback", [this](JavaArguments arguments) {
      Results.push_back(TextAt(arguments, 0));
      Thread = std::this_thread::get_id();
    });
  }

  std::vector<std::string> Results;
  std::thread::id Thread;
};

TEST(JavaBridge, ReachesObjectsAndFieldsByName) {
  const JavaObject rect = JavaClass("android.graphics.Rect").New();
  rect.Set("top", 30);
  rect.Set("bottom", 100);
  EXPECT_EQ(rect.Get<int32_t>("top"), 30);
  // Computed by the Java object from the two fields just set: 100 - 30 = 70.
  EXPECT_EQ(rect.Call<int32_t>("height"), 70);

  EXPECT_TRUE(AndroidPlayer::CurrentActivity());
  // An empty JavaObject stands for null, so the field is cleared and the activity then tests as
  // false.
  JavaClass(AndroidPlayer::kClassName).Set("currentActivity", JavaObject());
  EXPECT_FALSE(AndroidPlayer::CurrentActivity());
}

TEST(JavaBridge, WhatIsMissingOrMisusedIsAnErrorAndTheNextCallWorks) {
  const JavaObject rect = JavaClass("android.graphics.Rect").New();
  EXPECT_THAT([] { JavaClass("android.Nothing"); }, ThrowsMessage<JavaError>(HasSubstr("ClassNotFoundException")));
  EXPECT_THAT([&] { rect.Call("depth"); }, ThrowsMessage<JavaError>(HasSubstr("NoSuchMethodError")));
  EXPECT_THAT([&] { rect.Get<int32_t>("front"); }, ThrowsMessage<JavaError>(HasSubstr("NoSuchFieldError")));
  // A field is looked up by name and type together. The field is a 32-bit integer, so a 64-bit
  // value finds none of that name.
  EXPECT_THAT([&] { rect.Set("top", int64_t{1}); }, ThrowsMessage<JavaError>(HasSubstr("NoSuchFieldError")));
  EXPECT_THROW(rect.Set("top", "1"), JavaError);
  EXPECT_THROW(JavaClass(AndroidPlayer::kClassName).Set("currentActivity", 1), JavaError);
  EXPECT_THROW(rect.Call("height", 1), JavaError);
  EXPECT_THROW(JavaClass("android.os.StatFs").New(7), JavaError);
  EXPECT_THROW(JavaClass("android.os.StatFs").New("/no/such/folder"), JavaError);
  EXPECT_THROW(rect.Call<std::string>("height"), InvalidCastError);
  EXPECT_THROW(JavaObject().Call("height"), NullReferenceError);
  // An exception left pending by one of the failures above would spoil this call. The zeros also
  // show that no failed Set changed the field.
  EXPECT_EQ(rect.Call<int32_t>("height"), 0);
  EXPECT_EQ(rect.Get<int32_t>("top"), 0);

  Application::SetPlatform(RuntimePlatform::Editor);
  EXPECT_THROW(JavaClass("android.graphics.Rect"), NotSupportedError);
}

TEST(JavaBridge, AWorkerMayCallOnlyWhileAttached) {
  // The temporary thread is joined at the end of the statement, so its checks finish within the
  // test.
  std::jthread([] {
    EXPECT_THROW(AndroidPlayer::CurrentActivity(), InvalidOperationError);
    Java::Runtime().AttachThread();
    EXPECT_TRUE(AndroidPlayer::CurrentActivity());
    Java::Runtime().DetachThread();
    EXPECT_THROW(AndroidPlayer::CurrentActivity(), InvalidOperationError);
  });
}

TEST(JavaBridge, JavaKeepsAListenerAndCallsItOnItsOwnThread) {
  const Testing::EngineLogCapture log;
  const JavaObject social = LibraryObject("facebook.FacebookBridge");
  auto given = New<ShareListener>();
  const std::weak_ptr<ShareListener> kept = given;
  // The billing bridge expects another listener interface, so handing over this one must fail
  // without harming it for the next line.
  EXPECT_THROW(LibraryObject("iab.InAppBillingBridge").Call("setPurchaseListener", given), JavaError);
  social.Call("setFacebookListener", given);
  // From here on just the Java side keeps the listener alive, and the weak pointer shows whether
  // it does.
  given = nullptr;

  social.Call("login", JavaObject());  // answered with a method that this listener lacks
  social.Call("share", JavaObject(), "{}");
  // A null argument reaches the handler as an empty text, the second entry in Results.
  Testing::JavaSpy::Report("facebook.FacebookBridge", "shareCallback", {nullptr});

  ASSERT_FALSE(kept.expired());
  EXPECT_THAT(kept.lock()->Results, ElementsAre("failed", ""));
  EXPECT_NE(kept.lock()->Thread, std::this_thread::get_id());
  // The call to the unregistered loginCallback leaves one log message and does not stop the later
  // ones.
  EXPECT_THAT(log.Messages(), ElementsAre(HasSubstr("loginCallback")));
}

TEST(JavaStandIns, TellTheTruthAboutThisMachine) {
  setenv("LC_ALL", "de_AT.UTF-8", 1);
  setenv("TZ", "Asia/Tokyo", 1);
  const JavaObject activity = AndroidPlayer::CurrentActivity();
  const JavaObject utilities = LibraryObject("util.UtilsFunction");
  EXPECT_EQ(utilities.Call<std::string>("getSystemLanguage", activity), "de,AT");
  EXPECT_EQ(utilities.Call<std::string>("getTimeZone", activity), "Asia/Tokyo");

  OnScreenKeyboard::Area = {0.0f, 0.0f, 720.0f, 412.5f};
  // The height of 412.5 is cut to whole pixels, not rounded up.
  EXPECT_EQ(AndroidPlayer::CoveredHeight(activity), 412);

  const std::string folder = Testing::ScratchFolder();
  const auto free = static_cast<double>(std::filesystem::space(folder).available);
  const JavaObject storage = JavaClass("android.os.StatFs").New(folder);
  // Widened to 64 bits before the multiplication below. Ten million blocks of 4096 bytes, for
  // instance, make 40,960,000,000, far beyond 32 bits.
  const int64_t blocks = storage.Call<int32_t>("getAvailableBlocks");
  // This path does not exist, so the answer has to come from the nearest folder above it that
  // does.
  const int64_t size = LibraryObject("core.NativeTool").Call<int64_t>("getAvailableSize", folder + "/not/made/yet");
  // Other processes write meanwhile.
  EXPECT_NEAR(static_cast<double>(blocks * storage.Call<int32_t>("getBlockSize")), free, free / 10);
  EXPECT_NEAR(static_cast<double>(size), free, free / 10);
}

}  // namespace
}  // namespace Engine
