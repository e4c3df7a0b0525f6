/*
 * Lists event keys as constants that carry their own names as text, so renaming an entry also
 * changes the key that is sent, and the receiving side has to know the new name.
 */
#pragma once

#include "sdk/SelfNamed.h"

namespace gd {

/// The keys of `FacebookTool::track`.
struct TrackType {
  RQ_SELF_NAMED(logEvent);
  RQ_SELF_NAMED(logAchieveLevelEvent);
  RQ_SELF_NAMED(logAdClickEvent);
  RQ_SELF_NAMED(logCompleteTutorialEvent);
  RQ_SELF_NAMED(logInitiateCheckoutEvent);
  RQ_SELF_NAMED(purchaseEvent);
  RQ_SELF_NAMED(logSubscribeEvent);
  RQ_SELF_NAMED(logStartTrialEvent);
  RQ_SELF_NAMED(logSpendCreditsEvent);
  RQ_SELF_NAMED(logSearchEvent);
  RQ_SELF_NAMED(logRateEvent);
  RQ_SELF_NAMED(logViewContentEvent);
  RQ_SELF_NAMED(logCompleteRegistrationEvent);
  RQ_SELF_NAMED(logAddToWishlistEvent);
  RQ_SELF_NAMED(logAddToCartEvent);
  RQ_SELF_NAMED(logAddPaymentInfoEvent);
  RQ_SELF_NAMED(logUnlockAchievementEvent);
};

}  // namespace gd
