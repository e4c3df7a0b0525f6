#include "base/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/text/Text.h"

namespace Engine {

std::string DottedName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return Replace(Replace(readable ? readable.get() : type.name(), "(anonymous namespace)::", ""), "::", ".");
}

std::string Describe(const std::exception& error) {
  const std::string name = DottedName(typeid(error));
  return name.substr(name.rfind('.') + 1) + ": " + error.what();
}

std::string CurrentErrorMessage() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace Engine
