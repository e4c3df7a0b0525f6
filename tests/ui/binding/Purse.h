/*
 * Gives the binding tests a small model whose setters go through the base's Set, which is what
 * lets observers hear of a change.
 */
#pragma once

#include "engine/ui/text/Font.h"
#include "ui/binding/ObservableObject.h"

namespace RQFrame {

/// A registered model.
class Purse : public ObservableObject {
 public:
  int Gold() const { return gold_; }
  void SetGold(int gold) { Set(gold_, gold); }
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { Set(tint_, tint); }
  std::shared_ptr<Font> Typeface() const { return typeface_; }
  void SetTypeface(std::shared_ptr<Font> font) { Set(typeface_, font); }

  // Passes on the result of Set: with gold_ at 5, Settle(5) is false and Settle(6) is true.
  bool Settle(int gold) { return Set(gold_, gold); }
  int Times(int factor) const { return gold_ * factor; }

 private:
  // Being a static member, its initialiser may name the private gold_.
  static const Registration registration_;

  int gold_ = 0;
  Color tint_ = Color::Red();
  std::shared_ptr<Font> typeface_;
};

}  // namespace RQFrame
