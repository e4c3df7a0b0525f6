// Makes the one `Type` of each C++ type. Bases are read from the compiler's own run-time information, so the chain is
// right even through classes that nobody registered.

#include <cxxabi.h>

#include <mutex>
#include <unordered_map>

#include "base/ProcessWide.h"
#include "base/reflection/Type.h"

namespace Engine {
namespace {

// The Itanium C++ ABI describes a class with one public, non-virtual base at offset zero by
// `__si_class_type_info`, and other classes with bases by `__vmi_class_type_info`. A type without
// bases is neither, so its list stays empty, which ends the recursion in `Class`.
std::vector<const std::type_info*> DirectBases(const std::type_info& info) {
  std::vector<const std::type_info*> bases;
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&info)) {
    bases.push_back(single->__base_type);
  } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&info)) {
    // `__base_info` is declared as an array of one, but `__base_count` entries stand there, so the
    // span takes its length from the count.
    const abi::__base_class_type_info* first = several->__base_info;
    for (const auto& base : std::span(first, several->__base_count)) bases.push_back(base.__base_type);
  }
  return bases;
}

/// The same in every module, except that two files' private classes of one name stay apart.
std::string KeyOf(const std::type_info& info) {
  std::string key = info.name();
  if (key.find("_GLOBAL__N_") != std::string::npos) key += std::to_string(reinterpret_cast<uintptr_t>(&info));
  return key;
}

std::string NameOf(const std::type_info& info) {
  static const std::pair<const std::type_info*, const char*> kPlainNames[] = {
      {&typeid(bool), "Boolean"},    {&typeid(int8_t), "SByte"},      {&typeid(uint8_t), "Byte"},
      {&typeid(int16_t), "Int16"},   {&typeid(uint16_t), "UInt16"},   {&typeid(int32_t), "Int32"},
      {&typeid(uint32_t), "UInt32"}, {&typeid(int64_t), "Int64"},     {&typeid(uint64_t), "UInt64"},
      {&typeid(float), "Single"},    {&typeid(double), "Double"},     {&typeid(std::string), "String"},
      {&typeid(void), "Void"},       {&typeid(ValueMap), "ValueMap"}, {&typeid(ValueList), "ValueList"},
  };
  for (const auto& [plain, name] : kPlainNames) {
    if (*plain == info) return name;
  }
  return DottedName(info);
}

}  // namespace

class TypeTable {
 public:
  const Type& Class(const std::type_info& info) {
    const std::scoped_lock lock(mutex_);
    auto [type, is_new] = Entry(info);
    if (!is_new) return type;

    // A type counts as an interface until one of its direct bases turns out to be a class, and
    // `Object` starts that chain. For `A : Object, I`, `I` has no bases and stays an interface,
    // while `A` becomes a class with `Object` as its `base_`.
    type.operations_.Kind = info == typeid(Object) ? TypeKind::Class : TypeKind::Interface;
    if (info == typeid(Object)) return type;
    for (const std::type_info* base_info : DirectBases(info)) {
      const Type& base = Class(*base_info);
      // Interfaces pass on their ancestors too, so this comes before the check that skips them.
      Inherit(type, base);
      if (base.Kind() != TypeKind::Class) continue;
      type.base_ = &base;
      type.operations_.Kind = TypeKind::Class;
    }
    return type;
  }

  const Type& Copied(const std::type_info& info, const TypeOperations& operations) {
    const std::scoped_lock lock(mutex_);
    auto [type, is_new] = Entry(info);
    // A plain struct that serves as a base is first met as an interface, through its subclass.
    if (is_new || type.Kind() == TypeKind::Interface) type.operations_ = operations;
    return type;
  }

 private:
  // The caller must hold `mutex_`. The flag is true for a type made just now, whose operations and
  // bases the caller still has to fill in.
  std::pair<Type&, bool> Entry(const std::type_info& info) {
    std::unique_ptr<Type>& entry = types_[KeyOf(info)];
    if (entry) return {*entry, false};
    entry.reset(new Type());
    entry->Rename(NameOf(info));
    return {*entry, true};
  }

  // Appends `base` and then its ancestors, leaving out what `IsA` already accepts, so that a base
  // reached by two paths is not listed twice.
  static void Inherit(Type& type, const Type& base) {
    auto inherited = base.ancestors_;
    inherited.insert(inherited.begin(), &base);
    for (const Type* ancestor : inherited) {
      if (!type.IsA(*ancestor)) type.ancestors_.push_back(ancestor);
    }
  }

  // Recursive because `Class` calls itself for the bases while it holds the lock.
  std::recursive_mutex mutex_;
  // The types live on the heap, so growing the map does not move them. `base_`, `ancestors_` and
  // the references handed out depend on that.
  std::unordered_map<std::string, std::unique_ptr<Type>> types_;
};

const Type& ClassOf(const std::type_info& info) { return ProcessWide<TypeTable>().Class(info); }

const Type& Detail::InternCopiedType(const std::type_info& info, const TypeOperations& operations) {
  return ProcessWide<TypeTable>().Copied(info, operations);
}

}  // namespace Engine
