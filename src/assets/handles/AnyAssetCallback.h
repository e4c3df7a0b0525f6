#pragma once

#include <any>
#include <memory>
#include <string>

#include "foundation/objects/AssetLoadCallback.h"

namespace RQFrame {

/// An `AssetLoadCallback` of any asset type, or null. It is as equal to another as the callbacks inside are.
///
/// It converts what it is given to its own type: a template to one of its components, and a component to its template
/// or to another component of that. Any other mismatch is an `InvalidCastError`, and the callback is not called.
class AnyAssetCallback {
 public:
  AnyAssetCallback() = default;

  template <class T>
  AnyAssetCallback(AssetLoadCallback<T> callback) {
    if (!callback) return;
    callback_ = std::move(callback);
    call_ = [](const std::any& held, const std::shared_ptr<EngineObject>& asset, const std::string& bundle_path) {
      Unwrap<T>(held)(Cast<T>(Convert(asset, ClassOf<T>())), bundle_path);
    };
    equal_ = [](const std::any& left, const std::any& right) { return Unwrap<T>(left) == Unwrap<T>(right); };
  }

  explicit operator bool() const { return callback_.has_value(); }

  /// Null does nothing.
  void operator()(const std::shared_ptr<EngineObject>& asset, const std::string& bundle_path) const {
    if (*this) call_(callback_, asset, bundle_path);
  }

  bool operator==(const AnyAssetCallback& other) const {
    return callback_.type() == other.callback_.type() && (!*this || equal_(callback_, other.callback_));
  }

 private:
  static std::shared_ptr<EngineObject> Convert(const std::shared_ptr<EngineObject>& asset, const Type& wanted);

  template <class T>
  static const AssetLoadCallback<T>& Unwrap(const std::any& held) {
    return std::any_cast<const AssetLoadCallback<T>&>(held);
  }

  std::any callback_;
  void (*call_)(const std::any&, const std::shared_ptr<EngineObject>&, const std::string&) = nullptr;
  bool (*equal_)(const std::any&, const std::any&) = nullptr;
};

}  // namespace RQFrame
