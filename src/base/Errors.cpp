/*
 * Turns exceptions and type names into text for messages and logs.
 */
#include "base/Errors.h"

#include "base/text/Text.h"

namespace Engine {

std::string DottedName(const std::type_info& type) {
  // `RQFrame::(anonymous namespace)::Probe` becomes "RQFrame.Probe".
  return Replace(Replace(Demangle(type.name()), "(anonymous namespace)::", ""), "::", ".");
}

std::string Describe(const std::exception& error) {
  const std::string name = DottedName(typeid(error));
  // Without a dot, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept.
  return name.substr(name.rfind('.') + 1) + ": " + error.what();
}

std::string StackTraceOf(const std::exception& error) {
  const auto* own = dynamic_cast<const Error*>(&error);
  return (own ? own->Trace() : CallStack::Here()).ToString();
}

std::string CurrentErrorMessage() {
  try {
    // With no exception being handled, this would end the process.
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace Engine
