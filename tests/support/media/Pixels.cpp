/*
 * Captures what the engine draws and compares its pixels with expected colours, within a
 * tolerance.
 */
#include "support/media/Pixels.h"

#include <cstdlib>

#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Format.h"
#include "engine/app/Screen.h"

namespace Testing {

using namespace Engine;

void UseScreen(int width, int height) { Screen::SetDisplay({.Width = width, .Height = height}); }

Picture DrawFrame() {
  Picture picture = Drawing::CaptureScreen();
  if (const char* folder = std::getenv("RQ_SHOTS")) {
    // Counts through the whole process, so that several frames of one test get different names.
    static int count = 0;
    const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path path =
        Format("{0}/{1}.{2}.{3}.png", folder, test.test_suite_name(), test.name(), ++count);
    // The name of a parameterized test contains slashes, so the parent can lie deeper than
    // `folder`.
    CreateFolder(path.parent_path());
    ReplaceFile(path, picture.EncodeToPng());
  }
  return picture;
}

testing::AssertionResult Shows(const Picture& picture, int x, int y, Color color, float tolerance) {
  return Near(picture.At(x, y).ToColor(), color, tolerance) << " at (" << x << ", " << y << ")";
}

int CountPixels(const Picture& picture, Rect area, Color color, float tolerance) {
  int count = 0;
  // The far edges are left out: x from 1 to 3 covers columns 1 and 2, and areas that share an edge
  // count no pixel twice.
  for (int y = RoundToInt(area.y); y < RoundToInt(area.YMax()); ++y) {
    for (int x = RoundToInt(area.x); x < RoundToInt(area.XMax()); ++x) {
      count += Gap(picture.At(x, y).ToColor(), color) <= tolerance;
    }
  }
  return count;
}

}  // namespace Testing
