/*
 * Sets process-wide paths in the scratch folder, no URL opener and a stepped clock before any test
 * runs, so all tests share them.
 */
#include <gmock/gmock.h>

#include "engine/app/Application.h"
#include "engine/loop/Time.h"
#include "support/Folders.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const auto& scratch = Testing::ScratchFolder();
  Engine::Application::SetPaths(Engine::StoragePaths::From(scratch / "package", scratch / "storage"));
  Engine::Application::SetUrlOpener(nullptr);
  Engine::Time::UseSteppedClock();
  return RUN_ALL_TESTS();
}
