#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/objects/Object.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A known kind of device: what its name contains, and its tier.
struct GraphicDeviceInfo {
  std::vector<std::string> Names;
  int32_t DPLevel = 0;
};

class IDevicesInfoProvider {
 public:
  virtual ~IDevicesInfoProvider() = default;

  /// Appends the known devices.
  virtual void LoadStaticData(std::vector<GraphicDeviceInfo>& devicesLst) = 0;
};

/// Reads known devices from a text with a line for each: two or more name parts joined by "|", a tab, and the tier.
/// A bad line is logged and left out.
class RQDevicesInfoProvider : public Object, public IDevicesInfoProvider {
 public:
  explicit RQDevicesInfoProvider(std::string configStr) : config_str_(std::move(configStr)) {}

  void LoadStaticData(std::vector<GraphicDeviceInfo>& devicesLst) override;

 private:
  std::string config_str_;
};

}  // namespace RQFrame
