#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Type;

/// The types that one body of code registered: the host program, or a module loaded later. Modules are never unloaded.
/// Main thread only.
class Module {
 public:
  /// The host first, then the others in the order of their loading.
  static std::vector<const Module*> All();
  static const Module& Host();

  /// Makes a new module of every type that registers while `load` runs.
  static const Module& Collect(std::string name, const std::function<void()>& load);

  explicit Module(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  /// In order of registration.
  const std::vector<const Type*>& Types() const { return types_; }
  const Type* Find(std::string_view full_name) const;

 private:
  friend class TypeBuilder;

  /// Where a registration goes now.
  static Module& Open();

  std::string name_;
  std::vector<const Type*> types_;
  std::map<std::string, const Type*, std::less<>> by_name_;
};

}  // namespace Engine
