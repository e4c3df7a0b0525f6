/*
 * Opens a tavern panel with a downloaded poster and a short chat. On start the script loads the
 * poster, says four translated lines and wires two buttons. Opening lines and cheers go through
 * the same `Say`, which copies a template row, fills it and pops it in.
 */
#include "ScreenBehaviour.h"
#include "Screens.h"
#include "Texts.h"
#include "actions/Actions.h"
#include "base/reflection/Register.h"
#include "engine/content/Instantiate.h"
#include "environment/EvnServer.h"
#include "stage/RQStage.h"
#include "widgets/controls/NetImageView.h"
#include "widgets/text/emoji/RQEmojiText.h"

namespace Sample {

using namespace RQAction;

// The last part must match the name under which the script is registered below.
void ShowTavern() { RQBehaviour::getCurrentStage()->AddPanel("sample/tavern.quab|Tavern|Sample.TavernBehaviour"); }

/// A poster from the resource server, beside a chat in rich text with emoji.
class TavernBehaviour : public ScreenBehaviour {
 protected:
  void OnInit() override {
    const std::string poster = EvnServer::Instance()->ResourceGateUrl.value() + "/news/poster.png";
    BindComponent<NetImageView>("Poster")->Load(poster, /*cacheInMemory=*/true, /*needHideImage=*/true);

    for (const char* key : {"TAVERN.LINE1", "TAVERN.LINE2", "TAVERN.LINE3", "TAVERN.LINE4"}) Say(Translate(key));
    OnTap("Cheer", Bind(this, [this] { Say(Translate("TAVERN.CHEERS")); }));
    OnTap("Back", Bind(GetComponentInParent<UIPanel>(), &UIPanel::Close));
  }

 private:
  static constexpr int kMostLines = 5;

  void Say(const std::string& words) {
    const auto lines = BindTransform("Lines");
    // The oldest line goes at once, so the count is right for the next call. Four opening lines
    // and one cheer make five; the second cheer removes the first line.
    if (lines->ChildCount() >= kMostLines) Engine::DestroyNow(lines->GetChild(0)->GetSceneObject());

    const auto line = Instantiate(BindSceneObject("Line"), lines);
    line->SetActive(true);
    line->GetComponentInChildren<RQEmojiText>()->SetEmojiContent(words);

    // The line starts at 0.6 of its size and springs to full size in 0.3 s, going slightly past it
    // on the way.
    line->GetTransform()->SetLocalScale({0.6f, 0.6f, 1.0f});
    RunAction(line, New<CCEaseBackOut>(New<CCScaleTo>(0.3f, 1.0f)));
  }
};

RQ_CLASS(TavernBehaviour, RQBehaviour);

}  // namespace Sample
