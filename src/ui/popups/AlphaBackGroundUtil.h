#pragma once

#include <string_view>

#include "engine/ui/graphics/Image.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

class PopLayout;

/// The translucent mask behind a pop-up's content. Main thread only.
struct AlphaBackGroundUtil {
  /// A child of the container with this name may carry the mask's image in the container's place.
  static constexpr std::string_view ms_alpha_bg_name = "Pop_AlphaBg";

  /// Gives the container an image of `GetAlphaColor` that fills the screen.
  static void CreateAlphaMask(const PopLayout& popLayout, int popCount);
  /// Black with the pop-up's `AlphaMask`. With the new mask method the configuration's colour, unless `AlphaMask` is 0.
  static Color GetAlphaColor(const PopLayout& popLayout);

  /// Null when the pop-up has no mask.
  static Handle<Image> GetAlphaBG(const PopLayout& popLayout);
  static void ShowAlphaBG(const PopLayout& popLayout);
  static void HideAlphaBG(const PopLayout& popLayout);

  /// An animated pop-up begins to close. Its mask stays as it is until the pop-up has gone, and keeps presses out.
  static void AlphaMaskDisposeAct(const PopLayout&) {}
};

}  // namespace RQFrame
