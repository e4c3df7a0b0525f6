#include "base/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string DottedName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  ReplaceAll(name, "(anonymous namespace)::", "");
  ReplaceAll(name, "::", ".");
  return name;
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
