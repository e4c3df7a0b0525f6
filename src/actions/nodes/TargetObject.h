#pragma once

#include "actions/values/CCPoint.h"
#include "base/objects/Handle.h"
#include "foundation/objects/RQObject.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace RQAction {

/// Stands for one scene object, and keeps the values that actions animate. Main thread only.
///
/// Each setter writes through to the object at once, if there is a live one. The getters never look at the object: it
/// is read when it is bound, and not again. The 2D and 3D values are kept apart, so setting one leaves the other stale.
class TargetObject : public RQObject {
 public:
  /// Binds the object and reads its local placement and whether it is active in the scene. Null, or a destroyed
  /// object, unbinds and leaves the values of an object at rest. Skew is untouched either way.
  virtual void CombineSceneObject(Handle<SceneObject> object);
  Handle<SceneObject> sceneObject() const { return scene_object_; }
  /// Null without a live object.
  Handle<Transform> transform() const { return transform_ ? transform_ : nullptr; }
  /// Asks for the memory of the bound transform, which a setter writes, without reading it.
  void Prefetch() const;

  virtual CCPoint Position() const { return position_; }
  virtual void SetPosition(CCPoint position);
  virtual void SetPosition(float x, float y) { SetPosition({x, y}); }
  void GetPosition(float& x, float& y) const;
  float PositionX() const { return position_.X; }
  float PositionY() const { return position_.Y; }
  void SetPositionX(float x) { SetPosition(x, position_.Y); }
  void SetPositionY(float y) { SetPosition(position_.X, y); }

  virtual Vector3 Position3D() const { return position_3d_; }
  virtual void SetPosition3D(Vector3 position);

  /// Local Euler angles in degrees. `Rotation` reads the x angle; set to one number, it sets all three.
  virtual float Rotation() const { return rotation_.x; }
  virtual void SetRotation(float degrees) { Rotate({degrees, degrees, degrees}); }
  virtual void SetRotation(Vector3 degrees) { Rotate(degrees); }
  virtual float RotationX() const { return rotation_.x; }
  virtual float RotationY() const { return rotation_.y; }
  virtual float RotationZ() const { return rotation_.z; }
  virtual void SetRotationX(float x) { Rotate({x, rotation_.y, rotation_.z}); }
  virtual void SetRotationY(float y) { Rotate({rotation_.x, y, rotation_.z}); }
  virtual void SetRotationZ(float z) { Rotate({rotation_.x, rotation_.y, z}); }

  /// `Scale` reads the x scale, and sets x and y.
  virtual float Scale() const { return scale_.x; }
  virtual void SetScale(float scale) { Rescale({scale, scale}); }
  virtual float ScaleX() const { return scale_.x; }
  virtual float ScaleY() const { return scale_.y; }
  virtual void SetScaleX(float x) { Rescale({x, scale_.y}); }
  virtual void SetScaleY(float y) { Rescale({scale_.x, y}); }

  virtual float ScaleX3D() const { return scale_3d_.x; }
  virtual float ScaleY3D() const { return scale_3d_.y; }
  virtual float ScaleZ3D() const { return scale_3d_.z; }
  virtual void SetScaleX3D(float x) { Rescale3D({x, scale_3d_.y, scale_3d_.z}); }
  virtual void SetScaleY3D(float y) { Rescale3D({scale_3d_.x, y, scale_3d_.z}); }
  virtual void SetScaleZ3D(float z) { Rescale3D({scale_3d_.x, scale_3d_.y, z}); }

  /// Scene objects cannot be skewed: these matter only to a subclass that overrides `NotifySkew`.
  virtual float SkewX() const { return skew_.x; }
  virtual float SkewY() const { return skew_.y; }
  virtual void SetSkewX(float x) { Skew({x, skew_.y}); }
  virtual void SetSkewY(float y) { Skew({skew_.x, y}); }

  virtual bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);

  // The writes to the scene object. The 2D ones keep its z.

  virtual void NotifyPosition(float x, float y);
  virtual void NotifyPosition3D(float x, float y, float z);
  virtual void NotifyScale(float x, float y);
  virtual void NotifyScale3D(float x, float y, float z);
  /// Sets the alpha of the object's canvas group, adding one if need be.
  virtual void NotifyAlpha(float alpha);
  virtual void NotifyRotation(float x, float y, float z);
  virtual void NotifySkew(float /*x*/, float /*y*/) {}
  /// Sets the object's own active flag.
  virtual void NotifyVisible(bool visible);
  /// Colours the UI renderers of the object and its active descendants, and makes them opaque.
  virtual void NotifyTint(uint8_t r, uint8_t g, uint8_t b);

 private:
  void Rotate(Vector3 degrees);
  void Rescale(Vector2 scale);
  void Rescale3D(Vector3 scale);
  void Skew(Vector2 skew);

  Handle<Transform> transform_;
  CCPoint position_;
  Vector3 position_3d_;
  Vector3 rotation_;
  Vector2 scale_;
  Vector3 scale_3d_;
  Vector2 skew_;
  bool visible_ = false;
  Handle<SceneObject> scene_object_;
};

}  // namespace RQAction
