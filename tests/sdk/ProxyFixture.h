#pragma once

#include <gmock/gmock.h>

#include "base/text/Text.h"
#include "engine/app/Application.h"
#include "sdk/ProxySDK.h"
#include "support/Frames.h"
#include "support/systems/JavaSpy.h"

namespace gd {

/// The proxy over a watched Java side, with its console lines collected.
class ProxyFixture : public testing::Test {
 protected:
  using Texts = std::vector<std::string>;

  /// A callback that notes "label=argument" in `heard_`.
  ProxySDK::Callback Noting(const std::string& label) {
    return [this, label](const std::string& argument) { heard_.push_back(label + "=" + argument); };
  }

  /// What the callbacks note in one update.
  Texts HeardInUpdate() {
    proxy_.Update();
    return std::exchange(heard_, {});
  }

  /// The calls since the last time, but for those that fetch an object or see to its listener.
  Texts Requests() {
    Texts calls = java_.TakeCalls();
    std::erase_if(calls, [](const std::string& call) {
      const std::string name = call.substr(0, call.find('('));
      return name.ends_with(".getInstance") || name.ends_with("Listener");
    });
    return calls;
  }

  /// The proxy's console lines since the last time, without their prefix.
  Texts Logged() {
    Texts lines;
    for (const Texts messages = console_.Messages(); lines_seen_ < messages.size(); ++lines_seen_) {
      const std::string& message = messages[lines_seen_];
      if (message.starts_with("ProxySDK:")) lines.push_back(message.substr(message.find(':') + 1));
    }
    return lines;
  }

  Testing::JavaSpy java_;
  ProxySDK& proxy_ = *ProxySDK::getInstance();
  Texts heard_;

 private:
  Testing::EngineLogCapture console_;
  size_t lines_seen_ = 0;
};

}  // namespace gd
