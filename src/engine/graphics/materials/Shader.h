#pragma once

#include "engine/content/Asset.h"
#include "engine/graphics/materials/ShaderSource.h"

namespace Engine {

/// A GLSL file as an asset. The device compiles a pass when it is first drawn, once for each set of keywords; one that
/// does not compile is logged and drawn in magenta.
class Shader : public Asset {
 public:
  /// Throws `FormatError` as `ShaderSource::Parse` does.
  explicit Shader(std::string_view text);

  /// The loaded or built-in shader of that name; else null.
  static std::shared_ptr<Shader> Find(std::string_view name);

  /// The most detail that shaders may spend, which their code reads as `MAX_LOD`. Unlimited at first.
  static int GlobalMaximumLod();
  static void SetGlobalMaximumLod(int level);

  const std::string& Text() const { return text_; }
  const ShaderSource& Source() const { return source_; }
  int RenderQueue() const { return source_.Queue; }
  int PassCount() const { return static_cast<int>(source_.Passes.size()); }

  /// Compiles every pass now, and says whether all of them did.
  bool Compile(const std::vector<std::string>& keywords) const;
  bool IsSupported() const { return Compile({}); }

 protected:
  Shader() = default;

  void OnConstructed() override;
  void Read(std::string text);

 private:
  std::string text_;
  ShaderSource source_;
};

/// A JSON asset: the code of a shader of one pass, under another name and with other states.
class DerivedShader : public Shader {
 public:
  std::shared_ptr<Shader> Base;
  /// Each as it would follow `#pragma`. They overrule the base's, and one of them gives the name.
  std::vector<std::string> Pragmas;

 protected:
  void OnLoaded() override;
};

}  // namespace Engine
