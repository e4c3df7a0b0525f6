#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/java/JavaRuntime.h"

namespace Engine {

/// An object of ours that implements a Java interface. A subclass names its methods in its constructor.
///
/// Java shares the ownership of a listener that it is given, so the giver may forget it. Java calls it on any thread,
/// possibly inside the very call that hands it over.
class JavaListener : public Object {
 public:
  const std::string& InterfaceName() const { return interface_name_; }

  /// For the runtime. `JavaError` for a method that the listener lacks.
  void Invoke(std::string_view method, JavaArguments arguments) const;

 protected:
  using Handler = std::function<void(JavaArguments)>;

  explicit JavaListener(std::string interface_name) : interface_name_(std::move(interface_name)) {}

  void Implement(std::string method, Handler handler);

  /// The text at `index`; empty for null, and past the end.
  static std::string TextAt(JavaArguments arguments, size_t index);

 private:
  std::string interface_name_;
  std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace Engine
