#include "engine/graphics/drawing/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/drawing/Camera.h"
#include "engine/graphics/drawing/Renderer.h"

namespace Engine {
namespace {

struct SortKey {
  int Layer = 0;
  int Order = 0;
  int Queue = RenderQueues::kTransparent;
  float Distance = 0.0f;
  /// Settles ties between renderers the same way in every frame: the older one first.
  uint64_t Age = 0;

  auto Rank() const {
    const bool is_transparent = Queue > RenderQueues::kLastOpaque;
    const float distance = std::isnan(Distance) ? 0.0f : Distance;
    return std::tuple(is_transparent, Layer, Order, Queue, is_transparent ? -distance : distance, Age);
  }
};

class CallSorter {
 public:
  void AddGroup(const DrawGroup& group, float distance) {
    const SortKey key{.Layer = group.SortingLayer, .Order = group.SortingOrder, .Distance = distance};
    for (const DrawBatch& batch : group.Batches) {
      entries_.emplace_back(
          key, DrawCall{.Geometry = &batch.Geometry,
                        .Material = IsAlive(batch.Material) ? batch.Material.get() : Material::DefaultUI().get(),
                        .Texture = batch.Texture.get(),
                        .LocalToWorld = group.LocalToWorld,
                        .ClipRect = batch.ClipRect,
                        .Stencil = batch.Stencil});
    }
  }

  void AddRenderer(const Renderer& renderer, float distance) {
    auto call = renderer.Shape();
    if (!call) return;
    call->LocalToWorld = renderer.GetTransform()->LocalToWorld();
    for (const auto& material : renderer.SharedMaterials()) {
      call->Material = IsAlive(material) ? material.get() : nullptr;
      const int queue = call->Material ? material->EffectiveRenderQueue() : RenderQueues::kOpaque;
      entries_.emplace_back(
          SortKey{renderer.SortingLayer, renderer.SortingOrder, queue, distance, renderer.InstanceId()}, *call);
    }
  }

  std::vector<DrawCall> Sorted() && {
    std::ranges::stable_sort(entries_, {}, [](const auto& entry) { return entry.first.Rank(); });
    std::vector<DrawCall> calls;
    calls.reserve(entries_.size());
    for (const auto& [key, call] : entries_) calls.push_back(call);
    return calls;
  }

 private:
  std::vector<std::pair<SortKey, DrawCall>> entries_;
};

}  // namespace

std::vector<DrawCall> ListCameraCalls(const Camera& camera, std::span<const DrawGroup> groups) {
  const Matrix4x4 world_to_camera = camera.WorldToCameraMatrix();
  const Matrix4x4 world_to_clip = camera.ProjectionMatrix() * world_to_camera;
  const auto distance_to = [&](Vector3 point) { return world_to_camera.MultiplyPoint(point).z; };

  CallSorter sorter;
  for (const DrawGroup& group : groups) {
    if (camera.SeesLayer(group.Layer)) sorter.AddGroup(group, distance_to(group.LocalToWorld.MultiplyPoint({})));
  }
  for (const Renderer* renderer : Renderer::AllEnabled()) {
    if (!camera.SeesLayer(renderer->GetSceneObject()->Layer())) continue;
    const Bounds box = renderer->WorldBounds();
    if (MayBeInView(box, world_to_clip)) sorter.AddRenderer(*renderer, distance_to(box.center));
  }
  return std::move(sorter).Sorted();
}

std::vector<DrawCall> ListOverlayCalls(std::span<const DrawGroup> groups) {
  CallSorter sorter;
  for (const DrawGroup& group : groups) sorter.AddGroup(group, 0.0f);
  return std::move(sorter).Sorted();
}

bool MayBeInView(const Bounds& box, const Matrix4x4& world_to_clip) {
  unsigned planes_with_all_beyond = 0b111111;
  for (const Vector3 corner : box.Corners()) {
    const Vector4 clip = world_to_clip * Vector4::FromXYZ(corner, 1);
    unsigned beyond = 0;
    for (int axis = 0; axis < 3; ++axis) beyond = beyond << 2 | (clip[axis] < -clip.w) << 1 | (clip[axis] > clip.w);
    planes_with_all_beyond &= beyond;
  }
  return planes_with_all_beyond == 0;
}

}  // namespace Engine
