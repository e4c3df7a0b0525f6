#include "base/reflection/Type.h"

#include <algorithm>

#include "base/reflection/Module.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"

namespace Engine {
namespace {

bool Overrides(const Member& member, const Member& inherited) {
  return member.Kind() != MemberKind::Field && member.Kind() == inherited.Kind() && member.Name() == inherited.Name() &&
         member.Parameters() == inherited.Parameters();
}

}  // namespace

const Type* Type::Find(std::string_view full_name) {
  for (const Module* module : Module::All()) {
    if (const Type* type = module->Find(full_name)) return type;
  }
  return nullptr;
}

void Type::Rename(std::string full_name) {
  full_name_ = std::move(full_name);
  name_ = full_name_.substr(full_name_.rfind('.', full_name_.find('<')) + 1);
}

void Type::RequireKind(TypeKind kind) const {
  if (Kind() != kind) throw InvalidOperationError(full_name_ + " is another kind of type");
}

std::vector<const Type*> Type::Interfaces() const {
  std::vector<const Type*> interfaces = ancestors_;
  std::erase_if(interfaces, [](const Type* type) { return type->Kind() != TypeKind::Interface; });
  return interfaces;
}

bool Type::IsA(const Type& other) const {
  if (this == &other || other.Kind() == TypeKind::Any) return true;
  for (const Type* ancestor : ancestors_) {
    if (ancestor == &other) return true;
  }
  return false;
}

std::shared_ptr<Object> Type::Create() const {
  if (!factory_) throw InvalidOperationError(full_name_ + " is not registered, or has no default constructor");
  return factory_();
}

Value Type::DefaultValue() const { return operations_.MakeDefault ? operations_.MakeDefault() : Value(); }

std::vector<const Member*> Type::Members() const {
  std::vector<const Member*> listed;
  for (const Member& member : members_) listed.push_back(&member);
  for (const Type* base = base_; base; base = base->base_) {
    for (const Member& member : base->members_) {
      if (member.Access() == Visibility::Private || member.IsStatic()) continue;
      if (std::ranges::any_of(listed, [&](const Member* own) { return Overrides(*own, member); })) continue;
      listed.push_back(&member);
    }
  }
  return listed;
}

const Member* Type::FindMember(std::string_view name) const {
  for (const Member& member : members_) {
    if (member.Name() == name) return &member;
  }
  return base_ ? base_->FindMember(name) : nullptr;
}

std::vector<const Member*> Type::StoredMembers() const {
  auto stored = base_ ? base_->StoredMembers() : std::vector<const Member*>();
  for (const Member& member : members_) {
    if (member.IsStored()) stored.push_back(&member);
  }
  return stored;
}

Annotations Type::AllAnnotations() const {
  Annotations all;
  for (const Type* type = this; type; type = type->base_) {
    all.insert(all.end(), type->annotations_.begin(), type->annotations_.end());
  }
  return all;
}

std::string Type::EnumeratorText(int64_t number) const {
  const auto exact = std::ranges::find(enumerators_, number, &Enumerator::Number);
  if (exact != enumerators_.end()) return exact->Name;

  std::string names;
  int64_t unnamed = number;
  for (const auto& [name, bits] : enumerators_) {
    if (!is_flags_ || bits == 0 || (unnamed & bits) != bits) continue;
    names += (names.empty() ? "" : ", ") + name;
    unnamed &= ~bits;
  }
  return unnamed == 0 && !names.empty() ? names : NumberText(number);
}

std::optional<Value> Type::ParseEnumerator(std::string_view text) const {
  RequireKind(TypeKind::Enumeration);
  if (const auto number = TryParse<int64_t>(text)) return FromInteger(*number);

  int64_t number = 0;
  for (const auto& name : Split(text, ',')) {
    const auto found = std::ranges::find(enumerators_, Trim(name), &Enumerator::Name);
    if (found == enumerators_.end()) return std::nullopt;
    number |= found->Number;
  }
  return FromInteger(number);
}

Value Type::FromInteger(int64_t number) const {
  if (!operations_.FromInteger) throw InvalidCastError(full_name_ + " is not an integer");
  return operations_.FromInteger(number);
}

const Type& Type::Element() const {
  RequireKind(TypeKind::List);
  return operations_.Element();
}

ValueList Type::ToList(const Value& list) const {
  RequireKind(TypeKind::List);
  list.Require(*this);
  return operations_.ToList(list.Address());
}

Value Type::FromList(const ValueList& elements) const {
  RequireKind(TypeKind::List);
  return operations_.FromList(elements);
}

}  // namespace Engine
