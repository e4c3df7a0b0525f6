#include <gmock/gmock.h>

#include "support/Folders.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Testing::ScratchFolder();
  return RUN_ALL_TESTS();
}
