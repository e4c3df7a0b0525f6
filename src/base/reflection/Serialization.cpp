// Values become a tree of named nodes with text and attributes. The two forms are two ways to write that tree.

#include "base/reflection/Serialization.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>
#include <unordered_map>

#include "base/io/BinaryReader.h"
#include "base/io/BinaryWriter.h"
#include "base/io/MemoryStream.h"
#include "base/reflection/Type.h"
#include "base/text/NumberText.h"

namespace Engine {
namespace {

using Node = boost::property_tree::ptree;

constexpr char kRoot[] = "Value";
constexpr char kItem[] = "Item";
constexpr char kTypeAttribute[] = "<xmlattr>.type";
constexpr char kNullAttribute[] = "<xmlattr>.null";
constexpr char kIdAttribute[] = "<xmlattr>.id";
constexpr char kKeyAttribute[] = "<xmlattr>.key";

/// Keeps a long chain of objects, or hostile bytes, from overflowing the stack.
int Deeper(int depth) {
  constexpr int kDeepest = 256;
  if (depth >= kDeepest) throw FormatError("The objects are nested too deeply.");
  return depth + 1;
}

void RequirePlainAndRegistered(const Type& type) {
  const bool canBeMade = type.IsReference() ? type.CanCreate() : !type.DefaultValue().IsNull();
  if (!type.DeclaringModule() || !canBeMade || type.IsA(ClassOf<EngineObject>())) {
    throw NotSupportedError(type.FullName() + " cannot be serialised.");
  }
}

std::vector<const Member*> SerialMembers(const Type& type) {
  RequirePlainAndRegistered(type);
  std::vector<const Member*> members = type.StoredMembers();
  std::erase_if(members, [](const Member* member) { return member->ValueType().Kind() == TypeKind::Callback; });
  return members;
}

class TreeWriter {
 public:
  /// The type is written only where the place that holds the value does not settle it.
  void Write(Node& parent, const std::string& name, const Value& value, const Type& declared, int depth) {
    Node& node = parent.push_back({name, Node()})->second;
    if (value.IsNull()) {
      node.put(kNullAttribute, "true");
      return;
    }
    const Type& actual = *value.GetType();
    const Type& type = actual != declared && actual.Kind() == TypeKind::List ? TypeOf<ValueList>() : actual;
    if (type != declared || type.IsReference()) node.put(kTypeAttribute, type.FullName());
    WriteContent(node, value, type, Deeper(depth));
  }

 private:
  void WriteContent(Node& node, const Value& value, const Type& type, int depth) {
    if (const auto* map = value.Peek<ValueMap>()) {
      for (const auto& [key, item] : *map) {
        Write(node, kItem, item, TypeOf<Value>(), depth);
        node.back().second.put(kKeyAttribute, key);
      }
    } else if (type.Kind() == TypeKind::List) {
      for (const Value& item : value.GetType()->ToList(value)) Write(node, kItem, item, type.Element(), depth);
    } else if (type.IsReference()) {
      const auto [entry, isNew] = ids_.try_emplace(value.AsObject(), ids_.size());
      node.put(kIdAttribute, NumberText(entry->second));
      if (isNew) WriteMembers(node, value, depth);
    } else if (type.Kind() == TypeKind::Record || type.Kind() == TypeKind::Callback) {
      WriteMembers(node, value, depth);
    } else {
      node.data() = type.Kind() == TypeKind::Integer ? NumberText(value.ToInt64()) : value.ToString();
    }
  }

  void WriteMembers(Node& node, const Value& value, int depth) {
    for (const Member* member : SerialMembers(*value.GetType())) {
      Write(node, member->Name(), member->Get(value), member->ValueType(), depth);
    }
  }

  std::unordered_map<std::shared_ptr<Object>, size_t> ids_;
};

template <class... BuiltIn>
const Type& TypeNamed(const std::string& name) {
  for (const Type* type : {&TypeOf<BuiltIn>()..., Type::Find(name)}) {
    if (type && type->FullName() == name) return *type;
  }
  throw FormatError("There is no type " + name + ".");
}

const Type& TypeOfNode(const Node& node, const Type& declared) {
  // NOLINTNEXTLINE(bugprone-return-const-ref-from-parameter): types live as long as the process
  if (declared.Kind() != TypeKind::Any && !declared.IsReference()) return declared;
  const Type& type = TypeNamed<bool, char, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t,
                               float, double, std::string, ValueList, ValueMap>(node.get<std::string>(kTypeAttribute));
  if (declared.IsReference() && !type.IsA(declared))
    throw FormatError(type.FullName() + " is no " + declared.FullName());
  return type;
}

class TreeReader {
 public:
  Value Read(const Node& node, const Type& declared, int depth) {
    if (node.get_child_optional(kNullAttribute)) return {};
    const Type& type = TypeOfNode(node, declared);
    switch (type.Kind()) {
      case TypeKind::Boolean:
        return Parse<bool>(node.data());
      case TypeKind::Integer:
        return type.FromInteger(Parse<int64_t>(node.data()));
      case TypeKind::Float:
        return type == TypeOf<float>() ? Value(Parse<float>(node.data())) : Value(Parse<double>(node.data()));
      case TypeKind::Text:
        return node.data();
      case TypeKind::Enumeration:
        if (const auto value = type.ParseEnumerator(node.data())) return *value;
        throw FormatError(type.FullName() + " has no value " + node.data() + ".");
      case TypeKind::List:
        return ReadList(node, type, Deeper(depth));
      default:
        return type == TypeOf<ValueMap>() ? ReadMap(node, Deeper(depth)) : ReadMembers(node, type, Deeper(depth));
    }
  }

 private:
  Value ReadList(const Node& node, const Type& type, int depth) {
    ValueList items;
    for (const auto& [name, item] : node) {
      if (name == kItem) items.push_back(Read(item, type.Element(), depth));
    }
    return type.FromList(items);
  }

  Value ReadMap(const Node& node, int depth) {
    ValueMap map;
    for (const auto& [name, item] : node) {
      if (name == kItem) map[item.get<std::string>(kKeyAttribute)] = Read(item, TypeOf<Value>(), depth);
    }
    return map;
  }

  Value ReadMembers(const Node& node, const Type& type, int depth) {
    const auto members = SerialMembers(type);
    Value value = type.DefaultValue();
    if (type.IsReference()) {
      Value& known = objects_[node.get<std::string>(kIdAttribute)];
      if (!known.IsNull()) return known;
      value = known = type.Create();
    }
    for (const Member* member : members) {
      const auto child = node.find(member->Name());
      if (child == node.not_found()) continue;
      const Value content = Read(child->second, member->ValueType(), depth);
      if (type.IsReference()) {
        member->Set(value, content);
      } else {
        value = member->Replaced(value, content);
      }
    }
    return value;
  }

  std::unordered_map<std::string, Value> objects_;
};

void WriteBinary(BinaryWriter& writer, const Node& node) {
  writer.Write(node.data());
  writer.Write(static_cast<uint32_t>(node.size()));
  for (const auto& [name, child] : node) {
    writer.Write(name);
    WriteBinary(writer, child);
  }
}

void ReadBinary(BinaryReader& reader, Node& node, int depth) {
  node.data() = reader.ReadString();
  for (auto left = reader.Read<uint32_t>(); left > 0; --left) {
    ReadBinary(reader, node.push_back({reader.ReadString(), Node()})->second, Deeper(depth));
  }
}

Node ReadTree(ByteView bytes, SerialForm form) {
  Node tree;
  if (form == SerialForm::Xml) {
    std::istringstream text{std::string(AsText(bytes))};
    read_xml(text, tree);
  } else {
    // An innermost value's attributes lie two levels below it.
    BinaryReader reader(std::make_shared<MemoryStream>(Bytes(bytes.begin(), bytes.end())));
    ReadBinary(reader, tree, -2);
  }
  return tree;
}

}  // namespace

Bytes Serialize(const Value& value, SerialForm form) {
  Node tree;
  TreeWriter().Write(tree, kRoot, value, TypeOf<Value>(), 0);
  if (form == SerialForm::Xml) {
    std::ostringstream text;
    write_xml(text, tree);
    return ToBytes(text.view());
  }
  const auto stream = std::make_shared<MemoryStream>();
  BinaryWriter writer(stream);
  WriteBinary(writer, tree);
  return stream->TakeContents();
}

Value Deserialize(ByteView bytes, SerialForm form, const Type& expected) {
  try {
    return TreeReader().Read(ReadTree(bytes, form).get_child(kRoot), expected, 0);
  } catch (const boost::property_tree::ptree_error& error) {
    throw FormatError(error.what());
  } catch (const EndOfStreamError& error) {
    throw FormatError(error.what());
  }
}

}  // namespace Engine
