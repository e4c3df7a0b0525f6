/*
 * Routes a Java call by method name to the handler that a subclass registered.
 */
#include "platform/java/JavaListener.h"

#include "base/text/Format.h"

namespace Engine {

void JavaListener::Invoke(std::string_view method, JavaArguments arguments) const {
  const auto found = handlers_.find(method);
  if (found == handlers_.end())
    throw JavaError(Concat("java.lang.AbstractMethodError: ", interface_name_, ".", method));
  found->second(arguments);
}

void JavaListener::Implement(std::string method, Handler handler) {
  // A second handler for a name replaces the first. Nothing locks the map, so registration must be
  // over before Java gets the listener.
  handlers_.insert_or_assign(std::move(method), std::move(handler));
}

std::string JavaListener::TextAt(JavaArguments arguments, size_t index) {
  return index < arguments.size() ? arguments[index].ToString() : std::string();
}

}  // namespace Engine
