#pragma once

#include <memory>

#include "platform/vendors/AdMediationSdk.h"
#include "platform/vendors/ConsentSdk.h"
#include "platform/vendors/StatisticsSdks.h"

namespace Engine {

/// The four SDKs that the framework calls directly, on every platform. They are called on the main thread, and must
/// call back on it.
///
/// An application puts its vendors' SDKs here before start-up. Until then each is a stand-in, which sends nothing, and
/// answers a request for consent or an ad, in the next frame, with "not available".
struct VendorSdks {
  static VendorSdks& Installed();

  VendorSdks();

  std::shared_ptr<IConsentSdk> Consent;
  std::shared_ptr<IAdMediationSdk> AdMediation;
  std::shared_ptr<IAttributionSdk> Attribution;
  std::shared_ptr<IAnalyticsSdk> Analytics;
};

}  // namespace Engine
