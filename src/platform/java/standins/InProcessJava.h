#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/java/standins/StandInObject.h"

namespace Engine {

/// The Java side where there is no virtual machine: stand-ins for the few Android classes that the framework uses, and
/// for the SDK proxy library. Like a real one, it refuses a thread that is not attached (`InvalidOperationError`).
class InProcessJava : public IJavaRuntime {
 public:
  static InProcessJava& Instance();

  InProcessJava();

  std::shared_ptr<JavaReference> FindClass(std::string_view name) override;
  std::shared_ptr<JavaReference> Construct(JavaReference& java_class, JavaArguments arguments) override;
  Value Call(JavaReference& target, std::string_view method, JavaArguments arguments) override;
  Value GetField(JavaReference& target, std::string_view field) override;
  void SetField(JavaReference& target, std::string_view field, const Value& value) override;

  void AttachThread() override;
  void DetachThread() override;
  bool IsThreadAttached() const override;

 private:
  void Define(const StandInClasses& classes);

  std::unordered_map<std::string_view, std::shared_ptr<StandInObject>> classes_;
};

}  // namespace Engine
