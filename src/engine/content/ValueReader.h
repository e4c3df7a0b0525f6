#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection/Type.h"
#include "base/values/Json.h"
#include "engine/content/ReadRules.h"

namespace Engine {

class SceneObject;

/// The registered subclasses of `base` with that full name or, failing that, that short name.
std::vector<const Type*> ClassesNamed(std::string_view name, const Type& base);

/// Turns the JSON of one content file into values of registered types; docs/formats.md has the syntax. A fault is a
/// `FormatError` that names the way to it.
class ValueReader {
 public:
  ValueReader(std::string file, const ReadRules& rules) : file_(std::move(file)), rules_(rules) {}

  /// How a path names a node of the file. Empty in a file that has none.
  std::function<Handle<SceneObject>(std::string_view path)> FindNode;

  /// What the JSON leaves out of a record or an object is taken from `current`.
  Value Read(const Json& json, const Type& type, const Value& current = {});

  template <class T>
  T Read(const Json& json, const T& current = T()) {
    return Read(json, TypeOf<T>(), current).template As<T>();
  }

  /// Sets an object's members from a JSON object, each in an attempt of its own.
  void Fill(const Value& object, const Json& members, const std::string& where);

  /// Runs one piece of the reading, and deals with its failure as the rules say.
  void Attempt(const std::string& where, const std::function<void()>& step);

  static const Type& FindClass(std::string_view name, const Type& base);

  /// The templates and assets that went into handles since the last call. A handle does not keep them; the caller must.
  std::vector<std::shared_ptr<Object>> TakeWeaklyHeld() { return std::exchange(weakly_held_, {}); }

 private:
  Value ReadAny(const Json& json);
  Value ReadList(const Json& json, const Type& type);
  Value ReadMap(const Json& json);
  Value ReadRecord(const Json& json, const Type& type, Value record);
  Value ReadField(const Json& json, const Member& member, const Value& record);
  Value ReadReference(const Json& json, const Type& type, const Value& current);
  Value ReadObject(const Json& json, const Type& type, const Value& current);
  Value ReadAsset(const std::string& text, const Type& type);
  Value ReadNode(std::string_view text, const Type& type) const;
  void SetMember(const Value& object, const std::string& name, const Json& json);

  std::string file_;
  const ReadRules& rules_;
  std::vector<std::shared_ptr<Object>> weakly_held_;
};

}  // namespace Engine
