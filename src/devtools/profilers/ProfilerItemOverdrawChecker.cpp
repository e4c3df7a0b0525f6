/*
 * Swaps materials and one camera's background on a switch, and keeps what was there in three saved
 * members until `Revert` puts it back. Each switch reverts first, and `Apply` then saves and
 * replaces on the camera, the renderers and the UI graphics in turn. Renderers get clones of
 * `matRender` that are cached by render queue until the item is destroyed, while UI elements all
 * share `matUI` itself.
 */
#include "devtools/profilers/ProfilerItemOverdrawChecker.h"

#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "devtools/profilers/CanvasMaterials.h"
#include "engine/content/Instantiate.h"

namespace RQFrame {
namespace {

/// Depths less than a thousandth apart count as equal. That is no strict order, hence a scan and not a sort.
Handle<Camera> FirstCamera() {
  Handle<Camera> first;
  for (const auto& camera : Camera::AllEnabled()) {
    // A camera takes over only when it is lower by a full thousandth: a difference of -0.0005
    // truncates to 0 and keeps the earlier find, -0.002 gives -2 and replaces it. With no enabled
    // camera the result stays null.
    if (!first || TruncateToInt((camera->Depth - first->Depth) * 1000.0f) < 0) first = camera;
  }
  return first;
}

}  // namespace

RQ_CLASS(ProfilerItemOverdrawChecker, BuiltinItem)
    .Field("tog", &ProfilerItemOverdrawChecker::tog)
    .Field("text", &ProfilerItemOverdrawChecker::text)
    .Field("matRender", &ProfilerItemOverdrawChecker::matRender)
    .Field("matUI", &ProfilerItemOverdrawChecker::matUI);

std::shared_ptr<Material> ProfilerItemOverdrawChecker::getOverdrawMat(const Material& material) {
  const int queue = material.EffectiveRenderQueue();
  auto& overdraw = overdraw_by_queue_[queue];
  if (!overdraw) {
    overdraw = Clone(*matRender);
    // The queue decides when a material is drawn, so the clone takes that of the material it
    // replaces instead of the one copied from `matRender`.
    overdraw->RenderQueue = queue;
  }
  return overdraw;
}

void ProfilerItemOverdrawChecker::OnStarted() {
  // Read before the first switch, because `Switch` overwrites the caption and needs the bare name
  // to build on.
  item_name_ = text->GetText();
  tog->ValueChanged += Bind(this, &ProfilerItemOverdrawChecker::Switch);
}

void ProfilerItemOverdrawChecker::OnDestroyed() {
  // Comes before the clones are destroyed, since renderers still refer to them until their own
  // materials are back.
  Revert();
  for (const auto& [queue, overdraw] : std::exchange(overdraw_by_queue_, {})) Engine::DestroyNow(overdraw);
}

void ProfilerItemOverdrawChecker::Switch(bool on) {
  Revert();
  text->SetText(on ? Concat(item_name_, "\n", Apply()) : item_name_);
}

size_t ProfilerItemOverdrawChecker::Apply() {
  // Shared by both replacing steps, so a material used by a renderer and by a graphic counts once.
  MaterialSet replaced;
  BlackenFirstCamera();
  ReplaceOnRenderers(replaced);
  ReplaceOnGraphics(replaced);
  return replaced.size();
}

void ProfilerItemOverdrawChecker::BlackenFirstCamera() {
  const auto camera = FirstCamera();
  if (!camera) return;
  saved_camera_ = {.Target = camera,
                   .Background = std::exchange(camera->BackgroundColor, Color::Black()),
                   .ClearMode = std::exchange(camera->ClearMode, CameraClear::SolidColor)};
}

void ProfilerItemOverdrawChecker::ReplaceOnRenderers(MaterialSet& replaced) {
  for (const auto& renderer : Scene::FindAll<Renderer>()) {
    MaterialList materials = renderer->SharedMaterials();
    // Saves a copy before the loop below edits the list in place.
    saved_renderers_.push_back({renderer, materials});
    for (auto& material : materials) {
      // An empty slot stays empty and is not counted.
      if (!material) continue;
      replaced.emplace(material);
      material = getOverdrawMat(*material);
    }
    renderer->SetSharedMaterials(std::move(materials));
  }
}

void ProfilerItemOverdrawChecker::ReplaceOnGraphics(MaterialSet& replaced) {
  const auto own_canvas = tog->TargetGraphic()->GetCanvas();
  for (const auto& graphic : Scene::FindAll<Graphic>()) {
    const auto renderer = graphic->GetCanvasRenderer();
    if (!renderer || graphic->GetCanvas() == own_canvas) continue;
    const MaterialList materials = CanvasMaterials::Of(*renderer);
    saved_graphics_.push_back({renderer, materials});
    for (const auto& material : materials) {
      if (material) replaced.emplace(material);
    }
    CanvasMaterials::Set(*renderer, OverdrawSlots(materials));
  }
}

MaterialList ProfilerItemOverdrawChecker::OverdrawSlots(MaterialList materials) const {
  // Slots A, null, B become `matUI`, null, `matUI`. The result depends on the list alone, so
  // `Revert` can work it out again from the saved materials and compare it with what the element
  // has now.
  std::ranges::replace_if(materials, [](const auto& material) { return material != nullptr; }, matUI);
  return materials;
}

void ProfilerItemOverdrawChecker::Revert() {
  // Each saved member is emptied as it is read, so a second call finds nothing to put back. The
  // target may have been destroyed in the meantime.
  if (const auto saved = std::exchange(saved_camera_, std::nullopt); saved && saved->Target) {
    saved->Target->BackgroundColor = saved->Background;
    saved->Target->ClearMode = saved->ClearMode;
  }
  for (const auto& [renderer, materials] : std::exchange(saved_renderers_, {})) {
    if (renderer) renderer->SetSharedMaterials(materials);
  }
  // A graphic that has been rebuilt since has its right materials already. The saved ones may be none, which hides it.
  for (const auto& [renderer, materials] : std::exchange(saved_graphics_, {})) {
    if (renderer && CanvasMaterials::Of(*renderer) == OverdrawSlots(materials))
      CanvasMaterials::Set(*renderer, materials);
  }
}

}  // namespace RQFrame
