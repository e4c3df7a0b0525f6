#pragma once

#include <string_view>

#include "base/objects/Delegate.h"
#include "ui/binding/ObservableMessage.h"

namespace RQFrame {

/// What a binder needs of a model: news of its changes, and its members by name. Main thread only.
class IObservableModel {
 public:
  using Observers = Multicast<void(const ObservableMessage&)>;

  virtual ~IObservableModel() = default;

  /// Subscribe with `+=` and unsubscribe with `-=`.
  virtual Observers& ObserverList() = 0;
  virtual void NotifyUpdate(std::string_view memberName, const Value& paramater) = 0;

  /// A public field's or property's value, or a public method's result.
  virtual Value GetValue(std::string_view memberName) = 0;
  /// The same, with an argument for a method that takes one.
  virtual Value GetValue(std::string_view memberName, const Value& paramater) = 0;
};

}  // namespace RQFrame
