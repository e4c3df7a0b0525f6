#pragma once

#include "ui/binding/ObservableObject.h"

namespace Sample {

/// The player's gold. No screen has code to show it: a binder in a template names this class and follows it.
class Purse : public RQFrame::ObservableObject {
 public:
  static Purse& OfPlayer();

  int Gold() const { return gold_; }
  void SetGold(int gold) { Set(gold_, gold); }
  void Add(int gold) { SetGold(gold_ + gold); }

 private:
  int gold_ = 1000;
};

}  // namespace Sample
