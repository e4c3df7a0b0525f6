/*
 * Keeps a single loading indicator open while requests are outstanding. `NotifyShow` raises a
 * process-wide count and opens the indicator on the step from 0 to 1, while `NotifyDispose` lowers
 * it and has `ForceDispose` close the indicator at 0. Time-outs are scheduled on a node apart from
 * the indicator and release through the same path.
 */
#include "ui/dialogs/Waiting.h"

#include "actions/appearance/Fades.h"
#include "actions/composite/CCSequence.h"
#include "actions/ease/CurveEases.h"
#include "actions/nodes/CCNodeRGBA.h"
#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "foundation/objects/RQCallback.h"

namespace RQFrame {
namespace {

using namespace RQAction;

/// A `Waiting` that `New` can make.
class Indicator final : public Waiting {
  void OnConstructed() override { SetClass(ClassOf<Waiting>()); }
};

struct Requests {
  int Count = 0;
  float DelayShowTime = 0.5f;
  std::shared_ptr<Waiting> OpenIndicator;
  std::shared_ptr<CCNode> TimeOuts = New<CCNode>();
  /// Never released, so that later requests find the template at hand.
  std::shared_ptr<LoadedAsset> Template;
};

void TimeOut(float /*elapsed*/) {
  RQCallback::Call(Waiting::overtimeCallback);
  Waiting::NotifyDispose();
}

}  // namespace

RQ_CLASS(Waiting, PopLayout);

Waiting::Waiting() : PopLayout(s_resBundle, s_resName, "", true, true) {
  IsAlphaMask = false;
  AlphaMask = 0.0f;
}

void Waiting::NotifyShow(float delayTime, float duration) {
  Requests& requests = ProcessWide<Requests>();
  requests.DelayShowTime = delayTime;
  if (++requests.Count == 1) Open();
  requests.TimeOuts->ScheduleOnce(&TimeOut, duration);
}

void Waiting::Open() {
  Requests& requests = ProcessWide<Requests>();
  if (!requests.Template) {
    requests.Template = ResourceUtil::LoadAssetToReleaseList<SceneObject>(s_resBundle, s_resName, nullptr, nullptr);
  }
  // Stored before `show`, because `OnLoaded` is static and finds the indicator only through this
  // field.
  const auto indicator = requests.OpenIndicator = New<Indicator>();
  indicator->AddNotifyLoadedCB(&OnLoaded);
  indicator->show();
}

void Waiting::OnLoaded() {
  const Requests& requests = ProcessWide<Requests>();
  // The indicator may have been closed before its content loaded, or the template may have failed
  // to load.
  if (!requests.OpenIndicator || !requests.OpenIndicator->template_SceneObject) return;
  const auto node = New<CCNodeRGBA>();
  node->CombineSceneObject(requests.OpenIndicator->template_SceneObject);
  node->SetOpacity(0);
  const auto appear = New<CCEaseCubicOut>(New<CCFadeTo>(0.0f, 255));
  node->RunAction(New<CCSequence>(New<CCDelayTime>(requests.DelayShowTime), appear));
}

void Waiting::NotifyDispose() {
  int& count = ProcessWide<Requests>().Count;
  // Without the floor, a surplus release would leave -1, and the next request would raise that to
  // 0 and open nothing.
  count = std::max(count - 1, 0);
  if (count == 0) ForceDispose();
}

void Waiting::ForceDispose() {
  Requests& requests = ProcessWide<Requests>();
  // The field is emptied before `Dispose`, so that a nested call finds null and returns.
  const auto indicator = std::exchange(requests.OpenIndicator, nullptr);
  if (!indicator) return;
  requests.Count = 0;
  // Drops pending time-outs, which would otherwise release requests made later.
  requests.TimeOuts->Cleanup();
  indicator->Dispose();
}

bool Waiting::HasWaiting() { return ProcessWide<Requests>().Count > 0; }

}  // namespace RQFrame
