/*
 * Builds, joins, inverts and takes apart 2D affine maps. The pairs (a, b) and (c, d) are where the
 * x and y axes land, so Concat maps the first transform's axes without translation and its origin
 * with it. Translate and Scale write out the same product for their simple cases. The rotation and
 * scale setters instead rebuild an axis from its length and angle.
 */
#include "actions/values/CCAffineTransform.h"

#include "actions/math3d/MathHelper.h"

namespace RQAction {

CCSize CCAffineTransform::Transform(CCSize size, const CCAffineTransform& by) {
  return {by.a * size.Width + by.c * size.Height, by.b * size.Width + by.d * size.Height};
}

CCAffineTransform CCAffineTransform::Translate(CCAffineTransform then, float x, float y) {
  // The shift passes through the axes of `then`: with a = 2 and c = 0, an x of 3 adds 6 to tx.
  then.SetTranslation(then.tx + then.a * x + then.c * y, then.ty + then.b * x + then.d * y);
  return then;
}

CCAffineTransform CCAffineTransform::Rotate(const CCAffineTransform& then, float angle) {
  const auto [cos, sin] = CCPoint::ForAngle(angle);
  return Concat({cos, sin, -sin, cos, 0, 0}, then);
}

CCAffineTransform CCAffineTransform::Scale(CCAffineTransform then, float x, float y) {
  // The translation stays as it is, because scaling first leaves the origin in place.
  return {then.a * x, then.b * x, then.c * y, then.d * y, then.tx, then.ty};
}

CCAffineTransform CCAffineTransform::Concat(const CCAffineTransform& first, const CCAffineTransform& second) {
  const CCSize x_axis = Transform(CCSize(first.a, first.b), second);
  const CCSize y_axis = Transform(CCSize(first.c, first.d), second);
  const CCPoint origin = second.Transform(CCPoint(first.tx, first.ty));
  return {x_axis.Width, x_axis.Height, y_axis.Width, y_axis.Height, origin.X, origin.Y};
}

CCAffineTransform CCAffineTransform::Invert(const CCAffineTransform& transform) {
  const auto [a, b, c, d, tx, ty] = transform;
  // With a = 2, d = 4, tx = 6, ty = 8 and no b or c, k is 1/8 and the inverse translation is (-3,
  // -2).
  const float k = 1 / (a * d - b * c);
  return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

CCAffineTransform CCAffineTransform::Lerp(const CCAffineTransform& from, const CCAffineTransform& to, float t) {
  using Self = CCAffineTransform;
  // Blends field by field, not by angle. Halfway between the identity and a half turn, a and d are
  // both 0 and shapes collapse.
  const auto blend = [&](float Self::* field) { return MathHelper::Lerp(from.*field, to.*field, t); };
  return {blend(&Self::a), blend(&Self::b), blend(&Self::c), blend(&Self::d), blend(&Self::tx), blend(&Self::ty)};
}

CCRect CCAffineTransform::Transform(CCRect rect) const {
  // All four corners are needed, since after a turn or skew any of them can be the outermost.
  return CCRect::Around({Transform(rect.LowerLeft()), Transform(CCPoint(rect.MaxX(), rect.MinY())),
                         Transform(CCPoint(rect.MinX(), rect.MaxY())), Transform(rect.UpperRight())});
}

void CCAffineTransform::Transform(float x, float y, float& mapped_x, float& mapped_y) const {
  const CCPoint mapped = Transform(CCPoint(x, y));
  mapped_x = mapped.X;
  mapped_y = mapped.Y;
}

void CCAffineTransform::Transform(int& x, int& y) const {
  // Maps both coordinates before overwriting either, because each result depends on both.
  const CCPoint mapped = Transform(CCPoint(static_cast<float>(x), static_cast<float>(y)));
  x = TruncateToInt(mapped.X);
  y = TruncateToInt(mapped.Y);
}

void CCAffineTransform::SetTranslation(float x, float y) {
  tx = x;
  ty = y;
}

void CCAffineTransform::SetRotation(float rotation) {
  // Must be read before SetAxisX changes a and b. Axes turned by 0.2 and 0.5 have a skew of 0.3,
  // so a rotation of 1 puts them at 1 and 1.3. Scales are lengths and carry no sign; a mirrored
  // axis shows up as a half turn in its angle and survives that way.
  const float skew = GetRotationY() - GetRotationX();
  SetAxisX(GetScaleX(), rotation);
  SetAxisY(GetScaleY(), rotation + skew);
}

void CCAffineTransform::SetScaleRotation(float scale_x, float scale_y, float angle) {
  SetAxisX(scale_x, angle);
  SetAxisY(scale_y, angle);
}

void CCAffineTransform::SetAxisX(float scale, float angle) {
  a = Precise::Cos(angle) * scale;
  b = Precise::Sin(angle) * scale;
}

void CCAffineTransform::SetAxisY(float scale, float angle) {
  // The y axis runs a quarter turn ahead of the x axis, hence (-sin, cos). GetRotationY undoes
  // this by reading (d, -c).
  c = -Precise::Sin(angle) * scale;
  d = Precise::Cos(angle) * scale;
}

}  // namespace RQAction
