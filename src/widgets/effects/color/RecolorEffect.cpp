/*
 * Overwrites the colours of the images and texts below an object, or puts the earlier ones back.
 * `Update` hands images to the subclass hooks and treats texts itself: `RecolorText` stores their
 * colours in `saved_texts_` before `Give` overwrites them, and `RestoreText` sends the stored set
 * through the same `Give`.
 */
#include "widgets/effects/color/RecolorEffect.h"

#include "base/reflection/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/masks/Mask.h"
#include "engine/ui/text/Text.h"
#include "widgets/effects/mesh/Gradient.h"

namespace RQFrame {
namespace {

/// Halves go to the even neighbour, where `Color32::From` takes them up.
Color32 ToGradientColor(Color color) {
  const auto byte = [](float channel) { return TruncateToInt<uint8_t>(RoundHalfToEven(channel * 255.0f)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

RQ_CLASS(RecolorEffect, Component);

void RecolorEffect::Update(bool is_on, Color text_color) {
  // A template must keep its own colours, or its copies would save the effect's as theirs.
  if (!GetSceneObject()->GetScene()) return;

  for (const auto& image : GetComponentsInChildren<Image>(Inactive::Include)) {
    // The mask test guards recolouring alone, so an image that became a mask after its recolouring
    // is still restored.
    if (!is_on) {
      RestoreImage(image);
    } else if (!image->GetComponent<Mask>()) {
      RecolorImage(image);
    }
  }
  for (const auto& text : GetComponentsInChildren<Text>(Inactive::Include)) {
    if (is_on) {
      RecolorText(*text, text_color);
    } else {
      RestoreText(*text);
    }
  }
}

RecolorEffect::TextColors RecolorEffect::ColorsOf(const Text& text) {
  TextColors colors{.Own = text.GetColor()};
  if (const auto gradient = text.GetComponent<Gradient>()) {
    colors.Gradient = {gradient->TopColor(), gradient->BottomColor()};
  }
  if (const auto shadow = text.GetComponent<Shadow>()) colors.Shadow = shadow->EffectColor();
  if (const auto outline = text.GetComponent<Outline>()) colors.Outline = outline->EffectColor();
  return colors;
}

void RecolorEffect::Give(Text& text, const TextColors& colors) {
  text.SetColor(colors.Own);
  // A colour is written only where both the component and a value exist. A decoration without a
  // saved colour therefore keeps its present one on restoring.
  if (const auto gradient = text.GetComponent<Gradient>(); gradient && colors.Gradient) {
    gradient->SetTopColor(colors.Gradient->Top);
    gradient->SetBottomColor(colors.Gradient->Bottom);
  }
  if (const auto shadow = text.GetComponent<Shadow>(); shadow && colors.Shadow) shadow->SetEffectColor(*colors.Shadow);
  if (const auto outline = text.GetComponent<Outline>(); outline && colors.Outline) {
    outline->SetEffectColor(*colors.Outline);
  }
}

void RecolorEffect::RecolorText(Text& text, Color color) {
  const TextColors current = ColorsOf(text);
  // `try_emplace` leaves an existing entry alone, so a second recolouring cannot save the effect's
  // colour. A shadow added between two calls still has its own colour in `current`, and the empty
  // slot takes it before `Give` runs.
  TextColors& saved = saved_texts_.try_emplace(&text, current).first->second;
  if (!saved.Gradient) saved.Gradient = current.Gradient;
  if (!saved.Shadow) saved.Shadow = current.Shadow;
  if (!saved.Outline) saved.Outline = current.Outline;

  const Color32 bytes = ToGradientColor(color);
  Give(text, {color, GradientColors{bytes, bytes}, color, color});
}

void RecolorEffect::RestoreText(Text& text) {
  // The entry stays, so a later round of recolouring and restoring ends at the same colours.
  if (const auto saved = saved_texts_.find(&text); saved != saved_texts_.end()) Give(text, saved->second);
}

}  // namespace RQFrame
