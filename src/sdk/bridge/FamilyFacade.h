#pragma once

#include <memory>

#include "base/ProcessWide.h"
#include "engine/app/Application.h"
#include "foundation/Vocabulary.h"

namespace gd {

/// A new implementation for the platform that the engine runs on; null but on Android and iOS.
template <class Interface, class OnAndroid, class OnIos>
std::unique_ptr<Interface> ForThisPlatform() {
  switch (Application::Platform()) {
    case RuntimePlatform::Android:
      return std::make_unique<OnAndroid>();
    case RuntimePlatform::IOS:
      return std::make_unique<OnIos>();
    default:
      return nullptr;
  }
}

/// The base of the facade of one family of native SDK calls. A facade forwards to the implementation of `Interface`
/// that it chose when it was made. The interface's own bodies do nothing and give the default answers: they serve where
/// there is no implementation, and an implementation overrides only what it has.
///
/// Main thread only, but for `getInstance`. Errors of the Java bridge reach the caller.
template <class Facade, class Interface>
class FamilyFacade {
 public:
  /// Made at the first call, or at the next one when that throws.
  static Facade* getInstance() { return &ProcessWide<Facade>(); }

 protected:
  explicit FamilyFacade(std::unique_ptr<Interface> api) : api_(std::move(api)) {}

  Interface* Implementation() const { return api_.get(); }
  Interface& Api() { return api_ ? *api_ : defaults_; }

 private:
  std::unique_ptr<Interface> api_;
  Interface defaults_;
};

/// Calls an operation on the single instance of its facade.
template <class Facade, class Operation>
auto CallFacade(Operation Facade::* operation, const auto&... arguments) {
  return (Facade::getInstance()->*operation)(arguments...);
}

}  // namespace gd
