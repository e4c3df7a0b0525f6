#include "sdk/families/AIHelpTool.h"

#include "sdk/bridge/CachedJavaObject.h"

namespace gd {
namespace {

class AIHelpInterfaceAndroid : public AIHelpInterface {
 public:
  static constexpr char ANDROID_CLASS[] = "com.tarnwick.proxylib.aihelp.AIHelpBridge";

  AIHelpInterfaceAndroid() {
    activity_.Get();
    bridge_.Get();
  }

  void updateLanguage(const std::string& language) override { bridge_.Call("updateLanguage", language); }
  void updateUserInfo(const std::string& paramsStr) override { bridge_.Call("updateUserInfo", paramsStr); }
  void logout() override { bridge_.Call("logout"); }
  void showConversation(const std::string& paramsStr) override { bridge_.Call("showConversation", paramsStr); }
  void showFAQSection(const std::string& paramsStr) override { bridge_.Call("showFAQSection", paramsStr); }
  void showAllFAQSections(const std::string& paramsStr) override { bridge_.Call("showAllFAQSections", paramsStr); }
  void showOperation(const std::string& paramsStr) override { bridge_.Call("showOperation", paramsStr); }
  bool isInAIHelp() override { return bridge_.Call<bool>("isInAIHelp"); }

 private:
  CachedJavaObject activity_ = CachedJavaObject::CurrentActivity();
  CachedJavaObject bridge_ = CachedJavaObject::InstanceOf(ANDROID_CLASS);
};

class AIHelpInterfaceIOS : public AIHelpInterface {};

}  // namespace

AIHelpTool::AIHelpTool()
    : FamilyFacade(ForThisPlatform<AIHelpInterface, AIHelpInterfaceAndroid, AIHelpInterfaceIOS>()) {}

}  // namespace gd
