/*
 * Keeps an image for each sprite tag and lays it over the room that the text leaves there.
 * SetVerticesDirty pairs `images_` and `placeholders_` with the tags by index, and picks sprites
 * and sizes. FillMesh then moves the images into place and blanks the tags' quads; it needs the
 * sizes, since an image's height decides how far it is raised.
 */
#include "widgets/text/images/GraphicText.h"

#include <algorithm>

#include "base/reflection/Register.h"
#include "widgets/text/Markup.h"
#include "widgets/text/TextMeshUtil.h"

namespace RQFrame {
namespace {

/// The share of its room that a picture fills, from left to right.
constexpr float kWidthShare = 0.9052734f;
/// How far above the baseline a picture's middle lies, as a share of the font size.
constexpr float kMiddleShare = 0.4f;

}  // namespace

// The images are registered so that a copy of the text takes over their copies.
RQ_CLASS_PRIVATE(GraphicText, Text)
    .Field("SpriteList", &GraphicText::SpriteList)
    .Field("_imageList", &GraphicText::images_)
    .Private();

void GraphicText::SetVerticesDirty() {
  Text::SetVerticesDirty();
  const std::vector<Match> quads = Markup::FindSpriteQuads(GetText());
  // Destroyed images go first, so that the ones paired with tags below are alive.
  std::erase_if(images_, [](const Handle<Image>& image) { return !image; });
  while (images_.size() < quads.size()) {
    images_.push_back(TextMeshUtil::CreateImage(GetTransform()));
    // A zero pivot is the bottom left corner, which FillMesh puts above the same corner of the
    // quad.
    images_.back()->GetRectTransform()->SetPivot({});
  }

  placeholders_.clear();
  for (size_t index = 0; index < images_.size(); ++index) {
    if (index < quads.size()) {
      placeholders_.push_back(TextMeshUtil::kCorners * quads[index].Index);
      ShowSprite(*images_[index], quads[index][1].Text, Markup::SizeOfQuad(quads[index]));
    } else {
      images_[index]->GetSceneObject()->SetActive(false);
    }
  }
}

void GraphicText::FillMesh(VertexSet& mesh) {
  Text::FillMesh(mesh);
  // The tags come in text order, so the first one beyond the end of the mesh ends the loop.
  for (size_t index = 0; index < placeholders_.size() && placeholders_[index] < mesh.VertexCount(); ++index) {
    const Handle<Image> image = images_[index];
    if (!image) continue;
    const std::span quad = mesh.Vertices().subspan(placeholders_[index], TextMeshUtil::kCorners);
    // At font size 20 and an image height of 10 this is 8 - 5 = 3, which puts the middle 8 above
    // the quad's bottom.
    const float rise = static_cast<float>(FontSize()) * kMiddleShare - image->GetRectTransform()->SizeDelta().y * 0.5f;
    TextMeshUtil::PlaceImage(*image, quad[TextMeshUtil::kBottomLeft].Position.XY() + Vector2{0.0f, rise});
    // Four equal corners span no area, so the quad draws nothing. The bottom left one is read
    // above and has to be intact until then.
    std::ranges::fill(quad, Vertex(quad[TextMeshUtil::kTopLeft]));
  }
}

void GraphicText::ShowSprite(Image& image, const std::string& name, float size) const {
  const auto is_wanted = [&](const std::shared_ptr<Sprite>& sprite) {
    return IsAlive(sprite) && sprite->Name() == name;
  };
  if (!is_wanted(image.GetSprite())) {
    const auto found = std::ranges::find_if(SpriteList, is_wanted);
    if (found == SpriteList.end()) return image.GetSceneObject()->SetActive(false);
    image.SetSprite(*found);
  }
  image.GetSceneObject()->SetActive(true);
  const Rect area = image.GetSprite()->Area();
  const float width = size * kWidthShare;
  // The height follows from the sprite's proportions: one of 100 by 50 becomes half as high as it
  // is wide.
  image.GetRectTransform()->SetSizeDelta({width, width * area.height / area.width});
}

}  // namespace RQFrame
