#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/objects/Object.h"
#include "foundation/objects/RefDisposable.h"
#include "foundation/objects/WeakReference.h"

namespace RQFrame {

/// The base of the framework's objects that are not scene components. Made by `New<T>()`; live until `Dispose`, and
/// readable after it. Main thread only.
class RQObject : public Object, public IRefDisposable {
 public:
  RQObject();
  RQObject(const RQObject&) = delete;
  RQObject& operator=(const RQObject&) = delete;

  /// Counts up from 1 through the process.
  int64_t Id() const { return id_; }
  bool IsDisposed() const { return is_disposed_; }

  /// Only marks the object. An override ends by calling this, and may be reached twice.
  void Dispose() override { is_disposed_ = true; }

  /// "LoadedAsset[Id:12 LoginPanel Ref:1]", or "LoadedAsset[Id:12 false]" once disposed.
  std::string ToString() const override;

  /// How many objects have been made so far.
  static int64_t InstanceCount();

  /// A report for hunting leaks: `AliveCount`, then the newest 99 of the `TrackedObjects` that are still in memory.
  /// The framework fills in neither; whoever is hunting does.
  static std::string ToStructString();
  static std::vector<WeakReference<RQObject>>& TrackedObjects();
  static inline int64_t AliveCount = 0;

 private:
  int64_t id_;
  bool is_disposed_ = false;
};

/// An `RQObject` that enters the registry of command providers when its class carries `ObjectRegistAttribute`.
class RQRegistObject : public RQObject {
 protected:
  void OnConstructed() override;
};

}  // namespace RQFrame
