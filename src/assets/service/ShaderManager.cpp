/*
 * Holds back the shader service until its blur shader is in memory. `BindService` asks for the
 * bundle's assets, looks at the blur handle once a frame, and adds the service to `Services` after
 * the loop; the blur shader's load callback reports failure through a shared flag. The two
 * `OnShader` callbacks work apart from that.
 */
#include "assets/service/ShaderManager.h"

#include "assets/service/IAssetService.h"
#include "base/reflection/Register.h"
#include "engine/content/Instantiate.h"
#include "engine/graphics/materials/ShaderVariantSet.h"

namespace RQFrame {
namespace {

constexpr char kShaderBundle[] = "shaders.quab";
constexpr char kBlurShader[] = "RQMobileBlur";
constexpr char kAdditiveMask[] = "Additive Mask";
constexpr float kRetrySeconds = 2.0f;

}  // namespace

RQ_CLASS(ShaderList, Component).Field("ShaderLst", &ShaderList::ShaderLst);
RQ_CLASS(ShaderManager, ServiceBehaviour);

Steps ShaderManager::BindService() {
  IAssetService* assets = Services::GetAssetService();
  if (!assets) throw InvalidOperationError("the shader service needs the asset service");

  // On the heap and shared, because a callback may come after this routine has ended.
  const auto has_failed = std::make_shared<bool>(false);
  const AssetLoadCallback<Shader> note_result = [has_failed](const auto& shader, const auto&) {
    *has_failed = !shader;
  };

  assets->LoadResBundle(kShaderBundle);
  const auto blur = assets->LoadAsset(kShaderBundle, kBlurShader, note_result);
  // An unretained handle could be disposed by `UnloadUnusedLoadedAsset`.
  ExtendRefCount::Retain(blur);  // for good
  LoadObjectAssetToBehaviour(kShaderBundle, kAdditiveMask);

  while (!blur->IsLoaded()) {
    // Cleared before the wait, so one failure causes one new request, and a failure of that
    // request sets it again.
    if (std::exchange(*has_failed, false)) {
      co_yield WaitForSeconds(kRetrySeconds);
      assets->LoadAsset(kShaderBundle, kBlurShader, note_result);
      assets->LoadAsset<EngineObject>(kShaderBundle, kAdditiveMask);
    }
    co_yield nullptr;
  }
  Services::AddService<ShaderManager>(this);
  co_yield ServiceBehaviour::BindService();
}

void ShaderManager::OnShaderSceneObjectLoadEnd(const std::shared_ptr<SceneObject>& original, const std::string&) {
  if (!IsAlive(original)) return;
  const Handle<SceneObject> instance = Instantiate(original);
  Scene::KeepAcrossLoads(instance);
  shader_list_ = instance->GetComponent<ShaderList>();
}

void ShaderManager::OnShaderVariantSetLoadEnd(const std::shared_ptr<ShaderVariantSet>& variants, const std::string&) {
  if (!IsAlive(variants)) return;
  variants_ = variants;
  variants_->WarmUp();
}

}  // namespace RQFrame
