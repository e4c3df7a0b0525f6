#pragma once

#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/containers/OrderedMap.h"
#include "base/objects/Handle.h"

namespace Engine {

class Value;

/// How values of the C++ type `T` go into a `Value` and come out again.
template <class T>
struct ValueTraits;

/// The registry's entry for any C++ type. A handle or a pointer has the type of its object, an optional that of its
/// content.
template <class T>
const Type& TypeOf() {
  return ValueTraits<std::remove_cvref_t<T>>::Describe();
}

enum class TypeKind {
  Void,
  Any,  ///< `Value` itself
  Boolean,
  Integer,
  Float,
  Text,
  Enumeration,
  Record,  ///< any other type that is copied
  List,
  Callback,
  Class,
  Interface,
};

using ValueList = std::vector<Value>;
using ValueMap = OrderedMap<std::string, Value>;

namespace Detail {

template <class T>
concept Callable = requires { &T::operator(); };

template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

}  // namespace Detail

/// The one dynamic value: null, or a value of any C++ type together with its exact `Type`. An int32 is not an int64.
///
/// Numbers, text, enumerations, records, lists and maps are held by value. An object given as a shared pointer is held
/// strongly; one given as a handle, weakly.
class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(std::nullopt_t) {}
  Value(const char* text);

  template <class T>
    requires(!std::same_as<T, Value> && !Detail::Callable<T> && !std::is_array_v<T> && !std::same_as<T, char*>)
  Value(const T& value) : Value(Of(value)) {}

  /// The same as the constructor, but also takes callbacks, which never convert by themselves.
  template <class T>
  static Value Of(const T& value) {
    if constexpr (std::is_null_pointer_v<T> || std::same_as<T, std::nullopt_t> || std::same_as<T, const char*>) {
      return Value(value);
    } else if constexpr (Detail::TextLike<T> && !std::same_as<T, std::string>) {
      return Of(std::string(value));
    } else {
      return ValueTraits<T>::Box(value);
    }
  }

  bool IsNull() const { return !type_; }
  /// The exact type, or an object's run-time class; null for null.
  const Type* GetType() const { return type_; }

  /// Whether the value is not null and `As<T>()` would give it.
  template <class T>
  bool Is() const {
    return IsA(TypeOf<T>());
  }
  bool IsA(const Type& type) const;

  /// The value as `T`, without conversion: `As<int32_t>()`, `As<std::string>()`, `As<Handle<Transform>>()`,
  /// `As<std::shared_ptr<IService>>()`. Null suits a handle, a pointer and an optional. Else `InvalidCastError`.
  template <class T>
  T As() const {
    return ValueTraits<T>::Unbox(*this);
  }

  template <class T>
  std::optional<T> TryAs() const {
    return Is<T>() ? std::optional<T>(As<T>()) : std::nullopt;
  }

  /// The held number, text, record, list or map without a copy; null when the value is not a `T`.
  template <class T>
  const T* Peek() const {
    return type_ == &TypeOf<T>() ? static_cast<const T*>(Address()) : nullptr;
  }

  /// The held object; null for anything else, and for a weakly held object whose memory has gone.
  std::shared_ptr<Object> AsObject() const;
  /// Whether the value holds an engine object that has been destroyed.
  bool IsDestroyed() const;

  /// An integer or a floating-point number.
  bool IsNumber() const;
  /// Any number, boolean or enumeration, converted. `InvalidCastError` for anything else.
  double ToDouble() const;
  /// Any integer, boolean or enumeration; the largest unsigned values wrap. `InvalidCastError` for anything else.
  int64_t ToInt64() const;

  /// "" for null, "True" and "False", an enumeration's name, the shortest number text, an object's `ToString`.
  std::string ToString() const;

  /// Objects are equal by identity, everything else by type and content.
  friend bool operator==(const Value& left, const Value& right) { return left.Equals(right); }

 private:
  template <class>
  friend struct ValueTraits;
  friend class Member;
  friend class Type;

  static constexpr size_t kInlineSize = sizeof(Handle<EngineObject>);

  template <class T>
  static Value Copying(const Type& type, const T& content) {
    Value value;
    value.type_ = &type;
    if constexpr (std::is_trivially_copyable_v<T> && sizeof(T) <= kInlineSize && alignof(T) <= alignof(void*)) {
      new (value.inline_) T(content);
    } else {
      value.shared_ = std::make_shared<T>(content);
    }
    return value;
  }

  static Value Strong(std::shared_ptr<Object> object);
  static Value Weak(Handle<EngineObject> object, const Type& declared);

  const void* Address() const { return shared_ ? shared_.get() : inline_; }
  bool HoldsObject() const;
  Handle<EngineObject> AsHandle() const;
  bool Equals(const Value& other) const;
  void Require(const Type& type) const;

  const Type* type_ = nullptr;
  std::shared_ptr<void> shared_;  // an object, or content too large to lie inline; content is never changed
  alignas(void*) std::byte inline_[kInlineSize] = {};
};

/// What can be done with a copied type without knowing it. An operation that the type lacks is null.
struct TypeOperations {
  TypeKind Kind = TypeKind::Record;
  Value (*MakeDefault)() = nullptr;
  Value (*Copy)(const void*) = nullptr;
  bool (*Equal)(const void*, const void*) = nullptr;
  std::string (*ToText)(const void*) = nullptr;
  int64_t (*ToInteger)(const void*) = nullptr;
  Value (*FromInteger)(int64_t) = nullptr;
  const Type& (*Element)() = nullptr;
  ValueList (*ToList)(const void*) = nullptr;
  Value (*FromList)(const ValueList&) = nullptr;
};

namespace Detail {

const Type& InternCopiedType(const std::type_info& info, const TypeOperations& operations);

template <class T>
constexpr bool kIsVector = false;
template <class T>
constexpr bool kIsVector<std::vector<T>> = true;

template <class T>
constexpr TypeKind KindOf() {
  if (std::same_as<T, bool>) return TypeKind::Boolean;
  if (std::is_integral_v<T>) return TypeKind::Integer;
  if (std::is_floating_point_v<T>) return TypeKind::Float;
  if (std::is_enum_v<T>) return TypeKind::Enumeration;
  if (std::same_as<T, std::string>) return TypeKind::Text;
  if (kIsVector<T>) return TypeKind::List;
  return Callable<T> ? TypeKind::Callback : TypeKind::Record;
}

template <class T>
const T& Content(const void* address) {
  return *static_cast<const T*>(address);
}

template <class T>
void AddListOperations(TypeOperations& operations) {
  using Element = typename T::value_type;
  operations.Element = &TypeOf<Element>;
  operations.ToList = [](const void* list) {
    ValueList values;
    for (const auto& element : Content<T>(list)) values.push_back(Value::Of<Element>(element));
    return values;
  };
  operations.FromList = [](const ValueList& values) {
    T list;
    for (const Value& value : values) list.push_back(value.As<Element>());
    return Value::Of(list);
  };
}

template <class T>
TypeOperations OperationsOf() {
  TypeOperations operations{.Kind = KindOf<T>()};
  if constexpr (std::is_copy_constructible_v<T>) {
    operations.Copy = [](const void* value) { return Value::Of(Content<T>(value)); };
    if constexpr (std::is_default_constructible_v<T>) operations.MakeDefault = [] { return Value::Of(T()); };
  }
  if constexpr (kIsVector<T>) {
    AddListOperations<T>(operations);
  } else if constexpr (std::equality_comparable<T>) {
    operations.Equal = [](const void* left, const void* right) { return Content<T>(left) == Content<T>(right); };
  }
  if constexpr (requires(const T& value) { std::string(value.ToString()); }) {
    operations.ToText = [](const void* value) { return std::string(Content<T>(value).ToString()); };
  }
  if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    operations.ToInteger = [](const void* value) { return static_cast<int64_t>(Content<T>(value)); };
    operations.FromInteger = [](int64_t number) { return Value::Of(static_cast<T>(number)); };
  }
  return operations;
}

}  // namespace Detail

template <class T>
struct ValueTraits {
  static const Type& Describe() {
    if constexpr (std::is_polymorphic_v<T>) {
      return ClassOf<T>();
    } else {
      static const Type& type = Detail::InternCopiedType(typeid(T), Detail::OperationsOf<T>());
      return type;
    }
  }

  static Value Box(const T& value) {
    static_assert(!std::is_polymorphic_v<T>, "an object goes into a Value by pointer or handle");
    return Value::Copying(Describe(), value);
  }

  static T Unbox(const Value& value) {
    value.Require(Describe());
    return Detail::Content<T>(value.Address());
  }
};

template <>
struct ValueTraits<void> {
  static const Type& Describe() { return Detail::InternCopiedType(typeid(void), {.Kind = TypeKind::Void}); }
};

template <>
struct ValueTraits<Value> {
  static const Type& Describe() { return Detail::InternCopiedType(typeid(Value), {.Kind = TypeKind::Any}); }
  static Value Box(const Value& value) { return value; }
  static Value Unbox(const Value& value) { return value; }
};

template <class T>
struct ValueTraits<std::optional<T>> {
  static const Type& Describe() { return TypeOf<T>(); }
  static Value Box(const std::optional<T>& value) { return value ? Value::Of(*value) : Value(); }
  static std::optional<T> Unbox(const Value& value) {
    return value.IsNull() ? std::nullopt : std::optional<T>(value.As<T>());
  }
};

template <class T>
  requires std::is_polymorphic_v<T>
struct ValueTraits<std::shared_ptr<T>> {
  static const Type& Describe() { return ClassOf<T>(); }
  static Value Box(const std::shared_ptr<T>& object) { return Value::Strong(Cast<Object>(object)); }
  static std::shared_ptr<T> Unbox(const Value& value) {
    if (!value.IsNull()) value.Require(Describe());
    return Cast<T>(value.AsObject());
  }
};

template <class T>
struct ValueTraits<Handle<T>> {
  static const Type& Describe() { return ClassOf<T>(); }
  static Value Box(const Handle<T>& handle) {
    return Value::Weak(Handle<EngineObject>(handle, Cast<EngineObject>(handle.Peek())), Describe());
  }
  static Handle<T> Unbox(const Value& value) {
    if (value.IsNull()) return nullptr;
    value.Require(Describe());
    const Handle<EngineObject> handle = value.AsHandle();
    return Handle<T>(handle, Cast<T>(handle.Peek()));
  }
};

/// `this` goes in as a handle when it is an engine object, and as a shared pointer otherwise.
template <std::derived_from<Object> T>
struct ValueTraits<T*> {
  static const Type& Describe() { return ClassOf<T>(); }
  static Value Box(T* pointer) {
    auto* object = const_cast<Object*>(static_cast<const Object*>(pointer));
    if (auto* engine_object = Cast<EngineObject>(object)) return Value::Weak(engine_object, Describe());
    return object ? Value::Strong(object->shared_from_this()) : Value();
  }
};

// The commonest types are described once, in Value.cpp, and not again in every file that uses them.
extern template struct ValueTraits<bool>;
extern template struct ValueTraits<int32_t>;
extern template struct ValueTraits<uint32_t>;
extern template struct ValueTraits<int64_t>;
extern template struct ValueTraits<uint64_t>;
extern template struct ValueTraits<float>;
extern template struct ValueTraits<double>;
extern template struct ValueTraits<std::string>;

}  // namespace Engine
