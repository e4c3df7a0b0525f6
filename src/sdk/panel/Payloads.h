#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The JSON that the SDK families expect, as records: `WriteJson` makes each member a key, in this order.

namespace proxy {

/// Written as null while it is unset.
using NullableText = std::optional<std::string>;

/// What the four share actions take.
struct FacebookShare {
  NullableText title = {};
  NullableText desc = {};
  NullableText link = {};
};

/// The properties of one analytics event.
struct Invite {
  NullableText invite_location = {};
};

/// What "ADJUST_TRACK_PURCHASE_EVENT" takes.
struct AdjustPurchase {
  NullableText eventToken = {};
  NullableText price = {};
  NullableText priceDollar = {};
};

/// The analytics' user properties.
struct Channel {
  NullableText channel = {};
};

/// The properties that go with every analytics event.
struct Properties {
  int32_t total_obtain_spin = 0;
  int32_t total_cost_spin = 0;
  int32_t total_spin_times = 0;
  int32_t total_play_time = 0;
  int32_t total_login_days = 0;
  int32_t continuity_login_days = 0;
  double total_pay = 0.0;
  std::vector<int32_t> activity_list = {};
  std::vector<int32_t> pack_list = {};
  bool is_debug = false;
  int32_t current_level = 0;
  int32_t current_vip_level = 0;
  int32_t current_spin = 0;
  int32_t current_coin = 0;
  int32_t current_star = 0;
  int32_t current_building_level = 0;
  int32_t current_play_time = 0;
  int32_t activity_collect_id = 0;
  int32_t activity_collect_type = 0;
  int32_t activity_collect_spin_range = 0;
  int32_t activity_collect_layer = 0;
  int32_t activity_collect_symbol_current = 0;
  int32_t activity_collect_symbol_need = 0;
  int32_t activity_collect_symbol_total = 0;
  int32_t activity_collect_remining_time = 0;
  int32_t activity_rank_id = 0;
  int32_t activity_rank_ranking = 0;
  int32_t activity_rank_layer = 0;
  int32_t activity_rank_symbol = 0;
};

/// A shorter profile, which no button sends.
struct UserInfo {
  NullableText UserId = {};
  NullableText UserName = {};
  NullableText UserTags = {};
  NullableText welcomeMsg = {};
  NullableText storyId = {};
  int32_t isHuman = 0;
  int32_t level = 0;
  NullableText faqId = {};
};

/// The player's profile for customer service. The last four members are for its screens.
struct AI_Help_Data {
  NullableText UserId = {};
  NullableText UserName = {};
  int32_t vipPoint = 0;
  int32_t coins = 0;
  int32_t diamonds = 0;
  int32_t shield = 0;
  int32_t star = 0;
  int32_t spins = 0;
  int32_t level = 0;
  NullableText loginType = {};
  NullableText UserTags = {};
  NullableText PurchaseError = {};
  NullableText welcomeMsg = {};
  NullableText storyId = {};
  int32_t faqId = 0;
  int32_t isHuman = 0;
};

}  // namespace proxy
