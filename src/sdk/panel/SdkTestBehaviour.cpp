/*
 * Fills the test screen with one button for each declared member of `ProxySDKExample`, found by
 * reflection, and shows the proxy's log beside them. Lines arrive on whichever thread logs them
 * and wait in the `Inbox` behind a mutex; `OnFrame` takes them out, so the text control is written
 * from the frame callback and not from a logging thread.
 */
#include "sdk/panel/SdkTestBehaviour.h"

#include <deque>
#include <mutex>

#include "base/reflection/Register.h"
#include "base/text/Text.h"
#include "engine/EngineLog.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "sdk/ProxySDK.h"
#include "sdk/panel/ProxySDKExample.h"

namespace proxy {

/// The proxy's latest log lines, which Java threads write too.
class SdkTestBehaviour::Inbox : public Object {
 public:
  void OnLogged(const std::string& message, const std::string& /*stack_trace*/, LogKind) {
    constexpr std::string_view kPrefix = gd::ProxySDK::kLogPrefix;
    if (!message.starts_with(kPrefix)) return;
    const std::scoped_lock lock(mutex_);
    lines_.push_back(message.substr(kPrefix.size()));
    // The 41st line pushes out the oldest.
    if (lines_.size() > kKeptLines) lines_.pop_front();
    has_changed_ = true;
  }

  /// Null when nothing has been logged since the last call.
  std::optional<std::string> TakeNews() {
    const std::scoped_lock lock(mutex_);
    // Reading and clearing the flag under the lock leaves a line logged later for the next frame;
    // without news, the join and the text update are skipped.
    if (!std::exchange(has_changed_, false)) return std::nullopt;
    return Join(lines_, "\n");
  }

 private:
  static constexpr size_t kKeptLines = 40;

  std::mutex mutex_;
  std::deque<std::string> lines_;
  bool has_changed_ = false;
};

RQ_CLASS(SdkTestBehaviour, RQFrame::RQBehaviour);

void SdkTestBehaviour::OnInit() {
  MakeButtons();
  BindComponent<Button>("Close")->Clicked += Bind(this, [this] { CloseRequested(); });
  console_ = BindComponent<Text>("Console/View/Lines");
  inbox_ = New<Inbox>();
  const EngineLog::Listener listener = Bind(inbox_, &Inbox::OnLogged);
  EngineLog::AddListener(listener);
  AddDestroyCall([listener] { EngineLog::RemoveListener(listener); });
}

void SdkTestBehaviour::MakeButtons() {
  const auto example = New<ProxySDKExample>();
  const auto grid = BindTransform("Buttons/View/Grid");
  const auto model = BindComponent<Button>("ButtonModel");
  for (const Member& method : example->GetClass().DeclaredMembers()) {
    const auto button = Instantiate(model, grid);
    button->GetSceneObject()->SetName(method.Name());
    button->GetSceneObject()->SetActive(true);
    button->GetComponentInChildren<Text>()->SetText(method.Name());
    // The handler shares ownership of the example but holds the member by reference, so the
    // class's member list has to outlive the buttons.
    button->Clicked += [example, &method] { method.Call(example); };
  }
}

void SdkTestBehaviour::OnFrame() {
  if (const auto lines = inbox_ ? inbox_->TakeNews() : std::nullopt) console_->SetText(*lines);
}

}  // namespace proxy
