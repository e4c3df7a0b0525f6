/*
 * Puts the engine's shaders together from shared pieces of text, so that the tint and blending
 * rules are written once. Each function passes a recipe to `SharedAsset` under an "Engine/" name,
 * and `Find` leads from such a name to the assets registered under "Shaders/".
 */
#include "engine/graphics/materials/BuiltInShaders.h"

#include "engine/content/AssetKind.h"
#include "engine/graphics/SharedAsset.h"

namespace Engine {
namespace {

// Has to come before the pieces that read these uniforms, as GLSL wants declarations first.
constexpr char kTinted[] = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
#pragma default _Color 1 1 1 1
)";

// Without depth writes, a see-through surface does not hide what is drawn behind it later.
constexpr char kBlended[] = R"(
#pragma queue 3000
#pragma blend alpha
#pragma cull off
#pragma depth_write off
)";

constexpr char kPlain[] = R"(
vec4 Fragment() { return texture(_MainTex, v_uv) * v_color * _Color; }
)";

// Takes only the alpha from the texture, so the text's colour comes from the vertices and the tint
// alone.
constexpr char kGlyphs[] = R"(
vec4 Fragment() { return vec4(1.0, 1.0, 1.0, texture(_MainTex, v_uv).a) * v_color * _Color; }
)";

// The light direction points away from the light, hence the minus. Brightness runs from 0.55 on a
// side turned away to 1 facing the light, by default; a dot product of 0.5 gives 0.775. The
// highlight is compiled in only from a level of detail of 500.
constexpr char kLit[] = R"(
uniform vec3 _LightDirection;
uniform float _Ambient;
uniform float _Gloss;
#pragma default _LightDirection 0.3 -0.7 0.65
#pragma default _Ambient 0.55
#pragma default _Gloss 0.2

vec4 Fragment() {
  vec4 surface = texture(_MainTex, v_uv) * v_color * _Color;
  vec3 normal = normalize(v_normal);
  vec3 to_light = -normalize(_LightDirection);
  vec3 color = surface.rgb * mix(_Ambient, 1.0, max(dot(normal, to_light), 0.0));
#if MAX_LOD >= 500
  vec3 halfway = normalize(to_light + normalize(u_camera_position - v_world));
  color += _Gloss * pow(max(dot(normal, halfway), 0.0), 32.0);
#endif
  return vec4(color, surface.a);
}
)";

// Uses no texture and no property, so it can be drawn without a material.
constexpr char kMagenta[] = R"(
#pragma cull off
vec4 Fragment() { return vec4(1.0, 0.0, 1.0, 1.0); }
)";

std::shared_ptr<Shader> Assemble(std::initializer_list<const char*> pieces) {
  std::string text;
  for (const char* piece : pieces) text += piece;
  return New<Shader>(text);
}

}  // namespace

RQ_ENGINE_ASSET("Shaders/UI", BuiltInShaders::UI);
RQ_ENGINE_ASSET("Shaders/Text", BuiltInShaders::Text);
RQ_ENGINE_ASSET("Shaders/Sprite", BuiltInShaders::Sprite);
RQ_ENGINE_ASSET("Shaders/Unlit", BuiltInShaders::Unlit);
RQ_ENGINE_ASSET("Shaders/Lit", BuiltInShaders::Lit);

std::shared_ptr<Shader> BuiltInShaders::UI() {
  return SharedAsset("Engine/UI", [] { return Assemble({kTinted, kBlended, kPlain}); });
}

std::shared_ptr<Shader> BuiltInShaders::Text() {
  return SharedAsset("Engine/Text", [] { return Assemble({kTinted, kBlended, kGlyphs}); });
}

std::shared_ptr<Shader> BuiltInShaders::Sprite() {
  return SharedAsset("Engine/Sprite", [] { return Assemble({kTinted, kBlended, kPlain}); });
}

// Leaves out the blending piece, so the pass keeps the defaults for blending, faces and depth.
std::shared_ptr<Shader> BuiltInShaders::Unlit() {
  return SharedAsset("Engine/Unlit", [] { return Assemble({kTinted, kPlain}); });
}

std::shared_ptr<Shader> BuiltInShaders::Lit() {
  return SharedAsset("Engine/Lit", [] { return Assemble({kTinted, kLit}); });
}

std::shared_ptr<Shader> BuiltInShaders::Error() {
  return SharedAsset("Engine/Error", [] { return Assemble({kMagenta}); });
}

std::shared_ptr<Shader> BuiltInShaders::Find(std::string_view name) {
  constexpr std::string_view kPrefix = "Engine/";
  if (!name.starts_with(kPrefix)) return nullptr;
  // "Engine/Lit" is looked up as "Shaders/Lit".
  return Cast<Shader>(EngineAssets::Find("Shaders/" + std::string(name.substr(kPrefix.size()))));
}

}  // namespace Engine
