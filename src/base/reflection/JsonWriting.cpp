#include "base/reflection/JsonWriting.h"

#include <nlohmann/json.hpp>

#include "base/reflection/Type.h"
#include "base/text/NumberText.h"
#include "base/values/Json.h"

namespace Engine {
namespace {

constexpr int kDeepest = 64;

Json JsonOf(const Value& value, int depth);

Json ArrayOf(const ValueList& elements, int depth) {
  Json array = Json::array();
  for (const Value& element : elements) array.push_back(JsonOf(element, depth + 1));
  return array;
}

Json ObjectOf(const Value& value, int depth) {
  Json object = Json::object();
  if (const auto* map = value.Peek<ValueMap>()) {
    for (const auto& [key, item] : *map) object[key] = JsonOf(item, depth + 1);
    return object;
  }
  if (!value.GetType()->DeclaringModule()) return value.ToString();
  for (const Member* member : value.GetType()->StoredMembers()) {
    object[member->Name()] = JsonOf(member->Get(value), depth + 1);
  }
  return object;
}

Json JsonOf(const Value& value, int depth) {
  if (depth > kDeepest) throw FormatError("the value is nested too deeply for JSON");
  if (value.IsNull()) return nullptr;
  switch (value.GetType()->Kind()) {
    case TypeKind::Boolean:
      return value.As<bool>();
    case TypeKind::Integer:
    case TypeKind::Enumeration:
      return value.Is<uint64_t>() ? Json(value.As<uint64_t>()) : Json(value.ToInt64());
    case TypeKind::Float:
      // By way of its text, so that 0.1f does not become 0.10000000149.
      return TryParse<double>(value.ToString()).value_or(value.ToDouble());
    case TypeKind::Text:
      return value.As<std::string>();
    case TypeKind::List:
      return ArrayOf(value.GetType()->ToList(value), depth);
    default:
      return ObjectOf(value, depth);
  }
}

}  // namespace

std::string WriteJson(const Value& value, JsonLayout layout) {
  try {
    return JsonOf(value, 0).dump(layout == JsonLayout::Indented ? 2 : -1);
  } catch (const Json::exception& error) {
    throw FormatError(error.what());
  }
}

}  // namespace Engine
