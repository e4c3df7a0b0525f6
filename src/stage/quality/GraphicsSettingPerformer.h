#pragma once

#include <memory>

#include "engine/app/Screen.h"
#include "foundation/services/Services.h"
#include "stage/quality/DeviceAssessment.h"

namespace RQFrame {

class GraphicLevelBehaviour;

/// Whoever decides which marked content is shown. Main thread only.
class GraphicSettingPerformerBase : public Object {
 public:
  /// Null until there is one; it is kept until another takes its place.
  static std::shared_ptr<GraphicSettingPerformerBase> Instance();
  static void SetInstance(std::shared_ptr<GraphicSettingPerformerBase> performer);

  virtual bool QueryActivityByGraphicLevel(const GraphicLevelBehaviour& bhv) const = 0;
};

/// Puts `GraphicsSetting` into effect. The game's code makes one, which becomes `Instance`, and calls `Init`.
class GraphicsSettingPerformer : public GraphicSettingPerformerBase, public IService {
 public:
  /// Assesses the device. The first run takes level and resolution from the tier and saves them; later runs use what
  /// was saved.
  void Init(std::shared_ptr<IDevicesInfoProvider> devicesInfoProvider);

  /// The lowest tier until `Init`.
  EDevicePower DevicePower() const { return device_power_; }
  /// Whether the native resolution is chosen.
  bool RawResolution() const { return uses_raw_resolution_; }
  /// Screens up to this height are never reduced.
  int32_t ScreenHeightLimit() const;

  /// Limits shader detail, and notes the level in the settings without saving them.
  void SetGraphicLevel(int32_t lvl);
  void SetGraphicLevel(EDevicePower lvl) { SetGraphicLevel(static_cast<int32_t>(lvl)); }

  /// Switches at the end of the frame. Nothing happens before `Init`, off a mobile platform, or without a change.
  void SetResolution(bool bRawResolution);
  /// Scales the present resolution by `ResolutionScaleLow` if it is higher than the limit.
  void setDesignContentScale();

  bool QueryActivityByGraphicLevel(const GraphicLevelBehaviour& bhv) const override;

 protected:
  void OnConstructed() override { SetInstance(Shared(this)); }

 private:
  bool inited_ = false;
  EDevicePower device_power_ = EDevicePower::EDP_low;
  Resolution raw_resolution_;
  bool uses_raw_resolution_ = true;
};

}  // namespace RQFrame
