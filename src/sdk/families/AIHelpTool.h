#pragma once

#include <string>

#include "sdk/bridge/FamilyFacade.h"

namespace gd {

class AIHelpInterface {
 public:
  virtual ~AIHelpInterface() = default;

  virtual void updateLanguage(const std::string& /*language*/) {}
  virtual void updateUserInfo(const std::string& /*paramsStr*/) {}
  virtual void logout() {}
  virtual void showConversation(const std::string& /*paramsStr*/) {}
  virtual void showFAQSection(const std::string& /*paramsStr*/) {}
  virtual void showAllFAQSections(const std::string& /*paramsStr*/) {}
  virtual void showOperation(const std::string& /*paramsStr*/) {}
  virtual bool isInAIHelp() { return false; }
};

/// Customer service. Each `paramsStr` is the player's profile as JSON (see `proxy::AI_Help_Data`). It reports no
/// events.
class AIHelpTool : public FamilyFacade<AIHelpTool, AIHelpInterface> {
 public:
  AIHelpTool();

  /// Null where the platform has none.
  AIHelpInterface* getAihelpInterface() const { return Implementation(); }

  /// As in "zh_CN".
  void updateLanguage(const std::string& language) { Api().updateLanguage(language); }
  void updateUserInfo(const std::string& paramsStr) { Api().updateUserInfo(paramsStr); }
  void logout() { Api().logout(); }

  void showConversation(const std::string& paramsStr) { Api().showConversation(paramsStr); }
  void showFAQSection(const std::string& paramsStr) { Api().showFAQSection(paramsStr); }
  void showAllFAQSections(const std::string& paramsStr) { Api().showAllFAQSections(paramsStr); }
  void showOperation(const std::string& paramsStr) { Api().showOperation(paramsStr); }
  /// Whether one of those screens is open.
  bool isInAIHelp() { return Api().isInAIHelp(); }
};

}  // namespace gd
