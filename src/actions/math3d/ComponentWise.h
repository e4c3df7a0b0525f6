#pragma once

#include <array>
#include <tuple>

#include "actions/math3d/Fields.h"

namespace RQAction {

/// The arithmetic that vectors, quaternions and matrices all do component by component. `Self` lists its float
/// members in `kComponents`. Equality is exact, and nothing guards against a division by zero.
template <class Self>
struct ComponentWise {
  static constexpr Self Add(const Self& a, const Self& b) { return a + b; }
  static constexpr Self Subtract(const Self& a, const Self& b) { return a - b; }
  static constexpr Self Negate(const Self& value) { return -value; }
  /// What these two mean between two values is what `Self`'s own `*` and `/` mean.
  static constexpr Self Multiply(const Self& a, const Self& b) { return a * b; }
  static constexpr Self Divide(const Self& a, const Self& b) { return a / b; }
  static constexpr Self Multiply(const Self& value, float factor) { return value * factor; }
  static constexpr Self Divide(const Self& value, float divisor) { return value / divisor; }

  friend constexpr Self operator+(const Self& a, const Self& b) {
    return Each([](float x, float y) { return x + y; }, a, b);
  }
  friend constexpr Self operator-(const Self& a, const Self& b) {
    return Each([](float x, float y) { return x - y; }, a, b);
  }
  friend constexpr Self operator-(const Self& value) {
    return Each([](float x) { return -x; }, value);
  }
  friend constexpr Self operator*(const Self& value, float factor) {
    return Each([factor](float x) { return x * factor; }, value);
  }
  friend constexpr Self operator*(float factor, const Self& value) { return value * factor; }
  friend constexpr Self operator/(const Self& value, float divisor) {
    return Each([divisor](float x) { return x / divisor; }, value);
  }
  friend constexpr bool operator==(const Self& a, const Self& b) { return a.Components() == b.Components(); }

  constexpr bool Equals(const Self& other) const { return self() == other; }
  constexpr int GetHashCode() const {
    return std::apply([](auto... components) { return HashOfFloats({components...}); }, Components());
  }

  /// The components as an array, in order.
  constexpr auto Components() const {
    return std::apply([this](auto... members) { return std::array{self().*members...}; }, Self::kComponents);
  }

 protected:
  constexpr const Self& self() const { return static_cast<const Self&>(*this); }
  constexpr Self& self() { return static_cast<Self&>(*this); }

  /// Each component of the result is `function` of the same component of each value.
  template <class Function, class... Values>
  static constexpr Self Each(Function function, const Values&... values) {
    Self result;
    for (const auto member : Self::kComponents) result.*member = function(values.*member...);
    return result;
  }
};

/// Adds length and direction, for vectors and quaternions.
template <class Self>
struct Euclidean : ComponentWise<Self> {
  static constexpr float Dot(const Self& a, const Self& b) {
    float sum = 0.0f;
    for (const auto member : Self::kComponents) sum += a.*member * b.*member;
    return sum;
  }
  static Self Normalize(const Self& value) { return value * (1.0f / value.Length()); }

  constexpr float LengthSquared() const { return Dot(this->self(), this->self()); }
  float Length() const { return std::sqrt(LengthSquared()); }
  void Normalize() { this->self() = Normalize(this->self()); }

  /// As in "{X:1 Y:2.5}".
  std::string ToString() const { return AxesText(this->Components()); }
};

}  // namespace RQAction
