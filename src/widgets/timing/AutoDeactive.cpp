/*
 * Each enabling starts a routine that waits and then switches off the whole object, not just this
 * component.
 */
#include "widgets/timing/AutoDeactive.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(AutoDeactive, Component).Field("timeLength", &AutoDeactive::timeLength);

Steps AutoDeactive::DeactivateLater() {
  co_yield WaitForSeconds(timeLength);
  GetSceneObject()->SetActive(false);
}

}  // namespace RQFrame
