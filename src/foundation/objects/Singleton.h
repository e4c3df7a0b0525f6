#pragma once

#include <memory>
#include <mutex>

#include "base/ProcessWide.h"
#include "base/objects/Object.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// What all singletons share.
class SingletonBase : public Object {
 protected:
  static void ReportSecondInstance(const Type& type);
};

/// The base of a class `T` with one process-wide instance, made on first use with its public default constructor.
/// Any thread may ask for the instance; its members are not guarded by this.
template <class T>
class Singleton : public SingletonBase {
 public:
  static std::shared_ptr<T> Instance() {
    Slot& slot = ProcessWide<Slot>();
    const std::scoped_lock lock(slot.Mutex);
    if (!slot.Instance) slot.Instance = New<T>();
    return slot.Instance;
  }

  /// Forgets the instance, so that the next `Instance` makes another. Whoever holds the old one can go on using it.
  static void DisposeInstance() {
    std::shared_ptr<T> forgotten;
    Slot& slot = ProcessWide<Slot>();
    const std::scoped_lock lock(slot.Mutex);
    forgotten.swap(slot.Instance);
  }

 protected:
  /// A second object is reported, and works as an ordinary one.
  Singleton() {
    if (HasInstance()) ReportSecondInstance(ClassOf<T>());
  }

 private:
  struct Slot {
    std::recursive_mutex Mutex;
    std::shared_ptr<T> Instance;
  };

  static bool HasInstance() {
    Slot& slot = ProcessWide<Slot>();
    const std::scoped_lock lock(slot.Mutex);
    return slot.Instance != nullptr;
  }
};

}  // namespace RQFrame
