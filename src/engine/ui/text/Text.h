#pragma once

#include <string>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/text/TextGenerator.h"

namespace Engine {

/// Shows a text. Its mesh has one quad for each UTF-16 unit, in the order and form of `TextGenerator::Quads` but in the
/// object's own units.
class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(const std::string& text) { Change(text_, text, &Graphic::SetShapeDirty); }

  /// The default font unless another has been set.
  std::shared_ptr<Font> GetFont() const { return IsAlive(settings_.Font) ? settings_.Font : Font::Default(); }
  void SetFont(std::shared_ptr<Font> font) { Change(settings_.Font, font, &Graphic::SetAllDirty); }
  int FontSize() const { return settings_.FontSize; }
  void SetFontSize(int size) { Change(settings_.FontSize, size, &Graphic::SetShapeDirty); }
  FontStyle GetFontStyle() const { return settings_.Style; }
  void SetFontStyle(FontStyle style) { Change(settings_.Style, style, &Graphic::SetShapeDirty); }
  /// Whether the tags `b`, `color` and `quad` are understood.
  bool SupportRichText() const { return settings_.RichText; }
  void SetSupportRichText(bool support) { Change(settings_.RichText, support, &Graphic::SetShapeDirty); }
  float LineSpacing() const { return settings_.LineSpacing; }
  void SetLineSpacing(float factor) { Change(settings_.LineSpacing, factor, &Graphic::SetShapeDirty); }
  Alignment GetAlignment() const { return settings_.Alignment; }
  void SetAlignment(Alignment alignment) { Change(settings_.Alignment, alignment, &Graphic::SetVerticesDirty); }
  HorizontalOverflow GetHorizontalOverflow() const { return settings_.Horizontal; }
  void SetHorizontalOverflow(HorizontalOverflow mode) { Change(settings_.Horizontal, mode, &Graphic::SetShapeDirty); }
  VerticalOverflow GetVerticalOverflow() const { return settings_.Vertical; }
  void SetVerticalOverflow(VerticalOverflow mode) { Change(settings_.Vertical, mode, &Graphic::SetVerticesDirty); }

  /// The width without wrapping, and the height at the present width. Both answer for the text as it is now.
  float PreferredWidth() const;
  float PreferredHeight() const;

  /// What a generator needs to set a text as this component would now.
  TextSettings GenerationSettings() const;
  /// As of the last rebuild.
  const TextGenerator& Generator() const { return generator_; }

  std::shared_ptr<Texture> MainTexture() const override;
  LayoutSizes MeasureLayout(int axis) override;

 protected:
  /// What is measured and drawn. A subclass with a markup of its own gives the text that it has made from it.
  virtual const std::string& DisplayedText() const { return text_; }

  std::shared_ptr<Material> DefaultMaterial() const override { return GetFont()->GetMaterial(); }
  void FillMesh(VertexSet& mesh) override;

 private:
  std::string text_;
  TextSettings settings_;  // but for colour, area and scale
  TextGenerator generator_;
};

}  // namespace Engine
