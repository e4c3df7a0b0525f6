/*
 * Puts pictures into the text by pairing each quad tag with a pooled image. When the vertices are
 * marked dirty, `UpdateQuadImage` sets sprites and sizes and notes each tag's first vertex in
 * `placeholders_`. `FillMesh` then moves the images to those vertices and collapses the quads
 * there. Entry i of `placeholders_` belongs to entry i of `images_`.
 */
#include "widgets/text/links/LinkImageText.h"

#include "base/reflection/Register.h"
#include "engine/bundles/BuiltInResources.h"
#include "widgets/text/Markup.h"
#include "widgets/text/TextMeshUtil.h"

namespace RQFrame {
namespace {

std::shared_ptr<Sprite> LoadSprite(const std::string& name) {
  return LinkImageText::funLoadSprite ? LinkImageText::funLoadSprite(name) : BuiltInResources::Load<Sprite>(name);
}

}  // namespace

// Registered so that a copy of the text takes over the copies of its images.
RQ_CLASS_PRIVATE(LinkImageText, AnchorText).Field("m_ImagesPool", &LinkImageText::images_).Private();

void LinkImageText::SetVerticesDirty() {
  // Comes first because it renews the text that `UpdateQuadImage` searches.
  AnchorText::SetVerticesDirty();
  UpdateQuadImage();
}

void LinkImageText::UpdateQuadImage() {
  const std::vector<Match> quads = Markup::FindNamedQuads(DisplayedText());
  std::erase_if(images_, [](const Handle<Image>& image) { return !image; });
  // An empty pool first adopts the images already below the text, and new ones are made only for
  // the shortfall.
  if (images_.empty() && !quads.empty()) images_ = GetComponentsInChildren<Image>();
  while (images_.size() < quads.size()) images_.push_back(TextMeshUtil::CreateImage(GetTransform()));

  placeholders_.clear();
  for (const Match& quad : quads) placeholders_.push_back(TextMeshUtil::kCorners * quad.Index);
  for (size_t index = 0; index < images_.size(); ++index) {
    const Handle<Image> image = images_[index];
    image->SetEnabled(index < quads.size());
    if (index >= quads.size()) continue;
    const std::string& name = quads[index][1].Text;
    // Compares names first, so that a sprite already in place is not loaded again at every change.
    if (!IsAlive(image->GetSprite()) || image->GetSprite()->Name() != name) image->SetSprite(LoadSprite(name));
    image->GetRectTransform()->SetSizeDelta(Vector2::One() * Markup::SizeOfQuad(quads[index]));
  }
}

void LinkImageText::FillMesh(VertexSet& mesh) {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): links are measured below, once the images are placed
  Text::FillMesh(mesh);
  // The tags are in text order, so the first one beyond the end of the mesh ends the loop.
  for (size_t index = 0; index < placeholders_.size() && placeholders_[index] < mesh.VertexCount(); ++index) {
    const std::span quad = mesh.Vertices().subspan(placeholders_[index], TextMeshUtil::kCorners);
    Vertex corner = quad[TextMeshUtil::kBottomLeft];
    if (const Handle<Image> image = images_[index]) {
      // Half the size leads from the bottom left corner to the centre: from (30, 0) with size 20
      // to (40, 10).
      TextMeshUtil::PlaceImage(*image, corner.Position.XY() + image->GetRectTransform()->SizeDelta() * 0.5f);
    }
    corner.Position = quad[TextMeshUtil::kTopLeft].Position;
    // Moves the corners from `kTopRight` on to the top left one, so that the placeholder's glyph
    // does not show behind the picture.
    std::ranges::fill(quad.subspan(TextMeshUtil::kTopRight), corner);
  }
  // Comes after the collapse, so that link boxes are measured on the final vertices.
  MeasureLinks(mesh);
}

}  // namespace RQFrame
