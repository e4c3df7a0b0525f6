#include "ScreenBehaviour.h"
#include "Screens.h"
#include "Texts.h"
#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "engine/ui/text/Text.h"
#include "foundation/binding/BindingHelper.h"
#include "ui/list/FlexibleList.h"
#include "ui/popups/AnimatedPopLayout.h"

namespace Sample {

constexpr int kPlayers = 10'000;
constexpr int kOwnRank = 4'812;

void ShowRanking() {
  const auto popup = New<AnimatedPopLayout>();
  popup->init("sample/ranking.quab", "Ranking", "Sample.RankingBehaviour", /*mode=*/false, /*isSystemDialog=*/false);
  popup->show();
}

/// One row. The list uses it again for whichever rank comes into view.
class RankRow : public RQBehaviour {
 public:
  Handle<Text> Rank;
  Handle<Text> Player;
  Handle<Text> Score;

  void Show(int rank) const {
    static constexpr std::array kFirst{"Bram", "Isolde", "Tuck", "Wren", "Odo", "Marigold", "Fenn"};
    static constexpr std::array kLast{"Mossfoot", "Underbough", "Quill", "Thistledown", "Emberly"};
    Rank->SetText(Concat(rank));
    Player->SetText(rank == kOwnRank ? Translate("RANKING.YOU")
                                     : Concat(kFirst[rank % kFirst.size()], " ", kLast[rank % kLast.size()]));
    Score->SetText(Format("{0:N0}", (kPlayers + 1 - rank) * 13));
  }
};

// A marked member is filled with the node of that name below the script, before `OnInit`.
// clang-format off
RQ_CLASS(RankRow, RQBehaviour)
    .Field("Rank", &RankRow::Rank).With(BindAttribute("Rank"))
    .Field("Player", &RankRow::Player).With(BindAttribute("Player"))
    .Field("Score", &RankRow::Score).With(BindAttribute("Score"));
// clang-format on

/// A long list, of which only the rows in view exist.
class RankingBehaviour : public ScreenBehaviour {
 protected:
  void OnInit() override {
    const auto row = BindComponent<RankRow>("Row");
    const auto show = [](Handle<Component> instance, const Value& rank) {
      instance.As<RankRow>()->Show(rank.As<int>());
    };

    list_ = BindComponent<FlexibleList>("List");
    list_->pool = list_->poolManager();
    list_->SetProvider(New<FlexibleList::ContentProviderWrapper>(row, show)->ItemSize(kRowHeight));
    for (int rank = 1; rank <= kPlayers; ++rank) list_->AddItem(rank);

    OnTap("Mine", Bind(this, &RankingBehaviour::ShowOwnRank));
    OnTap("Close", Bind(this, &RankingBehaviour::Close));
  }

 private:
  static constexpr float kRowHeight = 60.0f;

  void ShowOwnRank() {
    list_->scrollView()->StopMovement();
    list_->ScrollTo(kOwnRank);
  }

  void Close() {
    if (const auto popup = GetPopLayout()) popup->Dispose();
  }

  Handle<FlexibleList> list_;
};

RQ_CLASS(RankingBehaviour, RQBehaviour);

}  // namespace Sample
