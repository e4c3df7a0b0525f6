#pragma once

#include <cmath>
#include <vector>

#include "ui/binding/IObservableModel.h"

namespace RQFrame {

/// The base of the game's models. Each setter calls `Set`, which tells the observers of a change:
///
///     int Gold() const { return gold_; }
///     void SetGold(int gold) { Set(gold_, gold); }
///
///     RQ_CLASS(Purse, ObservableObject).With(ObjectRegistAttribute()).Property("Gold", &Purse::Gold, &Purse::SetGold);
///
/// With `ObjectRegistAttribute`, binders find the model by its class's name for as long as its maker holds it. An
/// exception from an observer ends the notification and goes to whoever made the change. Main thread only.
class ObservableObject : public Object, public IObservableModel {
 public:
  Observers& ObserverList() override { return observers_; }

  /// Sends a message, whether or not anything has changed.
  void NotifyUpdate(std::string_view memberName, const Value& paramater) override { Send(0, memberName, paramater); }
  void NotifyUpdate(int32_t id, const Value& paramater) { Send(id, {}, paramater); }
  virtual void NotifyProperty(std::string_view memberName, const Value& paramater) {
    NotifyUpdate(memberName, paramater);
  }

  /// See `ModelBinder`.
  Value GetValue(std::string_view memberName) override { return GetValue(memberName, nullptr); }
  Value GetValue(std::string_view memberName, const Value& paramater) override;
  /// Bindings go one way: this does nothing.
  void SetValue(std::string_view /*memberName*/, const Value& /*paramater*/) {}

  /// From now on the model sends nothing, and its reads by name give null.
  virtual void Dispose() { is_disposed_ = true; }

 protected:
  ObservableObject() = default;

  /// An override calls the base.
  void OnConstructed() override;

  /// Stores a value that differs from the held one, sends it, and gives true. Unless a name is given, the message is
  /// named after the caller: "Gold" from `SetGold`, and "Spend" from `Spend`.
  template <class T>
  bool Set(T& valueHolder, std::type_identity_t<T> value, std::string_view propName = NameFor(__builtin_FUNCTION())) {
    if (AreSame(valueHolder, value)) return false;
    valueHolder = std::move(value);
    NotifyUpdate(propName, Value::Of(valueHolder));
    return true;
  }

 private:
  static constexpr std::string_view NameFor(std::string_view function) {
    const bool is_setter =
        function.size() > 3 && function.starts_with("Set") && 'A' <= function[3] && function[3] <= 'Z';
    return is_setter ? function.substr(3) : function;
  }

  template <class T>
  static bool AreSame(const T& left, const T& right) {
    if constexpr (std::floating_point<T>) {
      if (std::isnan(left) && std::isnan(right)) return true;
    }
    return left == right;
  }

  void Send(int32_t id, std::string_view name, const Value& value);

  Observers observers_;
  std::vector<ObservableMessage*> under_way_;  // more than one while an observer changes the model
  bool is_disposed_ = false;
};

}  // namespace RQFrame
