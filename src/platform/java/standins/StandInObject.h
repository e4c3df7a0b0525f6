#pragma once

#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/java/JavaRuntime.h"

namespace Engine {

class StandInObject;

/// The type of a Java parameter. Null suits the last three.
enum class JavaKind { Boolean, Integer, Long, Text, Reference, Listener };

/// One row of a stand-in's table.
struct StandInMethod {
  using Body = std::function<Value(StandInObject& self, JavaArguments arguments)>;

  /// A body that always gives `answer`.
  static Body Answers(Value answer);

  /// A literal.
  std::string_view Name;
  std::vector<JavaKind> Parameters = {};
  /// Without one, the method does nothing and gives null.
  Body Run = nullptr;
};

/// A Java object played by a table of methods and fields. A class is one too: its members are the static ones, and its
/// method `kConstructor` makes an object. As strict as Java about names and argument types. Any thread.
class StandInObject : public JavaReference {
 public:
  static constexpr std::string_view kConstructor = "<init>";

  struct Members {
    std::vector<StandInMethod> Methods = {};
    ValueMap Fields = {};
  };

  static std::shared_ptr<StandInObject> Make(std::string class_name, Members members);

  StandInObject(std::string class_name, Members members);

  const std::string& ClassName() const override { return class_name_; }

  Value Call(std::string_view method, JavaArguments arguments);
  Value GetField(std::string_view field);
  void SetField(std::string_view field, Value value);

 private:
  Value& FieldNamed(std::string_view field);

  std::string class_name_;
  std::unordered_map<std::string_view, StandInMethod> methods_;
  std::mutex fields_mutex_;
  ValueMap fields_;
};

using StandInClasses = std::vector<std::shared_ptr<StandInObject>>;

}  // namespace Engine
