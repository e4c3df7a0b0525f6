/*
 * Parses JSON text after a scan that limits its nesting, and reads members and text forms from the
 * resulting tree.
 */
#include "base/values/JsonAccess.h"

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/text/NumberText.h"

namespace Engine {
namespace {

/// Counts the brackets outside quotes. Whether they match is the parser's business.
bool IsNestedTooDeeply(std::string_view text) {
  size_t depth = 0;
  bool is_quoted = false;
  for (size_t index = 0; index < text.size(); ++index) {
    const char letter = text[index];
    // Steps over the escaped character, so that \" does not end a quoted text.
    if (letter == '\\') ++index;
    if (letter == '"') is_quoted = !is_quoted;
    if (is_quoted) continue;
    if ((letter == '[' || letter == '{') && ++depth > kDeepestJsonNesting) return true;
    // A stray closing bracket must not wrap the unsigned depth below zero.
    if ((letter == ']' || letter == '}') && depth > 0) --depth;
  }
  return false;
}

}  // namespace

Json ParseJson(std::string_view text) {
  if (IsNestedTooDeeply(text)) throw FormatError("The JSON text is nested too deeply.");
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    // Callers then handle one error type and need not know the library's exceptions.
    throw FormatError(error.what());
  }
}

const Json* FindMember(const Json& object, const std::string& name) {
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

const Json& MemberOf(const Json& object, const std::string& name) {
  const Json* member = FindMember(object, name);
  // A member that is present but null passes, since `FindMember` still points to it.
  if (!member) throw KeyNotFoundError("The JSON value has no member \"" + name + "\".");
  return *member;
}

std::string JsonText(const Json& value) {
  // Taken out directly because `dump` would add quotes and escapes.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return NumberText(value.get<bool>());
  return value.is_null() ? "" : value.dump();
}

}  // namespace Engine
