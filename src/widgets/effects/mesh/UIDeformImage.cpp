/*
 * Shifts the first four vertices of the mesh in place, each by its own offset; later vertices stay
 * as they are.
 */
#include "widgets/effects/mesh/UIDeformImage.h"

#include "base/reflection/Register.h"
#include "foundation/log/Log.h"

namespace RQFrame {

RQ_CLASS(UIDeformImage, MeshEffect)
    .Field("lbTrans", &UIDeformImage::lbTrans)
    .Field("ltTrans", &UIDeformImage::ltTrans)
    .Field("rtTrans", &UIDeformImage::rtTrans)
    .Field("rbTrans", &UIDeformImage::rbTrans);

void UIDeformImage::ModifyMesh(VertexSet& mesh) {
  // The order must match that of the mesh's vertices, as the index pairs them.
  const std::array shifts = {lbTrans, ltTrans, rtTrans, rbTrans};
  const auto vertices = mesh.Vertices();
  if (vertices.size() < shifts.size()) return;
  for (size_t corner = 0; corner < shifts.size(); ++corner) {
    Vector3& position = vertices[corner].Position;
    // Only x and y carry over, not the old z.
    position = Vector3::FromXY(position.XY() + shifts[corner]);
  }
}

void UIDeformImage::OnStarted() { Log::InfoToFile(" PolygonImage On Start"); }

}  // namespace RQFrame
