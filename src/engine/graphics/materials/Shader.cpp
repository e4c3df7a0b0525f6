/*
 * Turns GLSL text into a shader asset and keeps a process-wide list of the shaders made, which
 * `Find` searches by name before the built-in ones. Both ways of loading, a `.glsl` file and a
 * derived shader, end in `Read`, and compiling is left to the device.
 */
#include "engine/graphics/materials/Shader.h"

#include <limits>

#include "base/ProcessWide.h"
#include "engine/content/AssetKind.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/materials/BuiltInShaders.h"

namespace Engine {
namespace {

struct Shaders {
  std::vector<Handle<Shader>> Loaded;
  int MaximumLod = std::numeric_limits<int>::max();
};

AssetList ReadShader(const AssetSource& source) { return {New<Shader>(AsText(source.Data))}; }

}  // namespace

RQ_CLASS(Shader, Asset).Property("RenderQueue", &Shader::RenderQueue).Property("PassCount", &Shader::PassCount);
RQ_CLASS(DerivedShader, Shader).Field("Base", &DerivedShader::Base).Field("Pragmas", &DerivedShader::Pragmas);
RQ_ASSET_KIND(ReadShader, ".glsl");

Shader::Shader(std::string_view text) { Read(std::string(text)); }

void Shader::Read(std::string text) {
  // Parsing comes first: it needs the text before the move, and if it throws, the shader keeps its
  // old text, source and name.
  source_ = ShaderSource::Parse(text);
  text_ = std::move(text);
  SetName(source_.Name);
}

void Shader::OnConstructed() {
  auto& loaded = ProcessWide<Shaders>().Loaded;
  std::erase_if(loaded, [](const auto& shader) { return !shader; });
  loaded.emplace_back(this);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  for (const auto& shader : ProcessWide<Shaders>().Loaded) {
    if (shader && shader->Name() == name) return Shared(shader.Get());
  }
  return BuiltInShaders::Find(name);
}

int Shader::GlobalMaximumLod() { return ProcessWide<Shaders>().MaximumLod; }

void Shader::SetGlobalMaximumLod(int level) { ProcessWide<Shaders>().MaximumLod = level; }

bool Shader::Compile(const std::vector<std::string>& keywords) const {
  return !IsDestroyed() && GlDevice::Get().Compile(*this, keywords);
}

void DerivedShader::OnLoaded() {
  if (!Base) throw FormatError("a derived shader needs a base");
  std::string text = Base->Text();
  for (const std::string& pragma : Pragmas) text += "\n#pragma " + pragma;
  Read(std::move(text));
}

}  // namespace Engine
