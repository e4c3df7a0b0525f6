#pragma once

#include <memory>
#include <string_view>

#include "stage/quality/DevicesInfoProvider.h"

namespace RQFrame {

enum class EDevicePower { EDP_low = 1, EDP_Middle = 2, EDP_High = 3 };

/// Sorts the device into a tier. Main thread only.
struct DeviceAssessment {
  static std::shared_ptr<IDevicesInfoProvider> DevicesInfoProvider();
  /// A provider that is not null replaces the table of known devices with its own.
  static void SetDevicesInfoProvider(std::shared_ptr<IDevicesInfoProvider> provider);

  /// Logs the device's facts, and judges by its memory and graphics limits alone: the table plays no part.
  static EDevicePower CheckPerformancePower();

  /// The tier of the first known device whose first two name parts both occur in `deviceName`.
  static bool TryGetPrePerformancePowerByName(std::string_view deviceName, int32_t& ppLvl);

  /// The 33 of "Android OS 13 / API-33"; -1 when the text has no such number.
  static int32_t GetApiLvl(std::string_view operatingSystem);
};

}  // namespace RQFrame
