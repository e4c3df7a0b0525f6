#include "sdk/ProxySDKAction.h"

#include <unordered_map>

#include "base/text/Format.h"
#include "sdk/ProxySDK.h"
#include "sdk/ProxySDKActionType.h"
#include "sdk/ProxySDKParamType.h"
#include "sdk/device/NativeTool.h"
#include "sdk/families/AIHelpTool.h"
#include "sdk/families/AdjustTool.h"
#include "sdk/families/AliyunTool.h"
#include "sdk/families/AppleTool.h"
#include "sdk/families/FacebookTool.h"
#include "sdk/families/FirebaseTool.h"
#include "sdk/families/Purchasing.h"
#include "sdk/families/TaTool.h"
#include "sdk/families/TradPlusTool.h"

namespace gd {
namespace {

using Name = ProxySDKActionType;

/// Which of an action's two texts an operation is given, and whether the action runs when that text is empty.
enum Argument { kStr, kJson, kOptionalStr, kOptionalJson };

struct Texts {
  const std::string& Str;
  const std::string& Json;

  const std::string& operator[](Argument argument) const {
    return argument == kStr || argument == kOptionalStr ? Str : Json;
  }
  bool Satisfy(Argument argument) const {
    return argument == kOptionalStr || argument == kOptionalJson || !(*this)[argument].empty();
  }
};

template <auto Operation, Argument... kArguments>
void Call([[maybe_unused]] const Texts& texts) {
  if ((texts.Satisfy(kArguments) && ...)) CallFacade(Operation, texts[kArguments]...);
}

struct ActionTable {
  const std::unordered_map<std::string_view, void (*)(const Texts&)> Rows = {
      {Name::ALERT_GOOGLE_API_TIPS, Call<&NativeTool::alertGoogleApiTips, kOptionalJson>},
      {Name::GOTO_NATIVE_SEETING, Call<&NativeTool::GotoSetting, kOptionalJson>},
      {Name::GOTO_NATIVE_SEETING_ACTION, Call<&NativeTool::GotoSettingAction, kOptionalJson>},
      {Name::OPEN_APPS_IN_STORE, Call<&NativeTool::openStore, kStr>},
      {ProxySDKParamType::CHECK_AND_SET_UDID, Call<&NativeTool::checkAndSetUDID, kStr>},
      {Name::NATIVE_RESTART_APP, Call<&NativeTool::restartApp>},
      {Name::NATIVE_HALFWAY_LINK, Call<&NativeTool::halfwayLink>},
      {Name::NATIVE_OPEN_STORE, Call<&NativeTool::openStore, kStr>},
      {Name::NATIVE_OPEN_STORE_FB, Call<&NativeTool::openStoreFB>},
      {Name::NATIVE_OPEN_STORE_MESSENGER, Call<&NativeTool::openStoreMessenger>},
      {Name::NATIVE_NET_STATE_CHANGE, Call<&NativeTool::netStateChange>},
      {Name::NATIVE_COPY_TEXT, Call<&NativeTool::copyText, kStr>},
      {Name::NATIVE_VIBRATOR, Call<&NativeTool::vibrator, kStr>},
      {Name::NATIVE_INAPP_REVIEW, Call<&NativeTool::inappReview>},
      {Name::OPEN_FANS_URL, Call<&NativeTool::openFansURL, kJson>},
      {Name::CREATE_ALARM, Call<&NativeTool::createAlarm, kOptionalJson>},
      {Name::TEST, Call<&NativeTool::test>},
      {Name::GO_SET_NOTIFICATION, Call<&NativeTool::goSetNotification>},
      {Name::CHECK_IDFA_ATT_IOS, Call<&NativeTool::checkIDAF>},
      {Name::ALERT_ATT_PERMISSION_IOS, Call<&NativeTool::alertAttPermission>},
      {Name::CHECK_NETWORK_ACCESSIBLITY, Call<&NativeTool::checkNetworkAccessiblity>},
      {Name::ALERT_NOTIFICATION_PERMISSION, Call<&NativeTool::alertNotificationsPermission>},

      {Name::CHANNEL_LOGIN, Call<&Purchasing::login>},

      {Name::TRADPLUS_CONFIRMUWAD, Call<&TradPlusTool::confirmUWSAd, kStr>},
      {Name::TRADPLUS_CREATE_AND_LOAD_AD, Call<&TradPlusTool::createAndLoadRewardedAd, kJson>},
      {Name::TRADPLUS_SHOWAD, Call<&TradPlusTool::showAd, kStr>},
      {Name::TRADPLUS_LOADAD, Call<&TradPlusTool::loadAd>},
      {Name::TRADPLUS_TEST_UI, Call<&TradPlusTool::testUI>},

      {Name::FACEBOOK_LOGIN, Call<&FacebookTool::login>},
      {Name::FACEBOOK_SHARE, Call<&FacebookTool::share, kJson>},
      {Name::FACEBOOK_LOGOUT, Call<&FacebookTool::logout>},
      {Name::MESSAGER_SHARE, Call<&FacebookTool::messagerShare, kJson>},
      {Name::SYSTEM_SHARE_TYPE_FB, Call<&FacebookTool::systemShareTypeFB, kJson>},
      {Name::SYSTEM_SHARE, Call<&FacebookTool::systemShare, kJson>},
      {Name::FACEBOOK_GET_REQUESTID, Call<&FacebookTool::getRequestId>},
      {Name::FACEBOOK_TRACK, Call<&FacebookTool::track, kStr, kJson>},
      {Name::NATIVE_FB_ADS_DEEP_LINK, Call<&FacebookTool::fbAdsDeepLink>},
      {Name::APPLE_LOGIN, Call<&AppleTool::GetAppleLoginInterfaceIos>},

      {Name::ADJUST_GET_ADVERTISINGID, Call<&AdjustTool::getAdjustId>},
      {Name::ADJUST_TRACK_EVENT, Call<&AdjustTool::trackEvent, kStr, kOptionalJson>},
      {Name::ADJUST_TRACK_PURCHASE_EVENT, Call<&AdjustTool::trackPurchaseEvent, kJson>},
      {Name::ADJUST_SET_PUSH_NOTIFICATION, Call<&AdjustTool::setPushNotification, kStr>},

      {Name::TA_USERSET, Call<&TaTool::userSet, kJson>},
      {Name::TA_USERSETONCE, Call<&TaTool::userSetOnce, kJson>},
      {Name::TA_SWITCH_DEBUG_RELEASE, Call<&TaTool::switchDebugRelease, kJson>},
      {Name::TA_TRACK, Call<&TaTool::track, kStr, kJson>},
      {Name::TA_SET_SUPERPROPERTIES, Call<&TaTool::setSuperProperties, kJson>},
      {Name::TA_LOGIN, Call<&TaTool::login, kStr>},
      {Name::TA_CALIBRATE_TIME, Call<&TaTool::calibrateTime, kStr>},

      {Name::FIREBASE_REGISTER, Call<&FirebaseTool::register_>},
      {Name::FIREBASE_LOAD_REMOTE_CONFIG, Call<&FirebaseTool::loadRemoteConfig>},
      {Name::FIREBASE_TRACT_EVENT, Call<&FirebaseTool::logEvent, kOptionalStr, kOptionalJson>},

      {Name::AIHELP_UPDATE_LANGUAGE, Call<&AIHelpTool::updateLanguage, kStr>},
      {Name::AIHELP_UPDATE_USERINFO, Call<&AIHelpTool::updateUserInfo, kJson>},
      {Name::AIHELP_LOGOUT, Call<&AIHelpTool::logout>},
      {Name::AIHELP_SHOW_CONVERSATION, Call<&AIHelpTool::showConversation, kJson>},
      {Name::AIHELP_SHOW_FAQSECTION, Call<&AIHelpTool::showFAQSection, kJson>},
      {Name::AIHELP_SHOW_ALL_FAQSECTION, Call<&AIHelpTool::showAllFAQSections, kJson>},
      {Name::AIHELP_SHOW_OPERATION, Call<&AIHelpTool::showOperation, kJson>},

      {Name::ALIYUN_REPORT, Call<&AliyunTool::ReportAction, kOptionalStr>},
  };
};

}  // namespace

void ProxySDKAction::doAction(const std::string& actionName, const std::string& str, const std::string& json) const {
  const bool is_secret = actionName == Name::ADJUST_SET_PUSH_NOTIFICATION && !str.empty();
  ProxySDK::Log(Concat("actionName:", actionName, ",str:", is_secret ? ProxySDK::kMask : str, ",json:", json));

  const auto& rows = ProcessWide<ActionTable>().Rows;
  if (const auto row = rows.find(actionName); row != rows.end()) row->second({str, json});
}

}  // namespace gd
