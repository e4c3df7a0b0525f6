/*
 * Registers the three invisible graphics with reflection, each as a `Graphic`.
 */
#include "ui/hits/InvisibleGraphics.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(RQTouchArea, Graphic);
RQ_CLASS(NonDrawingGraphic, Graphic);
RQ_CLASS(RoqaComm::InvisibleImage, Graphic);

}  // namespace RQFrame
