#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "base/objects/Object.h"

namespace Engine {

/// What handles look at in place of the object. Records outlive their objects and are reused; ids never are.
///
/// Atomic, though relaxed: a worker may drop the last reference to an asset while the main thread tests a handle.
struct LifeRecord {
  std::atomic<uint64_t> LiveId = 0;     ///< the object's id until it is destroyed
  std::atomic<uint64_t> PresentId = 0;  ///< the object's id until its memory goes

  uint64_t Live() const { return LiveId.load(std::memory_order_relaxed); }
  uint64_t Present() const { return PresentId.load(std::memory_order_relaxed); }
  void Set(uint64_t live, uint64_t present) {
    LiveId.store(live, std::memory_order_relaxed);
    PresentId.store(present, std::memory_order_relaxed);
  }
};

/// The base of scene objects, components and assets: named objects that can be destroyed while others still refer to
/// them. Main thread only.
class EngineObject : public Object {
 public:
  EngineObject();
  EngineObject(const EngineObject&) = delete;
  EngineObject& operator=(const EngineObject&) = delete;
  ~EngineObject() override;

  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  /// Above 0, and never given to another object.
  uint64_t InstanceId() const { return life_->Present(); }
  bool IsDestroyed() const { return life_->Live() == 0; }

  /// Destroys the object inside the call; a second call does nothing. `Destroy` waits for the end of the frame.
  virtual void DestroyNow() { MarkDestroyed(); }

  /// "Name (Full.Class.Name)".
  std::string ToString() const override;

  /// The bytes that the object's data take. Assets with pixels, vertices or samples count those.
  virtual int64_t MemorySize() const { return 0; }

  /// How many engine objects are in memory, destroyed ones included.
  static size_t Count();

 protected:
  void MarkDestroyed() { life_->LiveId.store(0, std::memory_order_relaxed); }

 private:
  friend class HandleBase;

  LifeRecord* life_;
  std::string name_;
};

/// Whether an engine object is neither null nor destroyed. A handle answers the same by itself.
inline bool IsAlive(const EngineObject* object) { return object && !object->IsDestroyed(); }

template <std::derived_from<EngineObject> T>
bool IsAlive(const std::shared_ptr<T>& object) {
  return IsAlive(object.get());
}

}  // namespace Engine
