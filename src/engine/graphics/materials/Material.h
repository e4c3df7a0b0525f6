#pragma once

#include "base/values/Value.h"
#include "engine/graphics/materials/Shader.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/math/Color.h"

namespace Engine {

/// A shader with values for its properties. A value can be set under any name, and stays when the shader changes; one
/// that is not set reads as the shader's default, or else as zero.
class Material : public Asset {
 public:
  static constexpr int kQueueOfShader = -1;

  std::shared_ptr<Engine::Shader> Shader;
  /// Each is defined as a macro for the shader's code.
  std::vector<std::string> Keywords;
  int RenderQueue = kQueueOfShader;

  Material() = default;
  /// Throws `ArgumentNullError` without a shader.
  explicit Material(std::shared_ptr<Engine::Shader> shader);

  /// Shared by everyone. Content names them "@engine/Materials/UI" and so on.
  static std::shared_ptr<Material> DefaultUI();
  static std::shared_ptr<Material> DefaultText();
  static std::shared_ptr<Material> DefaultSprite();
  static std::shared_ptr<Material> DefaultLit();

  /// A new material with the same name, shader and values.
  std::shared_ptr<Material> Copy() const;

  /// Whether the shader declares it.
  bool HasProperty(std::string_view name) const;
  /// The shader's tag; empty when it has none of that name.
  std::string GetTag(std::string_view name) const;
  /// `RenderQueue`, or the shader's where that is left open.
  int EffectiveRenderQueue() const;

  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value);
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  void SetFloat(std::string_view name, float value) { SetVector(name, {value}); }
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
  /// A shader sees a missing texture as white.
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

  Color MainColor() const { return GetColor("_Color"); }
  void SetMainColor(Color color) { SetColor("_Color", color); }
  std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

  /// All values that have been set. The setter takes numbers, lists of up to four, vectors, colours and textures, and
  /// throws `ArgumentError` for anything else.
  ValueMap Properties() const;
  void SetProperties(const ValueMap& properties);

 protected:
  void OnDestroyed() override { textures_.clear(); }

 private:
  ByName<Vector4> vectors_;
  ByName<std::shared_ptr<Texture>> textures_;
};

}  // namespace Engine
