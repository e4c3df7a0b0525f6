/*
 * Checks two bridges to the device: the height of the on-screen keyboard, and calls into Java that
 * attach the calling thread for as long as they last.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/input/OnScreenKeyboard.h"
#include "foundation/system/Native.h"
#include "platform/java/JavaRuntime.h"
#include "support/LogCapture.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

bool IsAttached() { return Java::Runtime().IsThreadAttached(); }

TEST(Native, TheKeyboardsHeightIsZeroWithoutAndroid) {
  const Testing::LogCapture log;
  // The same area gives 300 at first and 0 once the platform is iOS, where the call logs an error
  // instead.
  OnScreenKeyboard::Area.height = 300;
  EXPECT_EQ(Native::GetKeyboardHeight(), 300);
  Application::SetPlatform(RuntimePlatform::IOS);
  EXPECT_EQ(Native::GetKeyboardHeight(), 0);
  EXPECT_EQ(log.Count("Error:"), 1);
}

// The inner call finds the thread attached and must leave it so, because the outer one is still
// running. Only the outer call detaches, and it does so even when a JavaError leaves it.
TEST(Native, AWorkerStaysAttachedUntilItsOutermostCallEnds) {
  const Testing::TestSystem system;
  std::jthread([] {
    const auto nestAndFail = [] {
      EXPECT_TRUE(Native::JNICall(IsAttached));
      EXPECT_TRUE(IsAttached());
      throw JavaError("failed");
    };
    EXPECT_THROW(Native::JNICall(nestAndFail), JavaError);
    EXPECT_FALSE(IsAttached());
  }).join();

  Native::JNICall([] {});
  EXPECT_TRUE(IsAttached()) << "the main thread is never detached";
}

}  // namespace
}  // namespace RQFrame
