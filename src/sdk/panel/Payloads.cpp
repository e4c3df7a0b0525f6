/*
 * Tells the reflection layer which members of the payload records exist and under which keys, so
 * that `WriteJson` can turn a filled record into the text an SDK action takes. The key strings
 * repeat the member names, and the calls follow the order of the structs. A member added to a
 * struct needs its own entry here as well, since C++ does not list members by itself.
 */
#include "sdk/panel/Payloads.h"

#include "base/reflection/Register.h"

namespace proxy {

RQ_CLASS(FacebookShare)
    .Field("title", &FacebookShare::title)
    .Field("desc", &FacebookShare::desc)
    .Field("link", &FacebookShare::link);

// A record with one key: `Invite{"x"}` becomes {"invite_location":"x"}.
RQ_CLASS(Invite).Field("invite_location", &Invite::invite_location);

// Both prices are text, so "1.99" is sent with exactly these characters and no rounding of a
// floating-point number can alter it.
RQ_CLASS(AdjustPurchase)
    .Field("eventToken", &AdjustPurchase::eventToken)
    .Field("price", &AdjustPurchase::price)
    .Field("priceDollar", &AdjustPurchase::priceDollar);

RQ_CLASS(Channel).Field("channel", &Channel::channel);

// The counters are plain numbers that start at 0, so a value nobody filled in cannot be told from
// a real zero. The keys are what the analytics receive: changing a string, even its spelling,
// starts a new property there.
RQ_CLASS(Properties)
    .Field("total_obtain_spin", &Properties::total_obtain_spin)
    .Field("total_cost_spin", &Properties::total_cost_spin)
    .Field("total_spin_times", &Properties::total_spin_times)
    .Field("total_play_time", &Properties::total_play_time)
    .Field("total_login_days", &Properties::total_login_days)
    .Field("continuity_login_days", &Properties::continuity_login_days)
    .Field("total_pay", &Properties::total_pay)
    .Field("activity_list", &Properties::activity_list)
    .Field("pack_list", &Properties::pack_list)
    .Field("is_debug", &Properties::is_debug)
    .Field("current_level", &Properties::current_level)
    .Field("current_vip_level", &Properties::current_vip_level)
    .Field("current_spin", &Properties::current_spin)
    .Field("current_coin", &Properties::current_coin)
    .Field("current_star", &Properties::current_star)
    .Field("current_building_level", &Properties::current_building_level)
    .Field("current_play_time", &Properties::current_play_time)
    .Field("activity_collect_id", &Properties::activity_collect_id)
    .Field("activity_collect_type", &Properties::activity_collect_type)
    .Field("activity_collect_spin_range", &Properties::activity_collect_spin_range)
    .Field("activity_collect_layer", &Properties::activity_collect_layer)
    .Field("activity_collect_symbol_current", &Properties::activity_collect_symbol_current)
    .Field("activity_collect_symbol_need", &Properties::activity_collect_symbol_need)
    .Field("activity_collect_symbol_total", &Properties::activity_collect_symbol_total)
    .Field("activity_collect_remining_time", &Properties::activity_collect_remining_time)
    .Field("activity_rank_id", &Properties::activity_rank_id)
    .Field("activity_rank_ranking", &Properties::activity_rank_ranking)
    .Field("activity_rank_layer", &Properties::activity_rank_layer)
    .Field("activity_rank_symbol", &Properties::activity_rank_symbol);

// `faqId` is text here but a number in `AI_Help_Data`, so the same key yields a string or null in
// one and a number in the other. Copying between the two records needs a conversion.
RQ_CLASS(UserInfo)
    .Field("UserId", &UserInfo::UserId)
    .Field("UserName", &UserInfo::UserName)
    .Field("UserTags", &UserInfo::UserTags)
    .Field("welcomeMsg", &UserInfo::welcomeMsg)
    .Field("storyId", &UserInfo::storyId)
    .Field("isHuman", &UserInfo::isHuman)
    .Field("level", &UserInfo::level)
    .Field("faqId", &UserInfo::faqId);

// `PurchaseError` and `loginType` may be null, while the balances, the level and `isHuman` are
// always written as numbers.
RQ_CLASS(AI_Help_Data)
    .Field("UserId", &AI_Help_Data::UserId)
    .Field("UserName", &AI_Help_Data::UserName)
    .Field("vipPoint", &AI_Help_Data::vipPoint)
    .Field("coins", &AI_Help_Data::coins)
    .Field("diamonds", &AI_Help_Data::diamonds)
    .Field("shield", &AI_Help_Data::shield)
    .Field("star", &AI_Help_Data::star)
    .Field("spins", &AI_Help_Data::spins)
    .Field("level", &AI_Help_Data::level)
    .Field("loginType", &AI_Help_Data::loginType)
    .Field("UserTags", &AI_Help_Data::UserTags)
    .Field("PurchaseError", &AI_Help_Data::PurchaseError)
    .Field("welcomeMsg", &AI_Help_Data::welcomeMsg)
    .Field("storyId", &AI_Help_Data::storyId)
    .Field("faqId", &AI_Help_Data::faqId)
    .Field("isHuman", &AI_Help_Data::isHuman);

}  // namespace proxy
