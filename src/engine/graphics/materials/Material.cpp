/*
 * Keeps the values that a shader is drawn with in two maps by name, one for vectors and one for
 * textures. Floats and colours go through the vector map, and a vector that is not set falls back
 * to the default in the parsed shader. `Properties` and `SetProperties` turn the two maps into one
 * `ValueMap` and back. The default materials are made from the built-in shaders through
 * `SharedAsset`.
 */
#include "engine/graphics/materials/Material.h"

#include "engine/content/AssetKind.h"
#include "engine/graphics/SharedAsset.h"
#include "engine/graphics/materials/BuiltInShaders.h"

namespace Engine {
namespace {

template <class T>
const T* Lookup(const ByName<T>& values, std::string_view name) {
  const auto found = values.find(name);
  return found == values.end() ? nullptr : &found->second;
}

/// Values are set every frame, so a name that is known costs no text.
template <class T>
void Store(ByName<T>& values, std::string_view name, T value) {
  const auto found = values.find(name);
  if (found == values.end()) {
    values.emplace(name, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

// A colour becomes (r, g, b, a), and a single number is treated as a list of one. The list {0.5,
// 2} fills x and y; a fifth number, or an element that is no number, throws. `name` serves only
// the message.
Vector4 ToVector(const std::string& name, const Value& value) {
  if (const auto* vector = value.Peek<Vector4>()) return *vector;
  if (const auto* color = value.Peek<Color>()) return {color->r, color->g, color->b, color->a};

  const auto* list = value.Peek<ValueList>();
  Vector4 vector;
  for (int axis = 0; const Value& number : list ? *list : ValueList{value}) {
    if (axis == 4 || !number.IsNumber()) throw ArgumentError(name + " is neither a texture nor one to four numbers");
    vector[axis++] = static_cast<float>(number.ToDouble());
  }
  return vector;
}

}  // namespace

// `MainColor` and `MainTexture` are views of the "_Color" and "_MainTex" values that `Properties`
// already covers, and both are marked transient.
RQ_CLASS(Material, Asset)
    .Field("Shader", &Material::Shader)
    .Field("Keywords", &Material::Keywords)
    .Field("RenderQueue", &Material::RenderQueue)
    .Property("Properties", &Material::Properties, &Material::SetProperties)
    .Property("MainColor", &Material::MainColor, &Material::SetMainColor)
    .Transient()
    .Property("MainTexture", &Material::MainTexture, &Material::SetMainTexture)
    .Transient();

RQ_ENGINE_ASSET("Materials/UI", Material::DefaultUI);
RQ_ENGINE_ASSET("Materials/Text", Material::DefaultText);
RQ_ENGINE_ASSET("Materials/Sprite", Material::DefaultSprite);
RQ_ENGINE_ASSET("Materials/Lit", Material::DefaultLit);

Material::Material(std::shared_ptr<Engine::Shader> shader) : Shader(std::move(shader)) {
  // The parameter has been moved from by now, so the check has to read the member.
  if (!IsAlive(Shader)) throw ArgumentNullError("shader");
  SetName(Shader->Name());
}

std::shared_ptr<Material> Material::DefaultUI() {
  return SharedAsset("Default UI", [] { return New<Material>(BuiltInShaders::UI()); });
}

std::shared_ptr<Material> Material::DefaultText() {
  return SharedAsset("Default Text", [] { return New<Material>(BuiltInShaders::Text()); });
}

std::shared_ptr<Material> Material::DefaultSprite() {
  return SharedAsset("Default Sprite", [] { return New<Material>(BuiltInShaders::Sprite()); });
}

std::shared_ptr<Material> Material::DefaultLit() {
  return SharedAsset("Default Lit", [] { return New<Material>(BuiltInShaders::Lit()); });
}

// Made without the checking constructor, so a material that has no shader can be copied too. The
// maps are copied, but the textures in them are shared.
std::shared_ptr<Material> Material::Copy() const {
  auto copy = New<Material>();
  copy->SetName(Name());
  copy->Shader = Shader;
  copy->Keywords = Keywords;
  copy->RenderQueue = RenderQueue;
  copy->vectors_ = vectors_;
  copy->textures_ = textures_;
  return copy;
}

bool Material::HasProperty(std::string_view name) const { return Shader && Shader->Source().Properties.contains(name); }

std::string Material::GetTag(std::string_view name) const {
  const std::string* tag = Shader ? Lookup(Shader->Source().Tags, name) : nullptr;
  return tag ? *tag : "";
}

// With the sentinel -1 and a shader of queue 3000 this gives 3000; a `RenderQueue` of 2450 would
// win over it.
int Material::EffectiveRenderQueue() const {
  if (RenderQueue != kQueueOfShader) return RenderQueue;
  return Shader ? Shader->RenderQueue() : RenderQueues::kOpaque;
}

Vector4 Material::GetVector(std::string_view name) const {
  const Vector4* value = Lookup(vectors_, name);
  if (!value && Shader) value = Lookup(Shader->Source().Properties, name);
  return value ? *value : Vector4::Zero();
}

void Material::SetVector(std::string_view name, Vector4 value) { Store(vectors_, name, value); }

Color Material::GetColor(std::string_view name) const {
  const auto [r, g, b, a] = GetVector(name);
  return {r, g, b, a};
}

// Null both for a name never set and for one set to null; unlike `GetVector`, it does not ask the
// shader.
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const auto* texture = Lookup(textures_, name);
  return texture ? *texture : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  Store(textures_, name, std::move(texture));
}

ValueMap Material::Properties() const {
  ValueMap properties;
  for (const auto& [name, vector] : vectors_) properties[name] = vector;
  // Runs second, so a name that is in both maps comes out with its texture.
  for (const auto& [name, texture] : textures_) properties[name] = texture;
  return properties;
}

// Merges: names that `properties` lacks keep their values, and an error leaves the names before it
// set. Null goes to the textures.
void Material::SetProperties(const ValueMap& properties) {
  for (const auto& [name, value] : properties) {
    if (value.IsNull() || value.Is<Texture>()) {
      SetTexture(name, value.As<std::shared_ptr<Texture>>());
    } else {
      SetVector(name, ToVector(name, value));
    }
  }
}

}  // namespace Engine
