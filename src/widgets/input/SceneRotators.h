#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Lets the player look around a scene a little: it turns an object as the device is tilted or, where there is no
/// gyroscope, as the pointer drags. It switches the gyroscope on when it is created.
class SceneRotator : public Component {
 public:
  /// What is turned.
  Handle<SceneObject> ObjScene;
  /// Degrees for each g of tilt, and for each pixel of a drag.
  float sensorMult = 40.0f;
  float touchMult = 0.05f;
  /// The largest turn to either side, in degrees.
  float rotLimit_X = 20.0f;
  float rotLimit_Y = 20.0f;
  /// The y of gravity when the device is held at rest.
  float defaultH = -0.3f;
  /// Tilt is followed in place of drags. Set at creation.
  bool sensorEnable = false;

  void ShowScene();
  /// Destroys `ObjScene` and the component's own object, and switches the gyroscope off.
  void CloseScene();

  /// Brings x and y within their limits; an angle above 180 counts as a negative one.
  Vector3 limitAngle(float x, float y, float z) const;
  void rotByGSensor();
  void rotByTouch();

  // These do nothing.

  void OnPressMove() {}
  void OnPressDouble() {}

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override { sensorEnable ? rotByGSensor() : rotByTouch(); }

 private:
  void TurnTo(float x, float y);

  Vector3 angles_at_press_;
  Vector2 pointer_at_press_;
  bool is_dragging_ = false;
};

// The two names by which scenes carry it.

class LodingSceneControl : public SceneRotator {};
class SensorRotator : public SceneRotator {};

}  // namespace RQFrame
