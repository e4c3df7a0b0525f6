/*
 * Opens scenes through the asset service and passes the engine's scene-loaded event on to the
 * handlers of `SceneLoadEndHandler`. `BindService` must run before `LoadScene`, which throws
 * without the service fetched there.
 */
#include "stage/runner/SceneLoader.h"

#include "assets/service/IAssetService.h"
#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "engine/EngineLog.h"
#include "engine/bundles/SceneLoading.h"

namespace RQFrame {

RQ_CLASS(SceneLoader, ServiceBehaviour, ISceneLoad).Property("Loading", &SceneLoader::Loading);

void SceneLoader::OnConstructed() {
  ServiceBehaviour::OnConstructed();
  SceneLoading::SceneLoaded() += Bind(this, &SceneLoader::OnSceneLoaded);
}

void SceneLoader::OnDestroyed() {
  // Undoes the subscription made in `OnConstructed`; left in place, the event would still call
  // into a destroyed loader.
  SceneLoading::SceneLoaded() -= Bind(this, &SceneLoader::OnSceneLoaded);
  ServiceBehaviour::OnDestroyed();
}

Steps SceneLoader::BindService() {
  assets_ = Services::GetAssetService();
  Services::AddService<ISceneLoad>(this);
  co_return;
}

void SceneLoader::LoadScene(const std::string& scene) {
  if (!assets_) throw InvalidOperationError("the scene loader has no asset service");
  assets_->loadLevel("scene/" + scene, scene);
}

// Before the asset service is bound this is false, not an error.
bool SceneLoader::Loading() const { return assets_ && assets_->Loading(); }

void SceneLoader::OnSceneLoaded(const std::shared_ptr<Scene>& scene, SceneMode mode) {
  EngineLog::Info(Format("[SceneLoader] OnSceneLoaded:{0} mode:{1}", scene->Name(), mode));
  SceneLoadEndHandler(*this, RQEventArgs());
}

}  // namespace RQFrame
