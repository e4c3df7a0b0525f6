/*
 * Turns the saved graphics choice, or on a first run the device's tier, into a limit on shader
 * detail and a screen resolution. `Init` has to come first, as it records the native resolution
 * and the tier. The level ends up in `GraphicsSetting`, where `QueryActivityByGraphicLevel`
 * compares it with that of the marked content. Resolution changes run as routines on the system
 * manager, which must exist by then.
 */
#include "stage/quality/GraphicsSettingPerformer.h"

#include "assets/handles/LoadedAssetContainer.h"
#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "engine/app/Application.h"
#include "engine/graphics/materials/Shader.h"
#include "foundation/config/RQFrameConfig.h"
#include "foundation/log/Log.h"
#include "foundation/system/ResolutionSwitch.h"
#include "foundation/system/SystemManager.h"
#include "stage/quality/GraphicLevelBehaviour.h"
#include "stage/quality/GraphicsSetting.h"

namespace RQFrame {
namespace {

constexpr float kLeastScale = 0.7f;

// A level that is neither high nor middle, even one outside the enum, gets the low detail.
int32_t ShaderDetailOf(int32_t level) {
  const auto config = RQFrameConfig::Instance();
  switch (static_cast<EDevicePower>(level)) {
    case EDevicePower::EDP_High:
      return config->ShaderLOD_High();
    case EDevicePower::EDP_Middle:
      return config->ShaderLOD_Middle();
    default:
      return config->ShaderLOD_Low();
  }
}

void StartSwitchTo(Resolution resolution) {
  SystemManager* host = SystemManager::Instance();
  if (!host) throw InvalidOperationError("the resolution cannot be switched before the system manager exists");
  host->StartRoutine(SwitchResolution(resolution));
}

}  // namespace

RQ_CLASS(GraphicSettingPerformerBase, Object);
RQ_CLASS(GraphicsSettingPerformer, GraphicSettingPerformerBase, IService)
    .Property("DevicePower", &GraphicsSettingPerformer::DevicePower)
    .Property("RawResolution", &GraphicsSettingPerformer::RawResolution)
    .Property("ScreenHeightLimit", &GraphicsSettingPerformer::ScreenHeightLimit);

std::shared_ptr<GraphicSettingPerformerBase> GraphicSettingPerformerBase::Instance() {
  return ProcessWide<std::shared_ptr<GraphicSettingPerformerBase>>();
}

void GraphicSettingPerformerBase::SetInstance(std::shared_ptr<GraphicSettingPerformerBase> performer) {
  ProcessWide<std::shared_ptr<GraphicSettingPerformerBase>>() = std::move(performer);
}

void GraphicsSettingPerformer::Init(std::shared_ptr<IDevicesInfoProvider> devicesInfoProvider) {
  // Taken before anything is reduced, because this is the size that a later choice of the native
  // resolution returns to.
  raw_resolution_ = Screen::CurrentResolution();
  inited_ = true;
  DeviceAssessment::SetDevicesInfoProvider(std::move(devicesInfoProvider));
  device_power_ = DeviceAssessment::CheckPerformancePower();
  Log::InfoToFile("设备信息 测评结果: " + Value(device_power_).ToString());

  GraphicsSetting& setting = GraphicsSetting::Values();
  if (setting.RawResolution == GraphicsSetting::kUndecided) {
    setting.Graphics = static_cast<int32_t>(device_power_);
    setting.RawResolution =
        device_power_ == EDevicePower::EDP_High ? GraphicsSetting::kNative : GraphicsSetting::kReduced;
    GraphicsSetting::Save();
  }
  // A native choice returns at once here, since `uses_raw_resolution_` starts as true; only a
  // reduced one leads to a switch.
  SetResolution(setting.RawResolution == GraphicsSetting::kNative);
  SetGraphicLevel(setting.Graphics);
}

int32_t GraphicsSettingPerformer::ScreenHeightLimit() const { return RQFrameConfig::Instance()->ScreenDesignHeight(); }

void GraphicsSettingPerformer::SetGraphicLevel(int32_t lvl) {
  // This goes by the device's tier and not by `lvl`, so a low level on a high-tier device leaves
  // the asset cache alone.
  if (device_power_ != EDevicePower::EDP_High) LoadedAssetContainer::ReduceAssetCache();
  Shader::SetGlobalMaximumLod(ShaderDetailOf(lvl));
  GraphicsSetting::Values().Graphics = lvl;
}

void GraphicsSettingPerformer::SetResolution(bool bRawResolution) {
  if (!Application::IsMobilePlatform() || !inited_ || bRawResolution == uses_raw_resolution_) return;
  // Records the choice, not the outcome: on a screen within the height limit it becomes false
  // although no switch follows.
  uses_raw_resolution_ = bRawResolution;
  if (bRawResolution) {
    StartSwitchTo(raw_resolution_);
  } else {
    setDesignContentScale();
  }
}

void GraphicsSettingPerformer::setDesignContentScale() {
  if (!Application::IsMobilePlatform() || Screen::Height() <= ScreenHeightLimit()) return;
  float& scale = GraphicsSetting::Values().ResolutionScaleLow;
  // Written as a negated range so that NaN fails it too. A saved 0.5 becomes 0.9, and through the
  // reference the settings get the corrected value as well.
  if (!(scale >= kLeastScale && scale <= 1.0f)) scale = GraphicsSetting::kDefaultScale;
  // In single precision, where 1080 * 0.9 comes to 972 and not just short of it.
  const Vector2 reduced = Screen::Size() * scale;
  // A screen of 1920 by 1080 at 0.9 becomes 1728 by 972.
  StartSwitchTo({TruncateToInt(reduced.x), TruncateToInt(reduced.y)});
}

bool GraphicsSettingPerformer::QueryActivityByGraphicLevel(const GraphicLevelBehaviour& bhv) const {
  return GraphicsSetting::Values().Graphics >= bhv.glLevel;
}

}  // namespace RQFrame
