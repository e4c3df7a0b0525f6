#pragma once

#include <memory>

#include "assets/caches/LRUCache.h"
#include "assets/pools/CommonPool.h"
#include "assets/pools/IPoolable.h"

namespace RQFrame {

/// Keeps a pool of copies for each template component (a "spawner"). Idle copies are inactive children of the manager.
/// Main thread only.
class SceneObjectPoolManager : public Component, public LRUCache<Handle<Component>>::ICacheHandler {
 public:
  using Resource = std::shared_ptr<IRefDisposable>;

  /// Added to every copy.
  class PooledObject : public Component {
   public:
    /// Null once the pool has destroyed the copy.
    Handle<SceneObjectPoolManager> manager;
    std::shared_ptr<EngineObjectPool<PooledObject>> pool;
    bool inPool = false;
    /// The copy of the spawner.
    Handle<Component> instance;

   protected:
    void OnDestroyed() override;
    void OnDiscarded() override { OnDestroyed(); }

   private:
    friend class SceneObjectPoolManager;

    bool is_returning_ = false;  // its release hooks are running
  };

  /// How many templates keep a pool; the least recently used lose theirs. 0 or less means no limit.
  int TemplateCacheCount = 0;
  /// Also calls the methods of `IPoolable`, by name, on every component of a copy's object that has registered them.
  bool sendMessage = false;

  /// An active copy of `spawner`. A template's first use makes its pool, which retains `res` for as long as it exists.
  template <std::derived_from<Component> T>
  Handle<T> GetObject(Handle<T> spawner, const Resource& res = nullptr) {
    return TakeFromPool(spawner, res).template As<T>();
  }
  /// Makes idle copies ahead of time.
  void AllocPool(Handle<Component> spawner, const Resource& res, int count);
  /// Takes back the copy that `go` is on, or destroys that when its pool has gone. `InvalidOperationError` for an
  /// object that this manager has not made.
  void ReleaseObject(Handle<Component> go);

  /// Destroys the idle copies and releases the resource. Copies that are out stay.
  void ClearPool(Handle<Component> spawner);
  void ClearAll();

  /// Returns the pooled copies at and below `go` to their pools, and destroys `go` unless it is one itself.
  static void DestroyPooledParent(Handle<SceneObject> go, bool immediate = false);

  void ReleaseItem(Handle<Component> spawner) override { ClearPool(spawner); }
  int MaxCount() const override { return TemplateCacheCount; }

 protected:
  void OnStarted() override;
  void OnDestroyed() override { ClearAll(); }
  void OnDiscarded() override { ClearAll(); }

 private:
  using Pool = EngineObjectPool<PooledObject>;

  std::shared_ptr<Pool> CheckPool(Handle<Component> spawner, const Resource& res);
  Handle<Component> TakeFromPool(Handle<Component> spawner, const Resource& res);
  Handle<PooledObject> MakeInstance(Handle<Component> spawner, std::shared_ptr<Pool> pool);
  void OnGet(const Handle<PooledObject>& pooled);
  void OnRelease(const Handle<PooledObject>& pooled);
  void DestroyIdle(const Handle<PooledObject>& pooled);
  void Notify(const PooledObject& pooled, void (IPoolable::*hook)(), std::string_view message) const;
  void PutAway(SceneObject& object) const;

  OrderedMap<Handle<Component>, std::shared_ptr<Pool>> pools_;
  LRUCache<Handle<Component>> cache_{*this};
};

}  // namespace RQFrame
