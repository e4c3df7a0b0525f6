#pragma once

#include "engine/loop/Steps.h"
#include "foundation/services/Services.h"

namespace RQFrame {

class IServiceProvider {
 public:
  virtual ~IServiceProvider() = default;

  /// Null when nothing stands under that type here; `Services` is not asked.
  virtual IService* GetService(const Type& type) const = 0;

  /// Null too for something that is not a `T`.
  template <class T>
  T* GetService() const {
    return dynamic_cast<T*>(GetService(ClassOf<T>()));
  }
};

class IServiceContainer : public IServiceProvider {
 public:
  /// A second service under the same type is an `ArgumentError`, and the first stays.
  virtual void AddService(const Type& type, IService* service) = 0;

  /// `service` is `this`, a handle or a shared pointer.
  template <class T>
  void AddService(const auto& service) {
    AddService(ClassOf<T>(), service ? &*service : nullptr);
  }
};

/// One screen-filling state of the application, as the stage runner sees it.
class IStage : public IServiceContainer {
 public:
  /// `LoadStage` has run to its end.
  virtual bool Loaded() const = 0;

  virtual void Initialize() = 0;
  /// The stage has loaded, is visible and takes input.
  virtual void Enter() = 0;
  /// The next stage is about to load.
  virtual void Leave() = 0;
  /// Builds the stage, while it is invisible and deaf.
  virtual Steps LoadStage() = 0;
  virtual void setEventEnable(bool enable) = 0;
  /// Lets go of what the stage holds, ahead of its destruction.
  virtual void Release() = 0;

  /// The seconds, once the stage is shown, until the engine's unused assets are unloaded; negative for never.
  virtual float UnloadDelay() const = 0;
};

}  // namespace RQFrame
