/*
 * Gives a vector type its component-wise arithmetic, curves and array transforms, written once for
 * every size. The vector passes itself as the template argument, so the functions take and return
 * the concrete type. Each applies a scalar function to matching components, and a scalar amount is
 * first made into a vector so that it can go the same way. The array forms all end in MapRange,
 * which checks everything before it writes and then calls the vector's own single-value Transform
 * or TransformNormal.
 */
#pragma once

#include <vector>

#include "actions/math3d/ComponentWise.h"
#include "actions/math3d/MathHelper.h"

namespace RQAction {

/// What `CCVector2`, `CCVector3` and `CCVector4` have in common. The curves are those of `MathHelper`.
template <class Vector>
struct VectorOperations : Euclidean<Vector> {
  using Array = std::vector<Vector>;

  friend constexpr Vector operator*(const Vector& a, const Vector& b) {
    return Each([](float x, float y) { return x * y; }, a, b);
  }
  // These are float divisions, so a zero component in the divisor throws nothing; it gives an
  // infinity or a NaN in that component alone.
  friend constexpr Vector operator/(const Vector& a, const Vector& b) {
    return Each([](float x, float y) { return x / y; }, a, b);
  }

  static float Distance(Vector a, Vector b) { return (a - b).Length(); }
  // Needs no square root, so it is the cheaper one for comparing distances; compare it with a
  // squared limit.
  static constexpr float DistanceSquared(Vector a, Vector b) { return (a - b).LengthSquared(); }
  static constexpr Vector Min(Vector a, Vector b) {
    return Each([](float x, float y) { return MathHelper::Min(x, y); }, a, b);
  }
  static constexpr Vector Max(Vector a, Vector b) {
    return Each([](float x, float y) { return MathHelper::Max(x, y); }, a, b);
  }
  // The lower bound is applied last and so wins when the bounds are crossed: 5 between min 8 and
  // max 2 becomes 2, then 8.
  static constexpr Vector Clamp(Vector value, Vector min, Vector max) { return Max(min, Min(max, value)); }
  // The normal must have length 1. For (1, -1) and normal (0, 1) the dot product is -1, so (0, -2)
  // is subtracted and the result is (1, 1). A normal of (0, 2) would give (1, 7).
  static constexpr Vector Reflect(Vector vector, Vector normal) {
    return vector - normal * (2.0f * Vector::Dot(vector, normal));
  }

  static constexpr Vector Lerp(Vector from, Vector to, float amount) {
    return Each(MathHelper::Lerp, from, to, Vector(amount));
  }
  static constexpr Vector LerpPrecise(Vector from, Vector to, float amount) {
    return Each(MathHelper::LerpPrecise, from, to, Vector(amount));
  }
  static constexpr Vector Barycentric(Vector a, Vector b, Vector c, float amount_of_b, float amount_of_c) {
    return Each(MathHelper::Barycentric, a, b, c, Vector(amount_of_b), Vector(amount_of_c));
  }
  static Vector CatmullRom(Vector a, Vector b, Vector c, Vector d, float amount) {
    return Each(MathHelper::CatmullRom, a, b, c, d, Vector(amount));
  }
  // Points and tangents have the same type, so the compiler cannot catch a swap: keep this order
  // in step with the scalar function's.
  static Vector Hermite(Vector from, Vector from_tangent, Vector to, Vector to_tangent, float amount) {
    return Each(MathHelper::Hermite, from, from_tangent, to, to_tangent, Vector(amount));
  }
  static Vector SmoothStep(Vector from, Vector to, float amount) {
    return Each(MathHelper::SmoothStep, from, to, Vector(amount));
  }

  /// The array forms, `by` a matrix or a rotation. A missing or short array is an `ArgumentError`, and changes nothing.
  template <class By>
  static void Transform(const Array* source, int source_index, const By& by, Array* destination, int destination_index,
                        int length) {
    MapRange(source, source_index, destination, destination_index, length,
             [&](Vector value) { return Vector::Transform(value, by); });
  }
  template <class By>
  static void Transform(const Array* source, const By& by, Array* destination) {
    // The length is worked out before the ranged form is entered, so a null array is already
    // reported there.
    Transform(source, 0, by, destination, 0, WholeLength(source, destination));
  }
  template <class By>
  static void TransformNormal(const Array* source, int source_index, const By& by, Array* destination,
                              int destination_index, int length) {
    // The body is compiled only when it is called, so a vector type without a TransformNormal can
    // still use this base.
    MapRange(source, source_index, destination, destination_index, length,
             [&](Vector value) { return Vector::TransformNormal(value, by); });
  }
  template <class By>
  static void TransformNormal(const Array* source, const By& by, Array* destination) {
    TransformNormal(source, 0, by, destination, 0, WholeLength(source, destination));
  }

  std::string DebugDisplayString() const { return JoinFields(this->Components(), "  "); }

 private:
  using Euclidean<Vector>::Each;

  static void RequireArrays(const Array* source, const Array* destination) {
    if (!source) throw ArgumentNullError("sourceArray");
    if (!destination) throw ArgumentNullError("destinationArray");
  }

  static int WholeLength(const Array* source, const Array* destination) {
    // Must come before the sizes are read, which is why it is not left to MapRange. A destination
    // may be longer than the source; its tail is left alone.
    RequireArrays(source, destination);
    if (destination->size() < source->size()) {
      throw ArgumentError("Destination array length is lesser than source array length");
    }
    return static_cast<int>(source->size());
  }

  // The indexes are 64-bit so that index plus length cannot overflow: 2147483647 + 1 stays
  // positive and fails the length check. A length of 0 or less makes the loop do nothing.
  template <class Function>
  static void MapRange(const Array* source, int64_t source_index, Array* destination, int64_t destination_index,
                       int length, Function function) {
    RequireArrays(source, destination);
    if (std::ssize(*source) < source_index + length) {
      throw ArgumentError("Source array length is lesser than sourceIndex + length");
    }
    if (std::ssize(*destination) < destination_index + length) {
      throw ArgumentError("Destination array length is lesser than destinationIndex + length");
    }
    // The length checks let negative indexes through: index -1 with length 3 needs only 2 elements
    // by their sum.
    if (source_index < 0 || destination_index < 0) throw OutOfRangeError("An array index is negative");
    // Runs upward and reads each element before writing it, so an array can be transformed in
    // place when both indexes are equal.
    for (int i = 0; i < length; ++i) (*destination)[destination_index + i] = function((*source)[source_index + i]);
  }
};

}  // namespace RQAction
