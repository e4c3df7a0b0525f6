#pragma once

#include <string>

#include "base/values/Value.h"

namespace Engine {

enum class JsonLayout { Compact, Indented };

/// A value as JSON text. A `ValueMap` becomes an object, and so do the stored members of a registered record or object,
/// both in their order; an enumeration becomes its number, and an unregistered type its text.
///
/// Throws `FormatError` for text that is not UTF-8, and for a value that contains itself.
std::string WriteJson(const Value& value, JsonLayout layout = JsonLayout::Compact);

}  // namespace Engine
