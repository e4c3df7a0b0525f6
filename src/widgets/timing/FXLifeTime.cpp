/*
 * A single routine, begun at the component's start, waits and then destroys the object.
 */
#include "widgets/timing/FXLifeTime.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(FXLifeTime, Component).Field("autoDestory", &FXLifeTime::autoDestory).Field("lifeTime", &FXLifeTime::lifeTime);

void FXLifeTime::OnStarted() {
  // Read only here, so setting it later starts no countdown.
  if (autoDestory) StartRoutine(DestroyLater());
}

Steps FXLifeTime::DestroyLater() {
  co_yield WaitForSeconds(lifeTime);
  Destroy(GetSceneObject());
}

}  // namespace RQFrame
