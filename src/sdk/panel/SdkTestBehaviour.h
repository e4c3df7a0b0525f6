#pragma once

#include <memory>

#include "foundation/scene/RQBehaviour.h"

namespace Engine {
class Text;
}

namespace proxy {

using namespace Engine;

/// The script of the SDK test screen: a button for each method of `ProxySDKExample`, beside the proxy's latest log
/// lines.
class SdkTestBehaviour : public RQFrame::RQBehaviour {
 public:
  /// For a panel manager or a pop-up stack.
  static constexpr char kPanelAddress[] = "ui/sdktest.quab|SdkTest|proxy.SdkTestBehaviour";

  /// The close button has been pressed. Whoever showed the screen takes it away.
  Multicast<void()> CloseRequested;

 protected:
  void OnInit() override;
  void OnFrame() override;

 private:
  class Inbox;

  void MakeButtons();

  Handle<Text> console_;
  std::shared_ptr<Inbox> inbox_;
};

}  // namespace proxy
