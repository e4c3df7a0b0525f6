#pragma once

#include "base/reflection/Type.h"
#include "ui/binding/IObservableModel.h"

namespace RQFrame {

/// Reads, writes and calls the public members of any object by name. A name that the object lacks is an error line on
/// the engine's console; a failed conversion, and whatever the member throws, goes to the caller. Main thread only.
class ModelBinder : public Object, public IObservableModel {
 public:
  /// `ArgumentNullError` for null.
  explicit ModelBinder(Value instance);

  Value GetValue(std::string_view memberName) override { return GetValue(memberName, nullptr); }
  /// The argument is converted to the method's first parameter. Anything but a method with parameters ignores it.
  Value GetValue(std::string_view memberName, const Value& paramater) override;

  /// Sets a field or property, or calls a method, with the argument converted to fit. A routine of a component is
  /// started on that component; anyone else's has no host, and does not run.
  void Command(std::string_view memberName, const Value& paramater = {});

  // The object's changes are not watched, so nothing is ever sent.

  Observers& ObserverList() override { return observers_; }
  void NotifyUpdate(std::string_view /*memberName*/, const Value& /*paramater*/) override {}
  void NotifyProperty(std::string_view /*memberName*/, const Value& /*paramater*/) {}

  /// Lets go of the object. Reads then give null, and commands do nothing.
  void Dispose() { instance_ = nullptr; }

 private:
  const Member* Find(std::string_view name) const;

  Value instance_;
  Observers observers_;
};

}  // namespace RQFrame
