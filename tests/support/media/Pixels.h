#pragma once

#include "engine/graphics/drawing/Drawing.h"
#include "support/Near.h"

namespace Testing {

/// Makes the screen that small, which keeps drawing in software quick.
void UseScreen(int width, int height);

/// Draws the scene as it is now. When the variable RQ_SHOTS names a folder, the picture is also saved there under the
/// test's name, for a person to look at.
Engine::Picture DrawFrame();

/// `EXPECT_TRUE(Shows(DrawFrame(), 10, 20, Color::Red()))`, from the bottom left. The tolerance is in 0..1.
testing::AssertionResult Shows(const Engine::Picture& picture, int x, int y, Engine::Color color,
                               float tolerance = 0.02f);

/// How many pixels of an area have about that colour.
int CountPixels(const Engine::Picture& picture, Engine::Rect area, Engine::Color color, float tolerance = 0.1f);

}  // namespace Testing
