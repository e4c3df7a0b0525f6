#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "base/Errors.h"

namespace Engine {

class Type;
struct Registration;

/// The registry's entry for a C++ class, whether or not the class is registered. Any thread.
const Type& ClassOf(const std::type_info& info);

template <class T>
const Type& ClassOf() {
  static const Type& type = ClassOf(typeid(T));
  return type;
}

/// The root of every class with identity. Made by `New<T>()` and held by `std::shared_ptr`.
///
/// An interface is an ordinary class with a virtual destructor; it does not derive from `Object`.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object& other) noexcept : enable_shared_from_this(other) {}
  Object& operator=(const Object&) noexcept { return *this; }
  virtual ~Object();

  /// The most derived class.
  const Type& GetClass() const { return class_ ? *class_ : ClassOf(typeid(*this)); }
  bool IsA(const Type& class_or_interface) const;

  /// The full class name, unless a subclass has something better to say.
  virtual std::string ToString() const;

  /// For `New` alone. A base class hides this to learn, at compile time, about the class being made.
  template <class Final>
  static void NoteFinalClass(Object&) {}

 protected:
  /// Runs right after the constructor, when virtual calls reach the final class and `Shared(this)` works.
  virtual void OnConstructed() {}

  /// Makes the object count as `type`, its C++ class or a base of that, from now on.
  void SetClass(const Type& type) { class_ = &type; }

 private:
  template <class T, class... Arguments>
  friend std::shared_ptr<T> New(Arguments&&... arguments);

  const Type* class_ = nullptr;
};

/// The one factory of objects.
template <class T, class... Arguments>
std::shared_ptr<T> New(Arguments&&... arguments) {
  auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
  Object& base = *object;
  base.class_ = &ClassOf<T>();
  T::template NoteFinalClass<T>(*object);
  base.OnConstructed();
  return object;
}

/// A strong reference to an object, as its own class: `Shared(this)`.
template <std::derived_from<Object> T>
std::shared_ptr<T> Shared(T* object) {
  return std::shared_ptr<T>(object->shared_from_this(), object);
}

/// A weak reference to an object, as its own class: `Weak(this)`.
template <std::derived_from<Object> T>
std::weak_ptr<T> Weak(T* object) {
  return Shared(object);
}

/// `object` as the class or interface `To`; null when it is null or is not one.
template <class To, class From>
To* Cast(From* object) {
  if constexpr (std::derived_from<From, To>) {
    return object;
  } else if constexpr (std::derived_from<From, Object>) {
    return object && object->IsA(ClassOf<To>()) ? dynamic_cast<To*>(object) : nullptr;
  } else {
    return dynamic_cast<To*>(object);
  }
}

template <class To, class From>
std::shared_ptr<To> Cast(const std::shared_ptr<From>& object) {
  To* converted = Cast<To>(object.get());
  return converted ? std::shared_ptr<To>(object, converted) : nullptr;
}

}  // namespace Engine
