#include "engine/ui/immediate/GuiSurface.h"

#include "base/ProcessWide.h"
#include "engine/EngineLog.h"
#include "engine/graphics/drawing/Drawing.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/graphics/VertexSet.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextGenerator.h"

namespace Engine {
namespace {

constexpr float kBorder = 1.0f;
constexpr float kPadding = 4.0f;
constexpr Color32 kBorderColor{64, 64, 64};

Rect Shrunk(Rect area, float by) { return {area.x + by, area.y + by, area.width - 2 * by, area.height - 2 * by}; }

}  // namespace

GuiSurface& GuiSurface::Instance() { return ProcessWide<GuiSurface>(); }

GuiSurface::GuiSurface() {
  FrameLoop::At(Phase::Layout) += [] { Instance().RunPass(); };
  Drawing::AddSource(*this);
}

bool GuiSurface::Claim(Rect area) {
  if (!pressed_ && Input::GetMouseButtonDown(0) && area.Contains(Input::MousePosition())) pressed_ = area;
  return pressed_ == area;
}

void GuiSurface::Add(Box box) {
  // This puts the glyphs into the atlas now, so that it does not grow under what has been collected for drawing.
  TextGenerator::Measure(box.Label, {.FontSize = box.Style.FontSize, .RichText = false});
  boxes_.push_back(std::move(box));
}

void GuiSurface::RunPass() {
  std::erase_if(components_, [](const auto& component) { return !component; });
  boxes_.clear();
  if (Input::GetMouseButtonDown(0)) pressed_.reset();
  // By index: a button may make another such component.
  for (size_t index = 0; index < components_.size(); ++index) {
    ImmediateGuiComponent* component = components_[index].Get();
    ImmediateGui gui(*this);
    if (component && component->IsActiveAndEnabled()) Guarded([&] { component->OnGui(gui); });
  }
  if (Input::GetKeyDown(KeyCode::Return)) pressed_.reset();
}

void GuiSurface::CollectGroups(const Camera* camera, std::vector<DrawGroup>& groups) {
  if (camera || boxes_.empty()) return;
  batches_.clear();
  for (const Box& box : boxes_) Draw(box);
  constexpr int kTopmost = std::numeric_limits<int>::max();
  groups.push_back({.Batches = batches_, .SortingLayer = kTopmost, .SortingOrder = kTopmost});
}

void GuiSurface::Draw(const Box& box) {
  TextGenerator generator;
  generator.Populate(box.Label, {.FontSize = box.Style.FontSize,
                                 .Color = box.Style.TextColor,
                                 .RichText = false,
                                 .Alignment = box.Placing,
                                 .Vertical = VerticalOverflow::Overflow,
                                 .Area = Shrunk(box.Area, kPadding)});
  VertexSet plain;
  plain.AddQuad(box.Area, kBorderColor);
  plain.AddQuad(Shrunk(box.Area, kBorder), Color32::From(box.Background));
  if (box.Caret) {
    const Rect caret = generator.Carets()[*box.Caret];
    plain.AddQuad({caret.x, caret.y, kBorder, caret.height}, Color32::From(box.Style.TextColor));
  }
  VertexSet glyphs;
  glyphs.AddQuads(generator.Quads());

  batches_.push_back({.Geometry = plain.GetMesh(), .ClipRect = box.Area});
  batches_.push_back({.Geometry = glyphs.GetMesh(),
                      .Material = Material::DefaultText(),
                      .Texture = GlyphAtlas::Instance().GetTexture(),
                      .ClipRect = box.Area});
}

}  // namespace Engine
