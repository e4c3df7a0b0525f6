#pragma once

#include "widgets/effects/materials/EffectMaterialScript.h"

namespace RQFrame {

/// The two keywords that tell an effect shader whether it has one of its optional textures.
struct TextureKeywords {
  const char* On;
  const char* Off;

  std::string For(const std::shared_ptr<Texture>& texture) const { return IsAlive(texture) ? On : Off; }
  bool Contains(std::string_view keyword) const { return keyword == On || keyword == Off; }
};

inline constexpr TextureKeywords kMaskKeywords{"MASK_ON", "MASK_OFF"};
inline constexpr TextureKeywords kFlowKeywords{"_FLOW_ON", "_FLOW_OFF"};

/// The name of the material that has been prepared for an effect's values. Packaged files carry these names, so the
/// layout (see docs/formats.md) cannot change.
struct EffectMaterialKey {
  static std::string Of(const EffectMaterialScript& effect);
};

}  // namespace RQFrame
