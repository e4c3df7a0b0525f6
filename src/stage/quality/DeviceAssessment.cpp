/*
 * Judges devices in two separate ways: by fixed limits on memory, texture size and render targets,
 * and by a table of known names that a provider fills. Provider and table sit in one process-wide
 * KnownDevices, so a new provider affects later lookups by name from anywhere. GetApiLvl stands
 * apart and only reads a number out of a text.
 */
#include "stage/quality/DeviceAssessment.h"

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "base/text/NumberText.h"
#include "base/text/Pattern.h"
#include "base/text/Text.h"
#include "engine/app/Device.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

struct KnownDevices {
  std::shared_ptr<IDevicesInfoProvider> Provider;
  std::vector<GraphicDeviceInfo> Table;
};

/// What a device must have at least to reach a tier.
struct Requirement {
  EDevicePower Tier;
  int Megabytes;
  int TextureSize;
  int RenderTargets;
};

// Must run from the highest tier down, because the first entry whose limits are all met wins. A
// device with 3000 megabytes, a texture size of 8192 and 4 render targets fails the first entry on
// texture size and comes out as EDP_Middle.
constexpr Requirement kRequirements[] = {
    {.Tier = EDevicePower::EDP_High, .Megabytes = 2500, .TextureSize = 16000, .RenderTargets = 4},
    {.Tier = EDevicePower::EDP_Middle, .Megabytes = 1700, .TextureSize = 4096, .RenderTargets = 2},
};

void LogFacts(const DeviceFacts& device) {
  const auto log = [](std::string_view name, const auto& value) {
    Log::InfoToFile(Concat("设备信息 ", name, ": ", value));
  };
  log("DeviceModel", device.Model);
  log("OperatingSystem", device.OperatingSystem);
  log("graphicsDeviceName", device.GraphicsName);
  log("graphicsDeviceID", device.GraphicsId);
  log("graphicsDeviceType", device.GraphicsType);
  log("graphicsDeviceVendor", device.GraphicsVendor);
  log("graphicsDeviceVersion", device.GraphicsVersion);
  log("supportedRenderTargetCount", device.RenderTargetCount);
  log("maxTextureSize", device.MaxTextureSize);
  log("systemMemorySize", device.SystemMemoryMegabytes);
  log("Astc4x4", device.SupportsAstc4x4);
}

}  // namespace

RQ_ENUM(EDevicePower, EDP_low, EDP_Middle, EDP_High);

std::shared_ptr<IDevicesInfoProvider> DeviceAssessment::DevicesInfoProvider() {
  return ProcessWide<KnownDevices>().Provider;
}

void DeviceAssessment::SetDevicesInfoProvider(std::shared_ptr<IDevicesInfoProvider> provider) {
  auto& known = ProcessWide<KnownDevices>();
  known.Provider = provider;
  // A null provider is stored, but the table loaded earlier stays in use.
  if (!provider) return;
  // RQDevicesInfoProvider appends to the list it is given, so old entries would otherwise remain
  // and be found first.
  known.Table.clear();
  provider->LoadStaticData(known.Table);
}

EDevicePower DeviceAssessment::CheckPerformancePower() {
  const DeviceFacts& device = Device::Facts();
  LogFacts(device);
  for (const Requirement& least : kRequirements) {
    if (device.SystemMemoryMegabytes >= least.Megabytes && device.MaxTextureSize >= least.TextureSize &&
        device.RenderTargetCount >= least.RenderTargets) {
      return least.Tier;
    }
  }
  return EDevicePower::EDP_low;
}

bool DeviceAssessment::TryGetPrePerformancePowerByName(std::string_view deviceName, int32_t& ppLvl) {
  for (const auto& [names, level] : ProcessWide<KnownDevices>().Table) {
    // The size is tested before the two names are read. The names "Foo" and "12" match "Foo 12"
    // but also "Foo 125", so the order of the table matters.
    if (names.size() >= 2 && Contains(deviceName, names[0]) && Contains(deviceName, names[1])) {
      ppLvl = level;
      return true;
    }
  }
  return false;
}

int32_t DeviceAssessment::GetApiLvl(std::string_view operatingSystem) {
  const auto match = Pattern(R"(API-(\d+))").Find(operatingSystem);
  // The fallback also covers digits that do not fit into 32 bits.
  return match ? TryParse<int32_t>((*match)[1].Text).value_or(-1) : -1;
}

}  // namespace RQFrame
