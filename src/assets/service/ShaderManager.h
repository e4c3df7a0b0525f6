#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/services/ServiceBehaviour.h"

namespace Engine {
class Shader;
class ShaderVariantSet;
}  // namespace Engine

namespace RQFrame {

/// Keeps the shaders that a template lists in memory.
class ShaderList : public Component {
 public:
  std::vector<std::shared_ptr<Shader>> ShaderLst;
};

/// Makes the shared shaders available before any screen is shown: it registers, under its own class, only once the blur
/// shader has loaded. A failed load is repeated every two seconds.
class ShaderManager : public ServiceBehaviour, public IService {
 public:
  Steps BindService() override;

  // Load callbacks for the game. Both pass over null.

  /// Makes a copy of a template with a `ShaderList`, which then outlives every scene.
  void OnShaderSceneObjectLoadEnd(const std::shared_ptr<SceneObject>& original, const std::string& bundle_path);
  /// Keeps the set, and compiles all its variants now.
  void OnShaderVariantSetLoadEnd(const std::shared_ptr<ShaderVariantSet>& variants, const std::string& bundle_path);

 private:
  Handle<ShaderList> shader_list_;
  std::shared_ptr<ShaderVariantSet> variants_;
};

}  // namespace RQFrame
