/*
 * Bakes the meshes below the component into one. The holders are read first, then switched off,
 * and only then is the combined object made.
 */
#include "widgets/renderers/CombineChildrenMeshes.h"

#include "base/reflection/Register.h"
#include "engine/graphics/drawing/MeshRenderer.h"

namespace RQFrame {

RQ_CLASS(CombineChildrenMeshes, Component)
    .Field("combineSceneObj", &CombineChildrenMeshes::combineSceneObj)
    .Transient()
    .Method("CombineMeshs", &CombineChildrenMeshes::CombineMeshs);

void CombineChildrenMeshes::CombineMeshs() {
  const auto holders = GetComponentsInChildren<MeshHolder>();
  std::vector<Mesh::Placed> parts;
  std::shared_ptr<Material> material;
  for (const auto& holder : holders) {
    // The result sits at the origin, so world matrices put the parts where they already were.
    parts.push_back({holder->SharedMesh, holder->GetTransform()->LocalToWorld()});
    const auto renderer = holder->GetComponent<Renderer>();
    // A null or destroyed material is passed over, and the next renderer's is tried.
    if (renderer && !IsAlive(material)) material = renderer->SharedMaterial();
  }
  for (const auto& holder : holders) holder->GetSceneObject()->SetActive(false);

  combineSceneObj = SceneObject::Create("combineSceneObj");
  combineSceneObj->AddComponent<MeshHolder>()->SharedMesh = Mesh::Combine(parts);
  combineSceneObj->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
}

}  // namespace RQFrame
