#pragma once

#include <cstdint>
#include <string>

namespace gd {

/// One platform's generic channel: messages and questions by key, which the native side alone interprets.
class ISDKAction {
 public:
  /// What `GetInt` gives when nobody answers.
  static constexpr int32_t kNoAnswer = -1;

  virtual ~ISDKAction() = default;

  virtual void EngineSendMessage(const std::string& key, const std::string& param) = 0;
  virtual void OnPrivacyPolicyConfirm(const std::string& buildMode) = 0;
  virtual bool GetBoolean(const std::string& key, const std::string& param) = 0;
  virtual std::string GetString(const std::string& key, const std::string& param) = 0;
  virtual int32_t GetInt(const std::string& key, const std::string& param) = 0;
};

}  // namespace gd
