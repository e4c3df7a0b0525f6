#include <gmock/gmock.h>

#include "engine/app/Screen.h"
#include "support/media/Pixels.h"
#include "support/systems/TestUI.h"
#include "ui/popups/PopLayout.h"

namespace RQFrame {
namespace {

using namespace Testing;

TEST(NotchedScreenTest, ALoadedPanelIsInsetAndItsTiledBackgroundReachesTheEdge) {
  const TestUI ui(Files{{"bundles/hall.quab/Hall.template.json", R"({"anchor": "fill", "children": {
    "Ground": {"anchor": "fill", "Image": {"Color": "#0000ff"}, "ScreenBgScaler": {}},
    "Bar": {"anchor": "fill-top", "size": [0, 40], "Image": {"Color": "#ff0000"}}}})"}});
  // At the canvases' own size a unit is a pixel. The inset is 720 / 1334 of the notch: 54.
  Screen::SetDisplay({.Width = 1334, .Height = 750, .InsetTop = 100});
  New<PopLayout>("hall.quab", "Hall", "", true, false)->show();
  ui.Settle();

  const Picture picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 600, 749, Color::Blue()));
  EXPECT_TRUE(Shows(picture, 600, 750 - 53, Color::Blue()));
  EXPECT_TRUE(Shows(picture, 600, 750 - 56, Color::Red()));
}

}  // namespace
}  // namespace RQFrame
