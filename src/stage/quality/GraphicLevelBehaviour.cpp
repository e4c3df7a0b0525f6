/*
 * Deactivates marked content as it is created when the performer in charge finds the graphics
 * level too low; nothing here repeats the check when the level changes later.
 */
#include "stage/quality/GraphicLevelBehaviour.h"

#include "base/reflection/Register.h"
#include "stage/quality/GraphicsSettingPerformer.h"

namespace RQFrame {

RQ_CLASS(IAttachedEffectBehaviour);
RQ_CLASS(GraphicLevelBehaviour, Component, IAttachedEffectBehaviour)
    .Field("glLevel", &GraphicLevelBehaviour::glLevel)
    .Property("BVisible", &GraphicLevelBehaviour::BVisible, &GraphicLevelBehaviour::SetBVisible);

void GraphicLevelBehaviour::OnCreated() {
  const auto performer = GraphicSettingPerformerBase::Instance();
  // With no performer set, the object is left as it is.
  if (performer && !performer->QueryActivityByGraphicLevel(*this)) GetSceneObject()->SetActive(false);
}

}  // namespace RQFrame
