/*
 * Turns a Value into a hash by the kind of its type. Simple kinds go straight to std::hash; lists
 * and records are first unpacked into values, each of which comes back through ValueHash, so
 * nesting recurses.
 */
#include "base/values/ValueHash.h"

#include <functional>

#include "base/reflection/Type.h"

namespace Engine {
namespace {

template <class T>
size_t HashOf(const T& value) {
  return std::hash<T>()(value);
}

size_t HashOfAll(const ValueList& values) {
  size_t hash = 0;
  // Order counts: for elements that hash to 1 and 2 the result is (0 * 31 + 1) * 31 + 2 = 33, and
  // reversed it is 63.
  for (const Value& value : values) hash = hash * 31 + ValueHash()(value);
  return hash;
}

size_t HashOfRecord(const Value& record) {
  ValueList fields;
  for (const Member* member : record.GetType()->StoredMembers()) fields.push_back(member->Get(record));
  return fields.empty() ? HashOf(record.ToString()) : HashOfAll(fields);
}

}  // namespace

size_t ValueHash::operator()(const Value& value) const {
  if (value.IsNull()) return 0;
  switch (value.GetType()->Kind()) {
    case TypeKind::Boolean:
    case TypeKind::Integer:
    case TypeKind::Enumeration:
      // An int32 5 and an int64 5 share a hash but stay unequal as keys.
      return HashOf(value.ToInt64());
    case TypeKind::Float:
      return HashOf(value.ToDouble());
    case TypeKind::Text:
      return HashOf(*value.Peek<std::string>());
    case TypeKind::List:
      return HashOfAll(value.GetType()->ToList(value));
    case TypeKind::Record:
      return HashOfRecord(value);
    case TypeKind::Class:
    case TypeKind::Interface:
      // An engine object's id stays the same when its memory has gone.
      return value.Is<Handle<EngineObject>>() ? HashOf(value.As<Handle<EngineObject>>()) : HashOf(value.AsObject());
    default:
      return 0;
  }
}

}  // namespace Engine
