/*
 * Shows the home screen, with a carousel of stakes in the middle and buttons that lead to the
 * other screens. Each card carries its own stake, and Play passes that of the centred card on to
 * the dice table. The gift takes two steps: a dialog offers it, and only accepting it credits the
 * purse.
 */
#include "Purse.h"
#include "ScreenBehaviour.h"
#include "Screens.h"
#include "Sounds.h"
#include "Texts.h"
#include "base/reflection/Register.h"
#include "client/consent/PrivateLoginDialogController.h"
#include "engine/ui/text/Text.h"
#include "foundation/config/Build.h"
#include "foundation/system/RQApplication.h"
#include "foundation/system/SystemManager.h"
#include "stage/RQStage.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/tips/UIOverlay.h"
#include "widgets/lists/EnhanceScrollView.h"

namespace Sample {

/// The game's first stage: one screen, whose bundle is fetched when it is first shown.
class HomeStage : public RQStage {
 public:
  HomeStage() { SetPanelAsset("sample/home.quab|Home|Sample.HomeBehaviour"); }
};

RQ_CLASS(HomeStage, RQStage);

void ShowHome() { SystemManager::showStage<HomeStage>("Home", /*needLoadScene=*/false); }

/// A card of the carousel. The template sets its members.
class DellCard : public EnhanceItem {
 public:
  int Stake = 0;
  Handle<Text> StakeLabel;

 protected:
  void OnAwake() override {
    // The label is used without a check, so the template must have set both members before this
    // runs.
    StakeLabel->SetText(Translate("HOME.STAKE", Stake));
    GetComponent<Button>()->Clicked += Bind(this, &DellCard::OnClickEnhanceItem);
  }
};

// Registering the two fields by name lets the template fill them in, so these names must match the
// ones it uses.
RQ_CLASS(DellCard, EnhanceItem).Field("Stake", &DellCard::Stake).Field("StakeLabel", &DellCard::StakeLabel);

/// A carousel of places to play at, and the ways to everything else.
class HomeBehaviour : public ScreenBehaviour {
 protected:
  void OnInit() override {
    // The remote version wins when there is one; otherwise the version of the resources is shown.
    const std::string version = Build::VersionNameRemote.value_or(Build::resourceVersionName());
    BindComponent<Text>("Version")->SetText(Translate("HOME.VERSION", version));
    // Comes before the buttons are wired, because Play reads the carousel that this binds.
    FillCarousel();

    OnTap("Play", Bind(this, &HomeBehaviour::Play));
    OnTap("Gift", &OfferGift);
    OnTap("Ranking", &ShowRanking);
    OnTap("Chat", &ShowTavern);
    OnTap("Privacy", [] { PrivateLoginDialogController::showCPRAPanel(nullptr); });
    OnTap("Quit", [] { RQApplication::Quit(); });
  }

 private:
  // One constant for the offer, the credit and the message afterwards, so that the amounts always
  // agree.
  static constexpr int kGift = 250;

  void FillCarousel() {
    dells_ = BindComponent<EnhanceScrollView>("Dells");
    std::vector<Handle<SceneObject>> cards;
    // Every child of the carousel becomes a card, in order, so each needs a DellCard for Play to
    // read.
    for (const auto& card : dells_->GetTransform()->Children()) cards.push_back(card->GetSceneObject());
    // Starts at the middle card: index 2 of five, and also index 2 of four.
    dells_->initEnhanceScrollViewByScript(cards, static_cast<int>(cards.size()) / 2);
  }

  void Play() { ShowDiceTable(dells_->getCurCenterItem().As<DellCard>()->Stake); }

  static void OfferGift() {
    // Declining has no callback, so it leaves the purse as it was.
    const auto dialog = DialogUtils::ShowTxtDialogCustom(Translate("GIFT.OFFER", kGift), /*mode=*/true, &TakeGift,
                                                         Translate("GIFT.TAKE"), nullptr, Translate("GIFT.LATER"),
                                                         /*isSystemDialog=*/false, /*isBlurBg=*/true);
    // The title can be set only once the dialog has loaded. The callback holds a plain pointer, so
    // it does not keep the dialog alive, and BindWeak ties the call to the dialog's life.
    dialog->AddNotifyLoadedCB(BindWeak(dialog, [self = dialog.get()] { self->setTitle(Translate("HOME.GIFT")); }));
  }

  static void TakeGift() {
    Purse::OfPlayer().Add(kGift);
    PlaySound("chime");
    UIOverlay::Instance()->ShowCommonTipsByPos(Translate("GIFT.TAKEN", kGift), /*normal_y=*/0.907f,
                                               TipsAnchor::MiddleCenter,
                                               /*lifetime=*/1.5f);
  }

  Handle<EnhanceScrollView> dells_;
};

RQ_CLASS(HomeBehaviour, RQBehaviour);

}  // namespace Sample
