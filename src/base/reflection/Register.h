#pragma once

// A class registers beside its code, in its .cpp file:
//
//     RQ_CLASS(Shop, RQBehaviour)
//         .With(ObjectRegistAttribute())                       // before any member: marks the class
//         .Field("Price", &Shop::Price)
//         .Field("Title", &Shop::Title).With(BindAttribute("head/title"))
//         .Property("Stock", &Shop::Stock, &Shop::SetStock)
//         .Property("IsEmpty", &Shop::IsEmpty)
//         .Method("Buy", &Shop::Buy);
//
//     RQ_CLASS(Offer).Field("Count", &Offer::Count);           // a record or a static class
//     RQ_ENUM(Currency, Coins, Gems);
//
// Static fields, properties and methods register in the same way. To register members that are not public, the class
// declares `static const Registration registration_;` and uses `RQ_CLASS_PRIVATE`.

#include <cstring>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "base/reflection/Type.h"

namespace Engine {

/// The half of a registration that does not depend on the class.
class TypeBuilder {
 public:
  /// `names` is the comma-separated source text of the enumerators.
  static Registration Enumeration(const Type& type, std::string_view names, const std::vector<int64_t>& numbers,
                                  bool is_flags);

 protected:
  explicit TypeBuilder(const Type& type);

  void SetObjectOperations(std::shared_ptr<Object> (*factory)(), void* (*from_object)(Object*));
  void Rename(std::string full_name);
  void Annotate(std::shared_ptr<const Annotation> annotation);
  void Restrict(Visibility access);
  void MarkTransient();
  void AddData(const char* name, MemberKind kind, bool is_static, const Type& type, const Member::Accessor& read,
               const Member::Accessor& write);
  void AddMethod(const char* name, bool is_static, const Type& result, std::initializer_list<const Type*> parameters,
                 const Member::Accessor& call);

 private:
  Member& Add(const char* name, MemberKind kind, bool is_static, const Type& type);

  Type* type_;
};

/// What a registration statement leaves behind: nothing.
struct Registration {
  Registration() = default;
  Registration(const TypeBuilder&) {}
};

namespace Detail {

template <class Pointer>
Member::Accessor Erase(Pointer pointer, decltype(Member::Accessor::Thunk) thunk) {
  Member::Accessor accessor{.Thunk = thunk};
  static_assert(sizeof pointer <= sizeof accessor.Pointer);
  std::memcpy(accessor.Pointer, &pointer, sizeof pointer);
  return accessor;
}

template <class Pointer>
Pointer Restore(const Member::Accessor& accessor) {
  Pointer pointer;
  std::memcpy(&pointer, accessor.Pointer, sizeof pointer);
  return pointer;
}

/// A parameter is kept, for the length of the call, as something that a `Value` can give.
template <class Parameter, class Plain = std::remove_cvref_t<Parameter>>
using Stored = std::conditional_t<std::same_as<Plain, std::string_view>, std::string, Plain>;

template <class Result, class... Parameters>
struct Signature {
  using ResultType = Stored<Result>;

  template <class T, class Pointer>
  static Value Call(const Member::Accessor& accessor, void* self, std::span<const Value> arguments) {
    return CallWith(static_cast<T*>(self), Restore<Pointer>(accessor), arguments,
                    std::index_sequence_for<Parameters...>());
  }

  template <class T, class Pointer, size_t... Index>
  static Value CallWith(T* self, Pointer pointer, std::span<const Value> arguments, std::index_sequence<Index...>) {
    const auto call = [&]() -> Result {
      if constexpr (std::is_member_function_pointer_v<Pointer>) {
        return (self->*pointer)(arguments[Index].template As<Stored<Parameters>>()...);
      } else {
        return pointer(arguments[Index].template As<Stored<Parameters>>()...);
      }
    };
    if constexpr (std::is_void_v<Result>) {
      return call(), Value();
    } else {
      return Value::Of(call());
    }
  }

  static void WithParameterTypes(const auto& use) { use({&TypeOf<Stored<Parameters>>()...}); }
};

template <class Result, class... Parameters>
Signature<Result, Parameters...> SignatureOf(Result (*)(Parameters...));
template <class Result, class Class, class... Parameters>
Signature<Result, Parameters...> SignatureOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
Signature<Result, Parameters...> SignatureOf(Result (Class::*)(Parameters...) const);

}  // namespace Detail

/// Fills the registry's entry of `T`. `With`, `Private`, `Protected` and `Transient` apply to what was named last.
template <class T, class... Bases>
class ClassBuilder : public TypeBuilder {
  static_assert((std::derived_from<T, Bases> && ...));

 public:
  ClassBuilder() : TypeBuilder(TypeOf<T>()) {
    if constexpr (std::is_polymorphic_v<T>) {
      std::shared_ptr<Object> (*factory)() = nullptr;
      if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
        factory = []() -> std::shared_ptr<Object> { return New<T>(); };
      }
      SetObjectOperations(factory, [](Object* object) -> void* { return dynamic_cast<T*>(object); });
    }
  }

  /// Gives the class another full name than its C++ name.
  ClassBuilder& Named(std::string full_name) { return Rename(std::move(full_name)), *this; }

  template <std::derived_from<Annotation> A>
  ClassBuilder& With(A annotation) {
    return Annotate(New<A>(std::move(annotation))), *this;
  }

  ClassBuilder& Private() { return Restrict(Visibility::Private), *this; }
  ClassBuilder& Protected() { return Restrict(Visibility::Protected), *this; }
  /// A clone does not take this member over: it follows from others, or belongs to the running object.
  ClassBuilder& Transient() { return MarkTransient(), *this; }

  /// `&T::Field`, of an instance or static field.
  template <class Pointer>
  ClassBuilder& Field(const char* name, Pointer pointer) {
    using Content = std::remove_reference_t<decltype(FieldOf(nullptr, pointer))>;
    Member::Accessor write;
    if constexpr (!std::is_const_v<Content>) write = Detail::Erase(pointer, &WriteField<Pointer, Content>);
    AddData(name, MemberKind::Field, std::is_pointer_v<Pointer>, TypeOf<Content>(),
            Detail::Erase(pointer, &ReadField<Pointer>), write);
    return *this;
  }

  template <class Getter, class Setter = std::nullptr_t>
  ClassBuilder& Property(const char* name, Getter getter, Setter setter = nullptr) {
    Member::Accessor write;
    if constexpr (!std::is_null_pointer_v<Setter>) write = Caller(setter);
    AddData(name, MemberKind::Property, std::is_pointer_v<Getter>, ResultOf(getter), Caller(getter), write);
    return *this;
  }

  template <class Pointer>
  ClassBuilder& Method(const char* name, Pointer pointer) {
    decltype(Detail::SignatureOf(pointer))::WithParameterTypes([&](std::initializer_list<const Type*> parameters) {
      AddMethod(name, std::is_pointer_v<Pointer>, ResultOf(pointer), parameters, Caller(pointer));
    });
    return *this;
  }

 private:
  template <class Pointer>
  static auto& FieldOf(void* self, Pointer pointer) {
    if constexpr (std::is_pointer_v<Pointer>) {
      return *pointer;
    } else {
      return static_cast<T*>(self)->*pointer;
    }
  }

  template <class Pointer>
  static Value ReadField(const Member::Accessor& accessor, void* self, std::span<const Value>) {
    return Value::Of(FieldOf(self, Detail::Restore<Pointer>(accessor)));
  }

  template <class Pointer, class Content>
  static Value WriteField(const Member::Accessor& accessor, void* self, std::span<const Value> arguments) {
    FieldOf(self, Detail::Restore<Pointer>(accessor)) = arguments[0].As<Content>();
    return {};
  }

  template <class Pointer>
  static Member::Accessor Caller(Pointer pointer) {
    return Detail::Erase(pointer, &decltype(Detail::SignatureOf(pointer))::template Call<T, Pointer>);
  }

  template <class Pointer>
  static const Type& ResultOf(Pointer pointer) {
    return TypeOf<typename decltype(Detail::SignatureOf(pointer))::ResultType>();
  }
};

template <class E>
Registration RegisterEnumeration(std::string_view names, std::initializer_list<E> values, bool is_flags) {
  std::vector<int64_t> numbers;
  for (const E value : values) numbers.push_back(static_cast<int64_t>(value));
  return TypeBuilder::Enumeration(TypeOf<E>(), names, numbers, is_flags);
}

}  // namespace Engine

#define RQ_JOIN_(left, right) left##right
#define RQ_JOIN(left, right) RQ_JOIN_(left, right)
#define RQ_REGISTRATION [[maybe_unused]] static const ::Engine::Registration RQ_JOIN(kRegistration, __COUNTER__)

#define RQ_CLASS(...) RQ_REGISTRATION = ::Engine::ClassBuilder<__VA_ARGS__>()
#define RQ_CLASS_PRIVATE(Class, ...) \
  const ::Engine::Registration Class::registration_ = ::Engine::ClassBuilder<Class __VA_OPT__(, ) __VA_ARGS__>()

#define RQ_ENUMERATION(is_flags, Enumeration, ...)                                            \
  RQ_REGISTRATION = [] {                                                                      \
    using enum Enumeration;                                                                   \
    return ::Engine::RegisterEnumeration<Enumeration>(#__VA_ARGS__, {__VA_ARGS__}, is_flags); \
  }()
#define RQ_ENUM(...) RQ_ENUMERATION(false, __VA_ARGS__)
/// An enumeration whose values are bits, and print as "Left, Top".
#define RQ_FLAGS(...) RQ_ENUMERATION(true, __VA_ARGS__)
