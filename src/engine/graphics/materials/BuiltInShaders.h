#pragma once

#include "engine/graphics/materials/Shader.h"

namespace Engine {

/// The shaders that need no content. Each multiplies "_MainTex", "_Color" and the vertex colour. Content names them
/// "@engine/Shaders/UI" and so on, and `Shader::Find` knows them as "Engine/UI".
struct BuiltInShaders {
  /// Blended, and seen from both sides.
  static std::shared_ptr<Shader> UI();
  /// As `UI`, but takes only the alpha of its texture.
  static std::shared_ptr<Shader> Text();
  static std::shared_ptr<Shader> Sprite();
  /// Opaque.
  static std::shared_ptr<Shader> Unlit();
  /// Opaque, under one light from "_LightDirection", with a highlight of strength "_Gloss" where detail allows.
  static std::shared_ptr<Shader> Lit();
  /// Takes the place of a shader that is missing or does not compile.
  static std::shared_ptr<Shader> Error();

  /// Null for a name that is not one of theirs.
  static std::shared_ptr<Shader> Find(std::string_view name);
};

}  // namespace Engine
