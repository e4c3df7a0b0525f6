#pragma once

#include "actions/values/CCRect.h"

namespace RQAction {

/// Maps (x, y) to (a * x + c * y + tx, b * x + d * y + ty). The default is all zeros. Angles are in radians.
struct CCAffineTransform {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 0.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  static const CCAffineTransform Identity;

  static CCPoint Transform(CCPoint point, const CCAffineTransform& by) { return by.Transform(point); }
  /// Leaves out the translation.
  static CCSize Transform(CCSize size, const CCAffineTransform& by);
  static CCRect Transform(CCRect rect, const CCAffineTransform& by) { return by.Transform(rect); }

  /// Each of these three puts its step before `then`.
  static CCAffineTransform Translate(CCAffineTransform then, float x, float y);
  static CCAffineTransform Rotate(const CCAffineTransform& then, float angle);
  static CCAffineTransform Scale(CCAffineTransform then, float x, float y);
  static CCAffineTransform Concat(const CCAffineTransform& first, const CCAffineTransform& second);
  /// A transform without an inverse gives infinities or NaN.
  static CCAffineTransform Invert(const CCAffineTransform& transform);
  static CCAffineTransform Lerp(const CCAffineTransform& from, const CCAffineTransform& to, float t);
  static constexpr bool Equal(const CCAffineTransform& a, const CCAffineTransform& b) { return a == b; }

  [[nodiscard]] constexpr CCPoint Transform(CCPoint point) const {
    return {a * point.X + c * point.Y + tx, b * point.X + d * point.Y + ty};
  }
  /// The upright rectangle around the mapped corners.
  [[nodiscard]] CCRect Transform(CCRect rect) const;
  void Transform(float x, float y, float& mapped_x, float& mapped_y) const;
  void Transform(float& x, float& y) const { Transform(x, y, x, y); }
  /// Truncates.
  void Transform(int& x, int& y) const;

  /// Makes this the transform followed by `second`.
  void Concat(const CCAffineTransform& second) { *this = Concat(*this, second); }
  void SetLerp(const CCAffineTransform& from, const CCAffineTransform& to, float t) { *this = Lerp(from, to, t); }

  float TranslationX() const { return tx; }
  float TranslationY() const { return ty; }
  void SetTranslationX(float x) { tx = x; }
  void SetTranslationY(float y) { ty = y; }
  void SetTranslation(float x, float y);
  void ConcatTranslation(float x, float y) { SetTranslation(tx + x, ty + y); }

  /// How far each axis is turned; the two differ by the skew.
  float GetRotationX() const { return CCPoint::ToAngle({a, b}); }
  float GetRotationY() const { return CCPoint::ToAngle({d, -c}); }
  float GetRotation() const { return GetRotationX(); }
  /// Keeps the scales and the skew.
  void SetRotation(float rotation);

  float GetScaleX() const { return CCPoint(a, b).Length(); }
  float GetScaleY() const { return CCPoint(d, c).Length(); }
  void SetScaleX(float scale) { SetAxisX(scale, GetRotationX()); }
  void SetScaleY(float scale) { SetAxisY(scale, GetRotationY()); }
  /// These two drop the skew.
  void SetScale(float x, float y) { SetScaleRotation(x, y, GetRotation()); }
  void SetScaleRotation(float scale_x, float scale_y, float angle);
  void ConcatScale(float x, float y) { *this = Scale(*this, x, y); }

  constexpr bool operator==(const CCAffineTransform&) const = default;
  constexpr bool Equals(const CCAffineTransform& other) const { return *this == other; }
  constexpr int GetHashCode() const { return HashOfFloats({a, b, c, d, tx, ty}); }

 private:
  void SetAxisX(float scale, float angle);
  void SetAxisY(float scale, float angle);
};

inline constexpr CCAffineTransform CCAffineTransform::Identity{1, 0, 0, 1, 0, 0};

}  // namespace RQAction
