#include "base/reflection/Register.h"
#include "client/consent/PrivateLoginDialogController.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "environment/LanguageManager.h"
#include "foundation/binding/BindingHelper.h"
#include "foundation/config/Build.h"
#include "foundation/system/RQApplication.h"
#include "stage/RQStage.h"

namespace Sample {

using namespace RQFrame;

/// The game's first stage: one screen, whose bundle is fetched when it is first shown.
class HomeStage : public RQStage {
 public:
  HomeStage() { SetPanelAsset("sample/home.quab|Home|Sample.HomeBehaviour"); }
};

RQ_CLASS(HomeStage, RQStage);

/// The script of that screen.
class HomeBehaviour : public RQBehaviour {
 public:
  Handle<Text> Title;
  Handle<Text> Greeting;
  Handle<Button> Privacy;
  Handle<Button> Quit;

 protected:
  void OnInit() override {
    const auto texts = LanguageManager::Instance()->textLang;
    Title->SetText(texts->GetText("HOME.TITLE"));
    Greeting->SetText(texts->GetText("HOME.GREETING", Build::VersionNameRemote.value_or(Build::resourceVersionName())));
    Privacy->GetComponentInChildren<Text>()->SetText(texts->GetText("HOME.PRIVACY"));
    Quit->GetComponentInChildren<Text>()->SetText(texts->GetText("HOME.QUIT"));

    Privacy->Clicked += [] { PrivateLoginDialogController::showCPRAPanel(nullptr); };
    Quit->Clicked += [] { RQApplication::Quit(); };
  }
};

RQ_CLASS(HomeBehaviour, RQBehaviour)
    .Field("Title", &HomeBehaviour::Title)
    .With(BindAttribute("Card/Title"))
    .Field("Greeting", &HomeBehaviour::Greeting)
    .With(BindAttribute("Card/Greeting"))
    .Field("Privacy", &HomeBehaviour::Privacy)
    .With(BindAttribute("Card/Privacy"))
    .Field("Quit", &HomeBehaviour::Quit)
    .With(BindAttribute("Card/Quit"));

}  // namespace Sample
