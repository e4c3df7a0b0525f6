/*
 * Insets a root rect at its top and bottom by the safe area, and sets the insets back to zero in
 * `RestoreRootScale`.
 */
#include "ui/adapters/SafeAreaRootAdapter.h"

#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "foundation/log/Log.h"

namespace RQFrame {

RQ_CLASS(SafeAreaRootAdapter, SpecialScreenAdapter);

void SafeAreaRootAdapter::ProcessSpecialScreen(SpecialScreenType, SafeArea safeArea) {
  // The component's own setting decides; the screen type passed in is ignored.
  if (fullScreenAdapterType != SpecialScreenType::NotAdapter) SetupRootScale(safeArea);
}

void SafeAreaRootAdapter::SetupRootScale(SafeArea safeArea) {
  EngineLog::Info("[SafeAreaRootAdapter] safeArea:" + safeArea.ToString());
  // With `leftTop` 40 and `rightBottom` 20 the offsets are {0, 20} and {0, -40}: the upper one is
  // negated to point inwards.
  if (const auto rect = GetRectTransform()) rect->SetOffsets({0.0f, safeArea.rightBottom}, {0.0f, -safeArea.leftTop});
}

void SafeAreaRootAdapter::RestoreRootScale() {
  if (const auto rect = GetRectTransform()) return rect->SetOffsets({}, {});
  Log::Warning("[SafeAreaRootAdapter] RestoreRootScale RectLayout is null @" + GetSceneObject()->ToString());
}

}  // namespace RQFrame
