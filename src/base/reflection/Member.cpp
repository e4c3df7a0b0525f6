#include "base/reflection/Member.h"

#include "base/reflection/Type.h"

namespace Engine {

bool Member::IsStored() const {
  return CanRead() && CanWrite() && !is_static_ && !is_transient_ && value_type_->Kind() != TypeKind::Callback;
}

Annotations Member::AllAnnotations() const {
  Annotations all = annotations_;
  if (kind_ == MemberKind::Field) return all;
  for (const Type* base = declaring_type_->Base(); base; base = base->Base()) {
    for (const Member& other : base->DeclaredMembers()) {
      if (other.name_ != name_ || other.kind_ != kind_ || other.parameters_ != parameters_) continue;
      all.insert(all.end(), other.annotations_.begin(), other.annotations_.end());
    }
  }
  return all;
}

Value Member::Get(const Value& instance) const { return Invoke(read_, instance, {}); }

void Member::Set(const Value& instance, const Value& value) const {
  if (!is_static_ && !declaring_type_->IsReference()) {
    throw InvalidOperationError(name_ + " belongs to a record, which cannot be changed in place");
  }
  Invoke(write_, instance, {&value, 1});
}

Value Member::Replaced(const Value& record, const Value& value) const {
  record.Require(*declaring_type_);
  if (!record.type_->operations_.Copy) throw InvalidOperationError(name_ + " does not belong to a record");
  Value copy = record.type_->operations_.Copy(record.Address());
  Invoke(write_, copy, {&value, 1});
  return copy;
}

Value Member::Call(const Value& instance, std::span<const Value> arguments) const {
  if (arguments.size() != parameters_.size()) {
    throw ArgumentError(name_ + " takes " + std::to_string(parameters_.size()) + " arguments");
  }
  return Invoke(call_, instance, arguments);
}

Value Member::Invoke(const Accessor& accessor, const Value& instance, std::span<const Value> arguments) const {
  if (!accessor.Thunk) {
    throw InvalidOperationError(declaring_type_->FullName() + "." + name_ + " cannot be used in this way");
  }
  if (is_static_) return accessor.Thunk(accessor, nullptr, arguments);

  if (instance.IsNull()) throw NullReferenceError(name_ + " needs an instance");
  instance.Require(*declaring_type_);
  if (!declaring_type_->IsReference())
    return accessor.Thunk(accessor, const_cast<void*>(instance.Address()), arguments);

  const auto object = instance.AsObject();
  if (!object) throw NullReferenceError("the object has been destroyed");
  return accessor.Thunk(accessor, declaring_type_->from_object_(object.get()), arguments);
}

}  // namespace Engine
