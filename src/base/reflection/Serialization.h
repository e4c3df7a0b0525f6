#pragma once

#include "base/containers/Bytes.h"
#include "base/values/Value.h"

namespace Engine {

enum class SerialForm { Binary, Xml };

/// Writes a value with all that it refers to: numbers, texts, enumerations, lists, `ValueMap`s, and the stored members
/// of registered records and plain objects. An object that is met twice is written once, so sharing and cycles survive.
/// Callbacks are left out. Engine objects and unregistered types throw `NotSupportedError`.
Bytes Serialize(const Value& value, SerialForm form);

/// Reads such bytes as an `expected`. Where no type is known for a list, it comes back as a `ValueList`. Members that a
/// class no longer has are passed over. Throws `FormatError` for other bytes.
Value Deserialize(ByteView bytes, SerialForm form, const Type& expected = TypeOf<Value>());

}  // namespace Engine
