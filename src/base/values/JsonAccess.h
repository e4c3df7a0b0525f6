#pragma once

#include <string>
#include <string_view>

#include "base/values/Json.h"

// Reading JSON that came from outside, where any member may be missing or of another type.

namespace Engine {

/// Copying, printing and reading a tree all recurse, so the depth is bounded before there is a tree.
inline constexpr size_t kDeepestJsonNesting = 128;

/// Throws `FormatError` for text that is not JSON, or is nested deeper than that.
Json ParseJson(std::string_view text);

/// Null when `object` has no such member, or is no object.
const Json* FindMember(const Json& object, const std::string& name);
/// Throws `KeyNotFoundError` where `FindMember` gives null.
const Json& MemberOf(const Json& object, const std::string& name);

/// A value's text form: a text's characters, "True" or "False", the empty text for null, and otherwise its JSON.
std::string JsonText(const Json& value);

}  // namespace Engine
