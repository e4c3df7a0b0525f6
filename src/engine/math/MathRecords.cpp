// The maths types as templates, values and the inspector see them. A record that is written as an array lists its
// fields in this order.

#include "base/reflection/Register.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

namespace Engine {

RQ_CLASS(Vector2).Field("x", &Vector2::x).Field("y", &Vector2::y);
RQ_CLASS(Vector3).Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
RQ_CLASS(Vector4).Field("x", &Vector4::x).Field("y", &Vector4::y).Field("z", &Vector4::z).Field("w", &Vector4::w);
// The real part `w` comes last, so an array for no rotation reads 0, 0, 0, 1.
RQ_CLASS(Quaternion)
    .Field("x", &Quaternion::x)
    .Field("y", &Quaternion::y)
    .Field("z", &Quaternion::z)
    .Field("w", &Quaternion::w);

RQ_CLASS(Color).Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
// Channels here are bytes, not fractions: a half is 0.5 in a `Color` and 128 in a `Color32`.
RQ_CLASS(Color32).Field("r", &Color32::r).Field("g", &Color32::g).Field("b", &Color32::b).Field("a", &Color32::a);

RQ_CLASS(Rect).Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
// Stored as centre and full size, not as two corners: a box from 1 to 3 on an axis has centre 2
// and size 2 there.
RQ_CLASS(Bounds).Field("center", &Bounds::center).Field("size", &Bounds::size);
RQ_CLASS(Ray).Field("origin", &Ray::origin).Field("direction", &Ray::direction);
RQ_CLASS(Plane).Field("normal", &Plane::normal).Field("distance", &Plane::distance);

RQ_ENUM(WrapMode, Clamp, Loop, PingPong);
// As an array, 0, 1, 0, 2 is a key at time 0 with value 1, reached with slope 0 and left with
// slope 2.
RQ_CLASS(Keyframe)
    .Field("time", &Keyframe::time)
    .Field("value", &Keyframe::value)
    .Field("inTangent", &Keyframe::inTangent)
    .Field("outTangent", &Keyframe::outTangent);
// Binds the vector itself and not `AddKey`, while `Evaluate` searches by time: the keys must be
// listed in order of time, without duplicates.
RQ_CLASS(AnimationCurve)
    .Field("keys", &AnimationCurve::keys)
    .Field("preWrapMode", &AnimationCurve::preWrapMode)
    .Field("postWrapMode", &AnimationCurve::postWrapMode);

}  // namespace Engine
