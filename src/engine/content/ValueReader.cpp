/*
 * Converts JSON into reflected values, guided by the wanted type. Read dispatches on the type's
 * kind, and lists, maps, records and objects come back to it for their parts. At puts each step in
 * front of a fault on its way up, until Attempt adds the file and logs, drops or rethrows it by
 * the rules. Fill sets the members of an existing object, one attempt each. Templates and assets
 * that end up in handles collect in the weakly held list, which the caller must take and keep.
 */
#include "engine/content/ValueReader.h"

#include <nlohmann/json.hpp>

#include "base/crypto/Encodings.h"
#include "base/reflection/Module.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "engine/EngineLog.h"
#include "engine/content/AssetKind.h"
#include "engine/content/ContentJson.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// A class of its own lets Attempt pass over unknown classes and still report other faults.
RQ_DECLARE_ERROR(UnknownClassError, FormatError);

constexpr const char* kClassKey = "class";

[[noreturn]] void ThrowUnexpected(const Json& json, const std::string& expected) {
  // Arrays and objects are named by kind only, since their full text could be long; other values
  // are quoted as they stand.
  const std::string found = json.is_structured() ? std::string("an ") + json.type_name() : json.dump();
  throw FormatError("expected " + expected + ", not " + found);
}

/// Runs `read`, and puts the step in front of what it has to complain about.
auto At(const std::string& step, const auto& read) {
  try {
    return read();
  } catch (const UnknownClassError& error) {
    throw UnknownClassError(step + ": " + error.what());
  } catch (const std::exception& error) {
    throw FormatError(step + ": " + error.what());
  }
}

const std::string& TextIn(const Json& json, const std::string& expected) {
  if (!json.is_string()) ThrowUnexpected(json, expected);
  return json.get_ref<const std::string&>();
}

Value ReadText(const Json& json) {
  const std::string& text = TextIn(json, "text");
  if (ContentReference::Parse(text)) throw FormatError("text that begins with \"@\" is written with \"@@\"");
  // One "@" is taken off, so "@@home" is read as "@home".
  return text.starts_with('@') ? text.substr(1) : text;
}

Value ReadInteger(const Json& json, const Type& type) {
  if (!json.is_number_integer()) ThrowUnexpected(json, "a whole number");
  const Value number = type.FromInteger(json.get<int64_t>());
  // The round trip catches lost digits: 300 in an unsigned byte comes back as 44. The signs catch
  // what 64 bits hide: -1 in an unsigned 64-bit type comes back as -1, but its double is positive.
  if (number.ToInt64() != json.get<int64_t>() || (number.ToDouble() < 0) != (json.get<double>() < 0)) {
    throw FormatError(json.dump() + " does not fit " + type.Name());
  }
  return number;
}

template <class T>
Value ReadReal(const Json& json) {
  // JSON has no number for infinity, so it is written as text.
  if (json == "Infinity") return std::numeric_limits<T>::infinity();
  if (json == "-Infinity") return -std::numeric_limits<T>::infinity();
  if (!json.is_number()) ThrowUnexpected(json, "a number");
  // Compared as a double before narrowing: 1e39 is a valid double but beyond the range of a float.
  if (std::abs(json.get<double>()) > std::numeric_limits<T>::max()) throw FormatError(json.dump() + " is too large");
  return json.get<T>();
}

Value ReadEnumerator(const Json& json, const Type& type) {
  if (json.is_number_integer()) return type.FromInteger(json.get<int64_t>());
  // Text that names no enumerator falls through to the message, which lists those there are.
  if (const auto value = json.is_string() ? type.ParseEnumerator(json.get<std::string>()) : std::nullopt) return *value;
  std::vector<std::string> names;
  for (const auto& enumerator : type.Enumerators()) names.push_back(enumerator.Name);
  ThrowUnexpected(json, "a " + type.Name() + " (" + Join(names, ", ") + ")");
}

std::optional<Color32> ParseColor(std::string_view text) {
  const auto is_digit = [](char letter) { return Contains("0123456789abcdefABCDEF", {&letter, 1}); };
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  if (!std::ranges::all_of(text.substr(1), is_digit)) return std::nullopt;
  // The appended "ff" is the alpha of a six-digit colour: "#102030" gives 16, 32, 48, 255. After
  // eight digits it is a fifth byte that nobody reads.
  const Bytes channels = FromHex(std::string(text.substr(1)) + "ff");
  return Color32{channels[0], channels[1], channels[2], channels[3]};
}

Color32 ReadColor(const Json& json) {
  const auto color = ParseColor(json.get<std::string>());
  if (!color) ThrowUnexpected(json, "\"#rrggbb\" or \"#rrggbbaa\"");
  return *color;
}

/// The terse forms of the commonest records; null when the JSON is not in one.
Value ReadShorthand(ValueReader& reader, const Json& json, const Type& type) {
  // Text for a colour must be a colour: ReadColor throws on a bad one instead of falling through
  // to the other forms.
  if (json.is_string() && type == TypeOf<Color32>()) return ReadColor(json);
  if (json.is_string() && type == TypeOf<Color>()) return ReadColor(json).ToColor();
  if (json.is_number() && type == TypeOf<Vector2>()) return Vector2::One() * reader.Read<float>(json);
  if (json.is_number() && type == TypeOf<Vector3>()) return Vector3::One() * reader.Read<float>(json);
  if (json.is_number() && type == TypeOf<Vector4>()) return Vector4::One() * reader.Read<float>(json);
  if (json.is_array() && type == TypeOf<AnimationCurve>()) {
    AnimationCurve curve;
    for (const Keyframe& key : reader.Read<std::vector<Keyframe>>(json)) {
      if (curve.AddKey(key) < 0) throw FormatError("two keys have the time " + NumberText(key.time));
    }
    return curve;
  }
  // Three numbers are Euler angles. An array of any other length is left to ReadRecord, which
  // takes it as the members in order.
  if (json.is_array() && json.size() == 3 && type == TypeOf<Quaternion>()) {
    return Quaternion::Euler(reader.Read<Vector3>(json));
  }
  return {};
}

// A member that is static or cannot be read counts as missing. Whether it can be set is not asked
// here, as SetMember may not need to set it.
const Member& FindDataMember(const Type& type, const std::string& name) {
  const Member* member = type.FindMember(name);
  if (member && member->CanRead() && !member->IsStatic()) return *member;
  std::vector<std::string> names;
  for (const Member* stored : type.StoredMembers()) names.push_back(stored->Name());
  throw FormatError(type.Name() + " has no such member; it has: " + Join(names, ", "));
}

}  // namespace

std::vector<const Type*> ClassesNamed(std::string_view name, const Type& base) {
  // A full name settles the matter at once, even if other classes have it as their short name.
  if (const Type* type = Type::Find(name); type && type->IsA(base)) return {type};
  std::vector<const Type*> found;
  for (const Module* module : Module::All()) {
    for (const Type* type : module->Types()) {
      // The count keeps a class that two modules list from looking ambiguous.
      if (type->Name() == name && type->IsA(base) && std::ranges::count(found, type) == 0) found.push_back(type);
    }
  }
  return found;
}

const Type& ValueReader::FindClass(std::string_view name, const Type& base) {
  const auto found = ClassesNamed(name, base);
  if (found.empty()) throw UnknownClassError("no " + base.Name() + " class is named \"" + std::string(name) + "\"");
  // An ambiguous name is an ordinary fault, so it is not passed over when unknown classes are.
  if (found.size() > 1) throw FormatError("write " + found[0]->FullName() + " or " + found[1]->FullName());
  return *found.front();
}

void ValueReader::Attempt(const std::string& where, const std::function<void()>& step) {
  try {
    At(where.empty() ? file_ : file_ + ": " + where, step);
  } catch (const FormatError& error) {
    if (rules_.Faults == Strictness::Lenient) return EngineLog::Error(error.what());
    // An unknown class ends the step without a message under KnownClassesOnly. What the step did
    // before it failed is not undone.
    if (rules_.Faults == Strictness::Strict || !dynamic_cast<const UnknownClassError*>(&error)) throw;
  }
}

void ValueReader::Fill(const Value& object, const Json& members, const std::string& where) {
  if (!members.is_object()) return Attempt(where, [&] { ThrowUnexpected(members, "an object of members"); });
  for (const auto& [name, json] : members.items()) {
    // "class" chooses an object's class and is not one of its members.
    if (name != kClassKey) Attempt(where + "." + name, [&] { SetMember(object, name, json); });
  }
}

void ValueReader::SetMember(const Value& object, const std::string& name, const Json& json) {
  const Member& member = FindDataMember(*object.GetType(), name);
  // Only an object or an array can leave parts out, so the old value is fetched just for these.
  const Value current = json.is_structured() ? member.Get(object) : Value();
  const Value value = Read(json, member.ValueType(), current);
  // ReadObject may have filled the very object that the member holds. Setting it again is then
  // needless, and a member without a setter can still have its object filled.
  const bool filled_in_place = value.AsObject() && value == current;
  if (!filled_in_place) member.Set(object, value);
}

Value ValueReader::Read(const Json& json, const Type& type, const Value& current) {
  // A JSON null gives an empty value, whatever the wanted type.
  if (json.is_null()) return {};
  switch (type.Kind()) {
    case TypeKind::Any:
      return ReadAny(json);
    case TypeKind::Boolean:
      if (!json.is_boolean()) ThrowUnexpected(json, "true or false");
      return json.get<bool>();
    case TypeKind::Integer:
      return ReadInteger(json, type);
    case TypeKind::Float:
      return type == TypeOf<float>() ? ReadReal<float>(json) : ReadReal<double>(json);
    case TypeKind::Text:
      return ReadText(json);
    case TypeKind::Enumeration:
      return ReadEnumerator(json, type);
    case TypeKind::List:
      return ReadList(json, type);
    case TypeKind::Record:
      // Members that the JSON omits come from the current record, or from the type's default when
      // there is none.
      return ReadRecord(json, type, current.IsNull() ? type.DefaultValue() : current);
    case TypeKind::Class:
    case TypeKind::Interface: {
      const Value object = ReadReference(json, type, current);
      // What can hold a node as well as an asset is a handle.
      if (ClassOf<SceneObject>().IsA(type) && object.IsA(ClassOf<Asset>())) weakly_held_.push_back(object.AsObject());
      return object;
    }
    default:
      throw FormatError("content cannot hold a " + type.FullName());
  }
}

Value ValueReader::ReadAny(const Json& json) {
  if (json.is_object()) return ReadMap(json);
  if (json.is_array()) return ReadList(json, TypeOf<ValueList>());
  if (json.is_boolean()) return json.get<bool>();
  // With no wanted type the JSON decides: a whole number must fit 32 bits, so 3000000000 is
  // refused, and any other number becomes a float.
  if (json.is_number()) return Read(json, json.is_number_integer() ? TypeOf<int32_t>() : TypeOf<float>());
  const std::string& text = TextIn(json, "a value");
  // Tried before plain text, so in an untyped value "#ff0000" is a colour and not a string.
  if (const auto color = ParseColor(text)) return color->ToColor();
  // Other text stays text here; a node's path is recognised only where a class is wanted.
  return ContentReference::Parse(text) ? ReadAsset(text, ClassOf<EngineObject>()) : ReadText(json);
}

Value ValueReader::ReadList(const Json& json, const Type& type) {
  if (!json.is_array()) ThrowUnexpected(json, "an array");
  ValueList elements;
  for (const Json& element : json) {
    // The size before the push is the index of the element being read. Elements get no current
    // value, so a list is replaced and not merged.
    elements.push_back(At("[" + NumberText(elements.size()) + "]", [&] { return Read(element, type.Element()); }));
  }
  return type.FromList(elements);
}

Value ValueReader::ReadMap(const Json& json) {
  if (!json.is_object()) ThrowUnexpected(json, "an object");
  ValueMap map;
  for (const auto& [key, entry] : json.items()) map[key] = At(key, [&] { return Read(entry, TypeOf<Value>()); });
  return map;
}

Value ValueReader::ReadRecord(const Json& json, const Type& type, Value record) {
  if (type == TypeOf<ValueMap>()) return ReadMap(json);
  // The short forms come before the general array form, or three numbers for a Quaternion would be
  // taken as its first three members.
  if (Value terse = ReadShorthand(*this, json, type); !terse.IsNull()) return terse;

  if (json.is_object()) {
    for (const auto& [name, field] : json.items()) {
      record = At(name, [&] { return ReadField(field, FindDataMember(type, name), record); });
    }
    return record;
  }
  const auto members = type.StoredMembers();
  // An array gives the stored members in their order and may stop early: [1, 2] for a record of
  // three members leaves the third as it was.
  if (!json.is_array() || json.size() > members.size()) {
    ThrowUnexpected(json, "a " + type.Name() + ": an object, or an array of up to " + NumberText(members.size()));
  }
  for (size_t index = 0; index < json.size(); ++index) {
    record = At(members[index]->Name(), [&] { return ReadField(json[index], *members[index], record); });
  }
  return record;
}

Value ValueReader::ReadField(const Json& json, const Member& member, const Value& record) {
  // The member's old value is passed down, so a partly written record inside a record keeps the
  // rest too.
  return member.Replaced(record, Read(json, member.ValueType(), member.Get(record)));
}

Value ValueReader::ReadReference(const Json& json, const Type& type, const Value& current) {
  if (json.is_object()) return ReadObject(json, type, current);
  const std::string& text = TextIn(json, "a reference to a " + type.Name());
  // Text with the form of an asset reference is looked up as an asset; anything else is a node's
  // path.
  return ContentReference::Parse(text) ? ReadAsset(text, type) : ReadNode(text, type);
}

Value ValueReader::ReadObject(const Json& json, const Type& type, const Value& current) {
  const bool names_class = json.contains(kClassKey);
  // The class named must derive from the wanted one, or FindClass does not find it.
  const Type& actual = names_class ? FindClass(TextIn(json[kClassKey], "a class name"), type) : type;
  // Nodes and components are made by the tree's reader, so a member can only point to one.
  if (actual.IsA(ClassOf<SceneObject>()) || actual.IsA(ClassOf<Component>())) ThrowUnexpected(json, "a node's path");

  // A plain object that its owner made is filled; an asset that is already there may be shared with others.
  const bool keeps_current = !names_class && !current.IsNull() && !current.IsA(ClassOf<EngineObject>());
  // Naming a class asks for a new object, even if the current one is of that class.
  const Value object = keeps_current ? current : Value(actual.Create());
  for (const auto& [name, member] : json.items()) {
    // At and not Attempt: a fault inside a nested object fails the whole member that holds it, and
    // the rules are applied there.
    if (name != kClassKey) At(name, [&] { SetMember(object, name, member); });
  }
  // Only after the loop, when the members of an asset written in place are set.
  if (const auto asset = Cast<Asset>(object.AsObject())) AssetLoading::Finish(*asset);
  return object;
}

Value ValueReader::ReadAsset(const std::string& text, const Type& type) {
  // Callers have already checked that the text parses as a reference.
  const ContentReference reference = *ContentReference::Parse(text);
  std::shared_ptr<EngineObject> asset;
  if (reference.Bundle == ContentReference::kEngine) {
    // For a template, AssetAs can also give a component of its root. FindAsset has to do that
    // matching by class itself.
    asset = AssetAs(EngineAssets::Find(reference.Name), type);
  } else if (rules_.FindAsset) {
    asset = rules_.FindAsset(reference, type);
  }
  if (!asset) throw FormatError("there is no " + type.Name() + " at \"" + text + "\", or it refers back to this file");
  // A template or its component is not an Asset and is held by handle, so it needs an owner. Read
  // adds the assets that land in a handle.
  if (!Cast<Asset>(asset)) weakly_held_.push_back(asset);
  return asset;
}

Value ValueReader::ReadNode(std::string_view text, const Type& type) const {
  // The last colon parts the path from a class: "Panel/Ok:Button" is the Button on the node
  // "Panel/Ok". Without a colon the whole text is the path and the member's own type is wanted.
  const size_t colon = text.rfind(':');
  const std::string path(text.substr(0, colon));
  const Handle<SceneObject> node = FindNode ? FindNode(path) : nullptr;
  if (!node) throw FormatError("there is no node \"" + path + "\" (the name of an asset begins with \"@\")");

  const Type& wanted = colon == std::string_view::npos ? type : FindClass(text.substr(colon + 1), type);
  // The node itself comes before its components, so a type that both satisfy gets the node.
  if (node->IsA(wanted)) return node;
  if (const auto component = node->GetComponent(wanted)) return component;
  throw FormatError("the node \"" + path + "\" has no " + wanted.Name());
}

}  // namespace Engine
