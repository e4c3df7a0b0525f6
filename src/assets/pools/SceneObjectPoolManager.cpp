/*
 * Recycles copies of template components so that scripts need not instantiate and destroy them
 * each time. CheckPool finds or makes the pool for a spawner and marks it as recently used; a
 * template that falls out of the cache comes back through ReleaseItem to ClearPool. A copy's
 * PooledObject links it to its manager and pool and tells whether it is idle, and ReleaseObject
 * relies on those fields. Taking a copy activates it before its hooks run, while returning runs
 * the hooks before deactivating it. The entries of pools_ and cache_ have to be dropped together.
 */
#include "assets/pools/SceneObjectPoolManager.h"

#include "base/ScopeExit.h"
#include "base/reflection/Register.h"
#include "engine/content/Instantiate.h"
#include "foundation/config/Build.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

using PooledObject = SceneObjectPoolManager::PooledObject;

constexpr char kLogTag[] = "[SceneObjectPoolManager] ";

// The pieces are joined only in Dev and Test builds, but callers still evaluate their arguments,
// TextOfTemplate included, in other modes.
void DebugInfo(const auto&... pieces) {
  if (Build::mode == Build::BuildMode::Dev || Build::mode == Build::BuildMode::Test) {
    Log::InfoToFile(Concat(kLogTag, pieces...));
  }
}

std::string TextOfTemplate(Handle<Component> spawner) {
  return spawner ? Concat(spawner->ToString(), " id:", spawner->GetSceneObject().Id()) : "null";
}

/// `SendMessage` for an inactive object, which the engine would pass over.
void SendToInactive(SceneObject& object, std::string_view method, const Value& argument) {
  // Iterates over a copy of the list, since a called method may add or remove components.
  for (const auto& component : std::vector(object.Components())) {
    const Member* member = component->GetClass().FindMember(method);
    if (!member || member->Kind() != MemberKind::Method) continue;
    // A method registered without parameters gets an empty span; otherwise it gets the one
    // argument.
    Guarded([&] { member->Call(component, std::span(&argument, member->Parameters().empty() ? 0 : 1)); });
  }
}

}  // namespace

RQ_CLASS(SceneObjectPoolManager, Component)
    .Field("TemplateCacheCount", &SceneObjectPoolManager::TemplateCacheCount)
    .Field("sendMessage", &SceneObjectPoolManager::sendMessage);
RQ_CLASS(PooledObject, Component).Field("inPool", &PooledObject::inPool).Transient();

void PooledObject::OnDestroyed() {
  // DestroyIdle clears both fields before it destroys a copy, so this warns only about an idle
  // copy that something else destroyed.
  if (inPool && manager) Log::Warning(Concat(kLogTag, "PooledObject被异常销毁:", Name()));
}

void SceneObjectPoolManager::OnStarted() {
  DebugInfo("Start ", Name(), " id:", InstanceId(), " TemplateCacheCount:", TemplateCacheCount);
}

Handle<Component> SceneObjectPoolManager::TakeFromPool(Handle<Component> spawner, const Resource& res) {
  return CheckPool(spawner, res)->Get()->instance;
}

void SceneObjectPoolManager::AllocPool(Handle<Component> spawner, const Resource& res, int count) {
  CheckPool(spawner, res)->Alloc(count);
}

void SceneObjectPoolManager::ReleaseObject(Handle<Component> go) {
  // A null go ends in the same error as an object without a PooledObject.
  const auto pooled = go ? go->GetComponent<PooledObject>() : nullptr;
  if (!pooled || pooled->manager != this) throw InvalidOperationError("game object is not a PooledObject");
  // The pool itself compares only with the top of its stack. After releasing A and then B, a
  // second release of A would pass there, but inPool stops it here. The other flag stops a release
  // hook from releasing its own copy again.
  if (pooled->inPool || pooled->is_returning_) return EngineLog::Error(Pool::kReleasedTwice);

  // This reference keeps the pool alive if a hook destroys the copy or clears the pool during the
  // release.
  const auto pool = pooled->pool;
  pool->IsDisposed() ? Destroy(pooled->GetSceneObject()) : pool->Release(pooled);
}

void SceneObjectPoolManager::ClearPool(Handle<Component> spawner) {
  DebugInfo("ClearPool ", TextOfTemplate(spawner));
  cache_.Remove(spawner);
  if (!pools_.contains(spawner)) return;

  DebugInfo("ClearPool.Dispose ", TextOfTemplate(spawner));
  // The pool leaves the map before it is disposed, so a request for this spawner made meanwhile
  // gets a fresh pool. The local reference keeps the old one alive until then.
  const auto pool = pools_.at(spawner);
  pools_.erase(spawner);
  pool->Dispose();
}

void SceneObjectPoolManager::ClearAll() {
  cache_.Clear();
  for (const auto& [spawner, pool] : std::exchange(pools_, {})) pool->Dispose();
}

void SceneObjectPoolManager::DestroyPooledParent(Handle<SceneObject> go, bool immediate) {
  if (!go) return Log::InfoToFile(Concat(kLogTag, "SceneObjectPoolManager go is null"));

  // Read before the loop, because releasing a copy can change its PooledObject.
  const auto own = go->GetComponent<PooledObject>();
  const bool is_pooled = own && own->manager;
  // Nested copies go back first: that moves them under their managers, so destroying go afterwards
  // does not take them along. The fields are tested again for each one, since hooks of an earlier
  // release may have destroyed or returned it.
  for (const auto& pooled : go->GetComponentsInChildren<PooledObject>(Inactive::Include)) {
    if (pooled && pooled->manager && !pooled->inPool && !pooled->is_returning_) pooled->manager->ReleaseObject(pooled);
  }
  if (!is_pooled) immediate ? Engine::DestroyNow(go) : Destroy(go);
}

std::shared_ptr<SceneObjectPoolManager::Pool> SceneObjectPoolManager::CheckPool(Handle<Component> spawner,
                                                                                const Resource& res) {
  if (spawner.IsNull()) throw ArgumentNullError("spawner");
  if (!pools_.contains(spawner)) {
    DebugInfo("Create Pool ", TextOfTemplate(spawner));
    // Looks the pool up when a copy is made. Capturing its shared pointer instead would make the
    // pool own itself through its maker.
    const auto make = Bind(this, [this, spawner](Pool&) { return MakeInstance(spawner, pools_.at(spawner)); });
    // Only the res of the call that makes the pool is retained; later calls for the same spawner
    // have theirs ignored.
    pools_[spawner] = std::make_shared<Pool>(res, make, Bind(this, &SceneObjectPoolManager::OnGet),
                                             Bind(this, &SceneObjectPoolManager::OnRelease),
                                             Bind(this, &SceneObjectPoolManager::DestroyIdle));
  }
  // Copied before Touch, which may drop another pool from the map. With a limit of 2 and A and B
  // in use, touching C gives up A.
  auto pool = pools_.at(spawner);
  cache_.Touch(spawner);
  return pool;
}

Handle<PooledObject> SceneObjectPoolManager::MakeInstance(Handle<Component> spawner, std::shared_ptr<Pool> pool) {
  const Handle<Component> instance = Instantiate(spawner);
  SceneObject& object = *instance->GetSceneObject();
  PutAway(object);

  // A spawner that is itself a pooled copy brings one along.
  auto pooled = object.GetComponent<PooledObject>();
  if (!pooled) pooled = object.AddComponent<PooledObject>();
  pooled->manager = this;
  pooled->pool = std::move(pool);
  pooled->instance = instance;
  // Get clears this again through OnGet; copies made by Alloc stay idle.
  pooled->inPool = true;

  // The interface reaches only the copied component itself, while messages reach the whole object.
  // A component that also registers the method hears of it twice.
  if (const auto poolable = instance.As<IPoolable>()) poolable->OnPooledAlloc(spawner);
  if (sendMessage) SendToInactive(object, "OnPooledAlloc", spawner);
  return pooled;
}

void SceneObjectPoolManager::OnGet(const Handle<PooledObject>& pooled) {
  // Cleared before activation, so that code run by it can already release the copy.
  pooled->inPool = false;
  pooled->GetSceneObject()->SetActive(true);
  Notify(*pooled, &IPoolable::OnPooledGet, "OnPooledGet");
}

// The hooks run while the copy is still active and in its place, as SendMessage passes over
// inactive objects. If one throws, the copy is not stacked and can be released again.
void SceneObjectPoolManager::OnRelease(const Handle<PooledObject>& pooled) {
  pooled->is_returning_ = true;
  const ScopeExit finish([&] { pooled->is_returning_ = false; });
  Notify(*pooled, &IPoolable::OnPooledRelease, "OnPooledRelease");
  // A hook may have destroyed the copy. The pool still stacks the dead handle, and Get drops it
  // later.
  if (!pooled) return;
  PutAway(*pooled->GetSceneObject());
  pooled->inPool = true;
}

void SceneObjectPoolManager::DestroyIdle(const Handle<PooledObject>& pooled) {
  if (!pooled) return;
  Log::Error(pooled->manager == this, "");
  pooled->manager = nullptr;
  pooled->inPool = false;
  Destroy(pooled->GetSceneObject());
}

void SceneObjectPoolManager::Notify(const PooledObject& pooled, void (IPoolable::*hook)(),
                                    std::string_view message) const {
  if (const auto poolable = pooled.instance.As<IPoolable>()) (*poolable.*hook)();
  if (sendMessage) pooled.GetSceneObject()->SendMessage(message);
}

void SceneObjectPoolManager::PutAway(SceneObject& object) const {
  object.SetActive(false);
  object.GetTransform()->SetParent(GetTransform(), Placement::KeepLocal);
}

}  // namespace RQFrame
