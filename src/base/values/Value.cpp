/*
 * Implements a value of any reflected type: a type pointer says what is held, and the content sits
 * either behind a shared pointer or in an inline buffer. Objects come in two forms, owned through
 * the shared pointer or referred to by an inline handle, and the accessors bring both to one form.
 * Conversion, text and equality choose their way by the type's kind and its table of operations. A
 * value without a type is empty.
 */
#include "base/values/Value.h"

#include "base/reflection/Type.h"
#include "base/text/NumberText.h"

namespace Engine {

template struct ValueTraits<bool>;
template struct ValueTraits<int32_t>;
template struct ValueTraits<uint32_t>;
template struct ValueTraits<int64_t>;
template struct ValueTraits<uint64_t>;
template struct ValueTraits<float>;
template struct ValueTraits<double>;
template struct ValueTraits<std::string>;

namespace {

[[noreturn]] void ThrowMismatch(const Type* actual, std::string_view wanted) {
  throw InvalidCastError((actual ? actual->FullName() : "null") + " is not " + std::string(wanted));
}

}  // namespace

// A null pointer gives an empty value, since building a std::string from null is undefined.
Value::Value(const char* text) : Value(text ? Of(std::string(text)) : Value()) {}

Value Value::Strong(std::shared_ptr<Object> object) {
  Value value;
  // The class must be read before the move below, which leaves `object` null.
  if (object) value.type_ = &object->GetClass();
  value.shared_ = std::move(object);
  return value;
}

Value Value::Weak(Handle<EngineObject> object, const Type& declared) {
  if (object.IsNull()) return {};
  // When the handle yields no object, there is none to ask for its class, so the declared type
  // stands in.
  return Copying(object.Peek() ? object->GetClass() : declared, object);
}

bool Value::HoldsObject() const { return type_ && type_->IsReference(); }

Handle<EngineObject> Value::AsHandle() const {
  if (!HoldsObject()) return nullptr;
  // The shared pointer does not carry the object's type, so it is cast back to `Object` first,
  // which `HoldsObject` has justified.
  if (shared_) return Cast<EngineObject>(static_cast<Object*>(shared_.get()));
  return Detail::Content<Handle<EngineObject>>(inline_);
}

std::shared_ptr<Object> Value::AsObject() const {
  if (!HoldsObject()) return nullptr;
  if (shared_) return std::static_pointer_cast<Object>(shared_);
  EngineObject* object = AsHandle().Peek();
  // Gives the caller a share in the ownership, or null when no shared pointer owns the object any
  // more.
  return object ? object->weak_from_this().lock() : nullptr;
}

bool Value::IsDestroyed() const { return AsHandle().IsDestroyed(); }

bool Value::IsA(const Type& type) const { return type_ && type_->IsA(type); }

void Value::Require(const Type& type) const {
  if (!IsA(type)) ThrowMismatch(type_, type.FullName());
}

bool Value::IsNumber() const {
  return type_ && (type_->Kind() == TypeKind::Integer || type_->Kind() == TypeKind::Float);
}

double Value::ToDouble() const {
  if (const auto* number = Peek<float>()) return *number;
  if (const auto* number = Peek<double>()) return *number;
  // Tried before the signed route, which has no room for values from 2^63 up.
  if (const auto* number = Peek<uint64_t>()) return static_cast<double>(*number);
  return static_cast<double>(ToInt64());
}

int64_t Value::ToInt64() const {
  if (!type_ || !type_->operations_.ToInteger) ThrowMismatch(type_, "an integer");
  return type_->operations_.ToInteger(Address());
}

std::string Value::ToString() const {
  if (!type_) return "";
  switch (type_->Kind()) {
    case TypeKind::Boolean:
      return As<bool>() ? "True" : "False";
    case TypeKind::Integer:
      // A `char` counts as an integer kind but reads as its letter, not its number.
      if (const auto* letter = Peek<char>()) return std::string(1, *letter);
      return Is<uint64_t>() ? NumberText(As<uint64_t>()) : NumberText(ToInt64());
    case TypeKind::Float:
      // A float is passed on as it is; widened to double, 0.1f would become 0.10000000149011612.
      return Is<float>() ? NumberText(As<float>()) : NumberText(ToDouble());
    case TypeKind::Text:
      return As<std::string>();
    case TypeKind::Enumeration:
      return type_->EnumeratorText(ToInt64());
    case TypeKind::Class:
    case TypeKind::Interface: {
      // Holding the shared pointer keeps the object alive while its `ToString` runs.
      const auto object = AsObject();
      return object ? object->ToString() : "null";
    }
    default:
      if (const auto* type = Peek<const Type*>()) return *type ? (*type)->FullName() : "";
      return type_->operations_.ToText ? type_->operations_.ToText(Address()) : type_->FullName();
  }
}

bool Value::Equals(const Value& other) const {
  if (HoldsObject() && other.HoldsObject()) {
    // Two owned objects compare by address. Otherwise both become handles, so an owned and a weak
    // reference can be compared with each other.
    return shared_ && other.shared_ ? shared_ == other.shared_ : AsHandle() == other.AsHandle();
  }
  // Types must be the same, with no conversion: an int32_t 1 does not equal an int64_t 1.
  if (type_ != other.type_) return false;
  if (!type_) return true;
  if (type_->Kind() == TypeKind::List) return type_->ToList(*this) == type_->ToList(other);
  if (type_->operations_.Equal) return type_->operations_.Equal(Address(), other.Address());
  // Without an equality operation, shared content is equal only when it is the same instance.
  if (shared_) return shared_ == other.shared_;
  return std::memcmp(inline_, other.inline_, kInlineSize) == 0;
}

}  // namespace Engine
