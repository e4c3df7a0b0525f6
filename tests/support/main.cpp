#include <gmock/gmock.h>

#include "engine/loop/Time.h"
#include "support/Folders.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Testing::ScratchFolder();
  Engine::Time::UseSteppedClock();
  return RUN_ALL_TESTS();
}
