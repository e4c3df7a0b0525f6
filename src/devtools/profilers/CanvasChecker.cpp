#include "devtools/profilers/CanvasChecker.h"

#include "base/ProcessWide.h"
#include "engine/EngineLog.h"
#include "engine/scene/Scene.h"

namespace RQFrame {
namespace {

struct OverlayCheck {
  std::shared_ptr<CanvasCheck> Check = New<CanvasCheck>();
};

/// Looks below `parent`, down to the next canvases. The canvas's own object holds just the tester, which shows nothing.
bool AnElementHasMoved(const SceneObject& parent) {
  return std::ranges::any_of(parent.GetTransform()->ChildObjects(), [](const std::shared_ptr<SceneObject>& child) {
    if (!child->ActiveSelf() || child->GetComponent<Canvas>()) return false;
    const auto graphic = child->GetComponent<Graphic>();
    const auto renderer = graphic ? graphic->GetCanvasRenderer() : nullptr;
    return (renderer && renderer->HasMoved()) || AnElementHasMoved(*child);
  });
}

}  // namespace

void CanvasCheck::Enable(Handle<Canvas> ignored) {
  Disable();
  Canvas::WillRenderCanvases() += Bind(this, &CanvasCheck::Watch);
  for (const auto& canvas : Scene::FindAll<Canvas>()) {
    if (canvas == ignored) continue;
    if (canvas->GetComponent<Graphic>()) {
      EngineLog::Warning("The canvas " + canvas->Name() + " is not checked, because its object has a graphic");
    } else {
      testers_.push_back(canvas->GetSceneObject()->AddComponent<CanvasTesterImage>());
    }
  }
}

// At once: an object has room for one graphic, and new testers may follow in this frame.
void CanvasCheck::Disable() {
  for (const auto& tester : std::exchange(testers_, {})) DestroyNow(tester);
  Canvas::WillRenderCanvases() -= Bind(this, &CanvasCheck::Watch);
}

void CanvasCheck::Watch() {
  for (const auto& tester : testers_) {
    if (tester && tester->IsActiveAndEnabled() && AnElementHasMoved(*tester->GetSceneObject())) tester->startTipsAnim();
  }
}

void CanvasChecker::enableCanvasCheck(Handle<Canvas> ingro) { ProcessWide<OverlayCheck>().Check->Enable(ingro); }

void CanvasChecker::disableCanvasCheck() { ProcessWide<OverlayCheck>().Check->Disable(); }

}  // namespace RQFrame
