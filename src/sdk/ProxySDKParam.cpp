#include "sdk/ProxySDKParam.h"

#include <unordered_map>

#include "base/text/Format.h"
#include "sdk/ProxySDKParamType.h"
#include "sdk/device/NativeTool.h"
#include "sdk/families/AIHelpTool.h"
#include "sdk/families/AdjustTool.h"
#include "sdk/families/FacebookTool.h"
#include "sdk/families/FirebaseTool.h"
#include "sdk/families/Purchasing.h"
#include "sdk/families/TaTool.h"
#include "sdk/families/TradPlusTool.h"

namespace gd {
namespace {

using Name = ProxySDKParamType;

template <auto Operation>
std::string TextFrom(const std::string& /*param*/) {
  return TextOf(CallFacade(Operation));
}

template <auto Operation>
bool FlagFrom() {
  return CallFacade(Operation);
}

std::string CheckAppInstall(const std::string& param) { return NativeTool::getInstance()->checkAppInstall(param); }

std::string SwitchDebugRelease(const std::string& param) {
  TaTool::getInstance()->switchDebugRelease(param);
  return "";
}

/// iOS knows another application only by its URL scheme.
bool IsInstalled(const char* package, const char* ios_scheme) {
  return CheckAppInstall(Application::Platform() == RuntimePlatform::IOS ? ios_scheme : package) != "0";
}

struct QueryTables {
  const std::unordered_map<std::string_view, std::string (*)(const std::string& param)> Texts = {
      {Name::APP_VERSION, TextFrom<&NativeTool::getAppVersion>},
      {Name::CHANNEL_ID, TextFrom<&NativeTool::getChannelId>},
      {Name::TIME_ZONE, TextFrom<&NativeTool::getTimeZone>},
      {Name::UUID, TextFrom<&NativeTool::getUUID>},
      {Name::LANGUAGE, TextFrom<&NativeTool::getSystemLanguage>},
      {Name::MAC_ADDRESS, TextFrom<&NativeTool::getMacAddress>},
      {Name::TA_GET_DISTINCT_ID, TextFrom<&TaTool::getDistinctId>},
      {Name::TA_SWITCH_DEBUG_RELEASE, SwitchDebugRelease},
      {Name::FIREBASE_TOKEN, TextFrom<&FirebaseTool::getPushData>},
      {Name::CHECK_APP_INSTALL, CheckAppInstall},
      {Name::PUSH_DATA, TextFrom<&NativeTool::getPushData>},
      {Name::DEEPLINK_DATA, TextFrom<&NativeTool::getDeeplinkData>},
      {Name::ADJUST_ID, TextFrom<&AdjustTool::getAdjustId>},
      {Name::NOTCH_SCREEN_DATA, TextFrom<&NativeTool::notchScreenData>},
      {Name::GET_DEVICE_INFOS, TextFrom<&NativeTool::getDeviceInfos>},
      {Name::PAY_ERROR_CODE, TextFrom<&Purchasing::getPayErrorCode>},
      {Name::VIVO_COUNTRY_CODE, TextFrom<&Purchasing::getCountryCode>},
      {Name::GET_KEYBOARD_HEIGHT, TextFrom<&NativeTool::getKeyboardHeight>},
      {Name::GET_KEYBOARD_HEIGHT_NATIVE, TextFrom<&NativeTool::getVirtualKeyboardHeight>},
      {Name::GET_ATT_STATUS_IOS, TextFrom<&NativeTool::getATTStatus>},
      {Name::GET_APP_SET_ID, TextFrom<&NativeTool::getAppSetId>},
  };

  const std::unordered_map<std::string_view, bool (*)()> Flags = {
      {Name::CHECK_INSTALL_FB, [] { return IsInstalled(SDKInterface::kFacebookPackage, "fb://"); }},
      {Name::CHECK_INSTALL_MESSENGER, [] { return IsInstalled(SDKInterface::kMessengerPackage, "fb-messenger://"); }},
      {Name::TRADPLUS_IS_READY, FlagFrom<&TradPlusTool::isReady>},
      {Name::NOTIFICATION_ENABLE, FlagFrom<&NativeTool::notificationEnable>},
      {Name::AIHELP_IN_DIALOG, FlagFrom<&AIHelpTool::isInAIHelp>},
      {Name::IS_FACEBOOK_LOGINED, FlagFrom<&FacebookTool::isFacebookLogined>},
  };
};

}  // namespace

std::string ProxySDKParam::getParam(const std::string& name, const std::string& param) const {
  const auto& rows = ProcessWide<QueryTables>().Texts;
  const auto row = rows.find(name);
  return row == rows.end() ? "" : row->second(param);
}

bool ProxySDKParam::getBool(const std::string& name, const std::string& /*param*/) const {
  const auto& rows = ProcessWide<QueryTables>().Flags;
  const auto row = rows.find(name);
  return row != rows.end() && row->second();
}

}  // namespace gd
