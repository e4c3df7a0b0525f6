/*
 * Determines the kind of screen and how much of its height is unsafe, and hands both to the
 * adapters' overrides. Type and insets sit in one process-wide state, where each is found at the
 * first request and then kept. An adapter starts this path itself at its creation, enabling or
 * start, whereas a change of type is pushed to the adapters found in the scene. The type has no
 * influence on the measured insets, so simulating a notch leaves them as they are.
 */
#include "ui/adapters/SpecialScreenAdapter.h"

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "base/text/Text.h"
#include "devtools/overlay/DebugCanvas.h"
#include "engine/app/Device.h"
#include "engine/app/Screen.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

using SafeArea = SpecialScreenAdapter::SafeArea;

constexpr float kDesignWidth = 720.0f;

constexpr std::pair<std::string_view, SpecialScreenType> kNotchedModels[] = {
    {"iPhone10,3", SpecialScreenType::iPhone_X},      {"iPhone10,6", SpecialScreenType::iPhone_X},
    {"iPhone11,2", SpecialScreenType::iPhone_XS},     {"iPhone11,4", SpecialScreenType::iPhone_XS_MAX},
    {"iPhone11,6", SpecialScreenType::iPhone_XS_MAX},
};

// The toggle's first state comes from the current type. Switching it off sets `Normal`, whatever
// the device itself is.
void AddSimulationToggle(Handle<DebugCanvas> overlay, const std::string& path, SpecialScreenType type) {
  overlay->AddDebugToggle(path, SpecialScreenAdapter::GetScreenType() == type, [overlay, type](bool is_on) {
    SpecialScreenAdapter::SetScreenTypeByDebugCanvas(overlay, is_on ? type : SpecialScreenType::Normal);
  });
}

void AddSimulationToggles(Handle<DebugCanvas> overlay) {
  AddSimulationToggle(overlay, "适配/iPhone X", SpecialScreenType::iPhone_X);
  AddSimulationToggle(overlay, "适配/iPhone XS MAX", SpecialScreenType::iPhone_XS_MAX);
}

/// Made when the adapters are first used, and from then on the debug overlay offers to simulate a notch.
struct ScreenState {
  ScreenState() { DebugCanvas::addOpenHandler(&AddSimulationToggles); }

  SpecialScreenType Type = SpecialScreenType::Unknow;
  std::optional<SafeArea> Insets;
  std::map<SpecialScreenType, SafeArea> InsetsByType;
};

ScreenState& State() { return ProcessWide<ScreenState>(); }

SafeArea MeasureInsets() {
  const Rect safe = Screen::SafeArea();
  // Converts screen units to design units: at 1080 by 2340 with a safe height of 2250, the ratio
  // is 0.667 and the missing 90 become 60. A missing 300 would become 200, which the clamp cuts to
  // 85.
  const float ratio = kDesignWidth / Screen::Size().x;
  const float top = Clamp(ratio * (Screen::Size().y - safe.height), 0.0f, SpecialScreenAdapter::maxOffset);
  Log::InfoToFile(
      Format("[SpecialScreenAdapter] Screen.safeArea: {0}  ratio:{1}  maxOffset:{2} ScreenSafeArea.leftTop: {3}", safe,
             ratio, SpecialScreenAdapter::maxOffset, top));
  return {.leftTop = top};
}

}  // namespace

RQ_ENUM(SpecialScreenType, Unknow, Normal, iPhone_X, iPhone_XS, iPhone_XS_MAX, NotAdapter);
RQ_ENUM(ScreenAdapterUpdateType, OnCreated, OnEnabled, OnStarted);

RQ_CLASS(SpecialScreenAdapter, Component)
    .Field("fullScreenAdapterType", &SpecialScreenAdapter::fullScreenAdapterType)
    .Field("fullScreenAdapterOffsetTop", &SpecialScreenAdapter::fullScreenAdapterOffsetTop)
    .Field("fullScreenAdapterOffsetBottom", &SpecialScreenAdapter::fullScreenAdapterOffsetBottom)
    .Field("fullScreenAdapterUpdate", &SpecialScreenAdapter::fullScreenAdapterUpdate);

std::string SafeArea::ToString() const { return Concat("[SafeArea] leftTop ", leftTop, ", rightBottom ", rightBottom); }

SafeArea SpecialScreenAdapter::GetScreenSafeArea() {
  auto& insets = State().Insets;
  if (!insets) insets = MeasureInsets();
  return *insets;
}

SpecialScreenType SpecialScreenAdapter::GetScreenType() {
  if (State().Type == SpecialScreenType::Unknow) State().Type = GetScreenTypeFromSystem();
  return State().Type;
}

SpecialScreenType SpecialScreenAdapter::GetScreenTypeFromSystem() {
  for (const auto& [model, type] : kNotchedModels) {
    // A match anywhere in the device's model string is enough, and the first entry that matches
    // wins.
    if (Contains(Device::Facts().Model, model)) return type;
  }
  return SpecialScreenType::Normal;
}

void SpecialScreenAdapter::SetScreenType(SpecialScreenType type) {
  // The new type is stored before the adapters run, so one that asks for it gets the new value.
  // Setting the held type again stops here, so adapters that add to their rectangle do not add
  // twice.
  if (std::exchange(State().Type, type) == type) return;
  for (const auto& adapter : Scene::FindAll<SpecialScreenAdapter>()) {
    if (adapter) adapter->ProcessSpecialScreen(type, GetScreenSafeArea());
  }
}

void SpecialScreenAdapter::SetScreenTypeByDebugCanvas(Handle<Component> canvas, SpecialScreenType type) {
  if (const auto masks = canvas->GetTransform()->Find(node_screen_masks)) {
    // Shows the child whose name is the type's text, such as "iPhone_X", and hides its siblings. A
    // type without a picture hides them all.
    for (const auto& mask : masks->Children()) mask->GetSceneObject()->SetActive(mask->Name() == TextOf(type));
  }
  SetScreenType(type);
}

const std::map<SpecialScreenType, SafeArea>& SpecialScreenAdapter::config() { return State().InsetsByType; }

void SpecialScreenAdapter::initConfig(SpecialScreenType type, SafeArea safeArea) {
  if (!State().InsetsByType.emplace(type, safeArea).second)
    throw ArgumentError(Concat(type, " has its insets already"));
}

void SpecialScreenAdapter::initScreenConfig() {
  using enum SpecialScreenType;
  // A second call throws at the first type, since its entry is already there.
  for (const SpecialScreenType type : {iPhone_X, iPhone_XS, iPhone_XS_MAX}) initConfig(type, {.leftTop = 61.0f});
}

void SpecialScreenAdapter::ProcessSpecialScreen(SpecialScreenType screenType) {
  // This is a copy, so one component's offsets do not reach the shared insets.
  SafeArea insets = GetScreenSafeArea();
  // Without a top inset, the bottom offset is dropped too.
  if (insets.leftTop > 0.0f) {
    insets.leftTop += fullScreenAdapterOffsetTop;
    insets.rightBottom += fullScreenAdapterOffsetBottom;
  }
  ProcessSpecialScreen(screenType, insets);
}

void SpecialScreenAdapter::OnCreated() { AdaptScreen(); }

void SpecialScreenAdapter::OnEnabled() {
  // This comes on top of the pass in `OnCreated`, and repeats at each enabling.
  if (fullScreenAdapterUpdate == ScreenAdapterUpdateType::OnEnabled) AdaptScreen();
}

void SpecialScreenAdapter::OnStarted() {
  if (fullScreenAdapterUpdate == ScreenAdapterUpdateType::OnStarted) AdaptScreen();
}

}  // namespace RQFrame
