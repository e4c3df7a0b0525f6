/*
 * Runs the dice table, from showing its stage to paying out. The stage keeps the stake and the
 * dice, and its screen reads both, so they have to be in place before the screen's OnInit. A tap
 * on Roll takes the stake and draws the faces, then plays the dice towards them, and the end of
 * the playback calls Settle. The button is off from the tap until the payout, so only one roll
 * runs at a time.
 */
#include "Luck.h"
#include "Purse.h"
#include "ScreenBehaviour.h"
#include "Screens.h"
#include "Sounds.h"
#include "Texts.h"
#include "actions/Actions.h"
#include "base/reflection/Register.h"
#include "dice/ResultPlayBack.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/text/Text.h"
#include "foundation/log/Log.h"
#include "foundation/system/SystemManager.h"
#include "stage/RQStage.h"
#include "ui/tips/UIOverlay.h"
#include "widgets/effects/color/RQGray.h"

namespace Sample {

using namespace RQAction;

/// A stage with a 3D world behind its screen.
class DiceStage : public RQStage {
 public:
  int Stake = 0;
  Handle<ResultPlayBack> Dice;

  DiceStage() { SetPanelAsset("sample/table.quab|Table|Sample.TableBehaviour"); }

  /// The stage before stays on the screen until this has ended and the panel has loaded.
  Steps buildWorld() override {
    const auto build = [this](const std::shared_ptr<SceneObject>& world, const std::string& /*bundle*/) {
      // A failed load leaves Dice empty, and the screen then leaves its Roll button unwired.
      if (!world) return;
      // The search includes inactive objects, since the dice may be hidden until Roll activates
      // them.
      Dice = Instantiate(world, StageScene)->GetComponentInChildren<ResultPlayBack>(Inactive::Include);
      Dice->AudioEffect1 = [] { PlaySound("knock1"); };
      Dice->AudioEffect2 = [] { PlaySound("knock2"); };
    };
    // Has to be on the waiting list before the wait below begins, or that wait would not cover the
    // world.
    addToLoadingWaitList(LoadAssetToStage<SceneObject>("sample/table.quab", "World", Bind(this, build)));
    co_yield WaitForLoadingOver(/*overTime=*/10.0f);
  }

  void Enter() override { PlayMusic(); }
  void Leave() override { StopMusic(); }
};

RQ_CLASS(DiceStage, RQStage);

void ShowDiceTable(int stake) {
  SystemManager::showStage<DiceStage>("Table", /*needLoadScene=*/false,
                                      [stake](Handle<IStage> stage) { stage.As<DiceStage>()->Stake = stake; });
}

/// Takes the stake, shows a roll whose end is already decided, and pays by the number of equal faces.
class TableBehaviour : public ScreenBehaviour {
 protected:
  void OnInit() override {
    stage_ = GetComponentInParent<DiceStage>();
    roll_ = BindComponent<Button>("Roll");
    outcome_ = BindSceneObject("Outcome");

    BindComponent<Text>("Stake")->SetText(Translate("HOME.STAKE", stage_->Stake));
    // Roll uses the dice without a check, so it is reachable only when they exist. Back works
    // either way.
    if (stage_->Dice) OnTap("Roll", Bind(this, &TableBehaviour::Roll));
    OnTap("Back", &ShowHome);
  }

 private:
  static int Winnings(const Luck::Faces& faces, int stake) {
    const auto [first, second, third] = faces;
    // At a stake of 50, the faces 4 4 4 pay 500, 4 2 4 pay 100 and 1 2 3 pay nothing. The stake is
    // already gone by then, so the net results are +450, +50 and -50.
    if (first == second && second == third) return 10 * stake;
    return first == second || second == third || first == third ? 2 * stake : 0;
  }

  void AllowRoll(bool allow) {
    roll_->SetInteractable(allow);
    roll_->GetComponent<RQGray>()->setGray(!allow);
  }

  void Roll() {
    Purse& purse = Purse::OfPlayer();
    // Gold equal to the stake is enough, and leaves the purse at zero.
    if (purse.Gold() < stage_->Stake) return UIOverlay::Instance()->ShowCommonTips(Translate("TABLE.TOO_POOR"));
    purse.Add(-stage_->Stake);
    AllowRoll(false);
    outcome_->SetActive(false);

    // Drawn once and copied into the callback, so the faces that are paid for are the ones that
    // were shown.
    const Luck::Faces faces = Luck::Draw();
    stage_->Dice->GetSceneObject()->SetActive(true);
    stage_->Dice->PlayBack("Roll", faces[0], faces[1], faces[2], Bind(this, [this, faces] { Settle(faces); }));
  }

  void Settle(const Luck::Faces& faces) {
    const int won = Winnings(faces, stage_->Stake);
    Purse::OfPlayer().Add(won);
    Log::InfoToFile(Format("[TableBehaviour] Settle {0} {1} {2} won:{3} gold:{4}", faces[0], faces[1], faces[2], won,
                           Purse::OfPlayer().Gold()));
    AllowRoll(true);
    if (won > 0) PlaySound("chime");

    // Roll has hidden the outcome, so its label can only be found by including inactive objects.
    // The text is set before the outcome appears, or the last roll's would show.
    outcome_->GetComponentInChildren<Text>(Inactive::Include)
        ->SetText(Translate(won > 0 ? "TABLE.WON" : "TABLE.LOST", faces[0], faces[1], faces[2], won));
    outcome_->SetActive(true);
    // The previous roll left the outcome at full size, so it is made small again before it springs
    // up to 1.
    outcome_->GetTransform()->SetLocalScale({0.3f, 0.3f, 1.0f});
    RunAction(outcome_, New<CCEaseElasticOut>(New<CCScaleTo>(0.7f, 1.0f)));
  }

  Handle<DiceStage> stage_;
  Handle<Button> roll_;
  Handle<SceneObject> outcome_;
};

RQ_CLASS(TableBehaviour, RQBehaviour);

}  // namespace Sample
