/*
 * Checks that a singleton is made once under concurrent access, and how further objects and
 * disposal are handled.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <thread>

#include "foundation/objects/Singleton.h"
#include "support/LogCapture.h"

namespace RQFrame {

struct Only : Singleton<Only> {
  static inline std::atomic<int> Made = 0;
  // Numbers the objects in the order they are made, which shows whether a new one was created.
  int Number = ++Made;
};

namespace {

TEST(Singleton, IsMadeOnceWhenThreadsAskTogether) {
  std::latch ready(8);
  std::vector<std::jthread> threads;
  for (int started = 0; started < 8; ++started) {
    threads.emplace_back([&] {
      // Holds all eight threads until the last has arrived, so that their first requests compete.
      // The expected 1 needs this test to be the first user of the class in the process.
      ready.arrive_and_wait();
      EXPECT_EQ(Only::Instance()->Number, 1);
    });
  }
}

TEST(Singleton, ASecondObjectIsReportedAndAForgottenOneStaysUsable) {
  Testing::LogCapture log;
  const auto first = Only::Instance();
  const auto second = New<Only>();
  EXPECT_EQ(Only::Instance(), first);

  Only::DisposeInstance();
  // The second object took first + 1, so the one made after disposal is first + 2. The old one can
  // still be read through `first`.
  EXPECT_EQ(Only::Instance()->Number, first->Number + 2);
  EXPECT_THAT(log.Lines(), testing::ElementsAre("[Singleton] Error must be singleton: RQFrame.Only"));
}

}  // namespace
}  // namespace RQFrame
