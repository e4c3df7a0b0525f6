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

  const ShaderSource& Source() const { return source_; }
  int RenderQueue() const { return source_.Queue; }
  int PassCount() const { return static_cast<int>(source_.Passes.size()); }

  /// Compiles every pass now, and says whether all of them did.
  bool Compile(const std::vector<std::string>& keywords) const;
  bool IsSupported() const { return Compile({}); }

 protected:
  void OnConstructed() override;

 private:
  ShaderSource source_;
};

}  // namespace Engine
