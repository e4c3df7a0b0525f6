#pragma once

#include "sdk/SelfNamed.h"

namespace RQFrame {

/// The event centre's names for talking to the two SDK proxies, with their arguments. Attributes are a `ValueMap`; ids,
/// currencies and amounts are texts. An event with other arguments than these is ignored.
struct SDKProxyConsts {
  // Heard by `StatsSDKProxy`.

  RQ_SELF_NAMED(ATTRIBUTION_SET_CUSTOM_USER_ID);  ///< user id
  RQ_SELF_NAMED(ATTRIBUTION_CUSTOM_EVENT);        ///< event name, attributes (which may be empty, but not null)
  RQ_SELF_NAMED(ATTRIBUTION_LEVEL_ACHIEVED);      ///< attributes
  RQ_SELF_NAMED(ATTRIBUTION_CUSTOM_REVENUE);      ///< product id, currency, amount
  RQ_SELF_NAMED(ATTRIBUTION_GET_DEVICE_ID);       ///< a callback that takes a text
  RQ_SELF_NAMED(ATTRIBUTION_GET_INFO);            ///< a callback that takes a text
  RQ_SELF_NAMED(ANALYTICS_TRACK_IAP);             ///< item id, currency, amount, receipt, signature

  // Raised by it.

  RQ_SELF_NAMED(ATTRIBUTION_NOTIFY_INFO);  ///< the attribution as JSON

  // Heard by `AdMediationSDKProxy`.

  RQ_SELF_NAMED(GOOGLE_UMP_START_CONSENT);
  RQ_SELF_NAMED(GOOGLE_UMP_REST_CONSENT);
  RQ_SELF_NAMED(AD_MEDIATION_IS_AD_READY);  ///< a callback that takes a bool
  RQ_SELF_NAMED(AD_MEDIATION_LOAD_AD);
  RQ_SELF_NAMED(AD_MEDIATION_SHOW_AD);
  RQ_SELF_NAMED(AD_MEDIATION_LAUNCH_TEST_SUITE);

  // Raised by it.

  RQ_SELF_NAMED(AD_MEDIATION_CALLBACK_ON_AD_LOADED);
  RQ_SELF_NAMED(AD_MEDIATION_CALLBACK_ON_AD_LOAD_FAILED);  ///< {"code":...,"msg":...}, or the empty text
  RQ_SELF_NAMED(AD_MEDIATION_CALLBACK_ON_AD_DISPLAYED);
  RQ_SELF_NAMED(AD_MEDIATION_CALLBACK_ON_AD_DISPLAY_FAILED);  ///< the same
  RQ_SELF_NAMED(AD_MEDIATION_CALLBACK_ON_AD_CLICKED);
  RQ_SELF_NAMED(AD_MEDIATION_CALLBACK_ON_AD_CLOSED);
  RQ_SELF_NAMED(AD_MEDIATION_CALLBACK_ON_AD_REWARDED);
  RQ_SELF_NAMED(AD_MEDIATION_CALLBACK_ON_AD_INFO_CHANGED);
  RQ_SELF_NAMED(AD_MEDIATION_CALLBACK_ON_IMPRESSION_DATA_READY);  ///< the impression as JSON
};

}  // namespace RQFrame
