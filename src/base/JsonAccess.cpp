/*
 * Wraps the JSON library so that parse failures and missing members surface as the engine's own
 * errors.
 */
#include "base/JsonAccess.h"

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/text/NumberText.h"

namespace Engine {

Json ParseJson(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw FormatError(error.what());
  }
}

const Json* FindMember(const Json& object, const std::string& name) {
  const auto found = object.find(name);
  // The pointer leads into `object` itself, so it must not outlive it. A value that is not an
  // object has no members and gives null.
  return found == object.end() ? nullptr : &*found;
}

const Json& MemberOf(const Json& object, const std::string& name) {
  const Json* member = FindMember(object, name);
  if (!member) throw KeyNotFoundError("The JSON value has no member \"" + name + "\".");
  return *member;
}

std::string JsonText(const Json& value) {
  // Strings come out without quotes or escapes; numbers, arrays and objects come out as JSON.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return NumberText(value.get<bool>());
  return value.is_null() ? "" : value.dump();
}

}  // namespace Engine
