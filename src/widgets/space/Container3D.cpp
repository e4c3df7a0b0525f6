/*
 * Fits models by measuring their world boxes and correcting the container node, not the models.
 * `UpdateContainer` measures, stretches, measures again and centres. Adding a model or changing
 * the rectangle leads there.
 */
#include "widgets/space/Container3D.h"

#include "base/reflection/Register.h"
#include "engine/graphics/drawing/Renderer.h"

namespace RQFrame {
namespace {

constexpr char kContainerName[] = "container";

}  // namespace

RQ_CLASS(Container3DCollider, Component);
RQ_ENUM(Container3D::AlignMode, ByRenderer, ByCollider, ByContainer3DCollider);
RQ_CLASS(Container3D, Component)
    .Field("layerMask", &Container3D::layerMask)
    .Field("alignMode", &Container3D::alignMode)
    .Field("ZMatch", &Container3D::ZMatch)
    .Field("ZOffsetRatio", &Container3D::ZOffsetRatio)
    .Field("ZOffsetValue", &Container3D::ZOffsetValue)
    .Method("UpdateContainer", &Container3D::UpdateContainer);

Handle<Transform> Container3D::container() {
  // Looked up before it is made, so a child of that name that is already in place is used and not
  // doubled.
  if (!container_) container_ = GetTransform()->Find(kContainerName);
  if (!container_) container_ = SceneObject::CreateRect(kContainerName, GetTransform())->GetTransform();
  return container_;
}

void Container3D::AddObject(Handle<Transform> obj) {
  obj->SetParent(container());
  obj->SetLocalScale(Vector3::One());
  obj->SetLocalPosition(Vector3::Zero());
  contents_.push_back(obj);
  UpdateContainer();
}

void Container3D::ClearObjects() {
  // The list is emptied before the loop. Models that were destroyed elsewhere are null here and
  // are skipped.
  for (const auto& model : std::exchange(contents_, {})) {
    if (!model || model->Parent() != container()) continue;
    // It stays until the frame ends, and must not be measured with a model that takes its place before then.
    model->GetSceneObject()->SetActive(false);
    Destroy(model->GetSceneObject());
  }
}

void Container3D::OnRectChanged() {
  if (has_started_) UpdateContainer();
}

void Container3D::GetBounds(std::vector<Bounds>& result) {
  result.clear();
  const auto root = GetMeauseRoot();
  const auto add = [&](const Component& part, const Bounds& box) {
    if (checkMask(part.GetSceneObject()->Layer())) result.push_back(box);
  };
  if (alignMode == AlignMode::ByRenderer) {
    for (const auto& renderer : root->GetComponentsInChildren<Renderer>()) add(*renderer, renderer->WorldBounds());
  } else if (alignMode == AlignMode::ByCollider) {
    for (const auto& collider : root->GetComponentsInChildren<Collider>()) add(*collider, collider->GetBounds());
  } else {
    for (const auto& mark : root->GetComponentsInChildren<Container3DCollider>()) {
      // A mark without a collider beside it adds no box. The layer tested is that of the
      // collider's object.
      if (const auto collider = mark->GetCollider()) add(*collider, collider->GetBounds());
    }
  }
}

Bounds Container3D::calcuBounds(const std::vector<Bounds>& boxes) {
  if (boxes.empty()) return {};
  Bounds all = boxes.front();
  for (size_t index = 1; index < boxes.size(); ++index) all.Encapsulate(boxes[index]);
  return all;
}

Bounds Container3D::Measure() {
  GetBounds(boxes_);
  return calcuBounds(boxes_);
}

void Container3D::UpdateContainer() {
  const Vector2 model_size = Measure().size.XY();
  const Vector2 room = rectLayout()->GetRect().Size();
  // This also guards the scale: a size of 0 would be a divisor in `Stretch`, and a room of 0 would
  // set the scale to 0, from which no later multiplication could bring it back.
  if (std::min(model_size.x, model_size.y) < ModelEpsilon || std::min(room.x, room.y) < UIEpsilon) return;
  Stretch(model_size, room);
  // Measured anew, because stretching has changed the size and the centre of the boxes.
  Centre(Measure());
}

void Container3D::Stretch(Vector2 model_size, Vector2 room) {
  const Vector3 world_scale = GetTransform()->WorldScale();
  Vector3 scale = container()->LocalScale();
  // The measured size already contains the present scale, so this corrects that scale. At scale 2,
  // models 4 wide in a world width of 10 get 2 * 10 / 4 = 5; a repeated fit then multiplies by 1.
  for (const int axis : {0, 1}) scale[axis] *= room[axis] * world_scale[axis] / model_size[axis];
  // With 2 across, 4 up and `ZMatch` 0.5, the depth gets 3.
  scale.z = scale.x * (1.0f - ZMatch) + scale.y * ZMatch;
  container()->SetLocalScale(scale);
}

void Container3D::Centre(const Bounds& models) {
  const Vector3 world_scale = GetTransform()->WorldScale();
  Vector3 shift = GetTransform()->Position() - models.center;
  // The depth is the one after stretching. A depth of 4, a ratio of 0.5 and a value of 1 push the
  // models back by 3.
  shift.z += ZOffsetValue + models.size.z * ZOffsetRatio;

  Vector3 position = container()->LocalPosition();
  for (const int axis : {0, 1, 2}) {
    // The shift is in world units and the position in local ones: 6 at world scale 2 moves it by
    // 3. A flattened axis keeps its position, as dividing by 0 would spoil it.
    if (world_scale[axis] != 0.0f) position[axis] += shift[axis] / world_scale[axis];  // UI is often flattened in z
  }
  container()->SetLocalPosition(position);
}

}  // namespace RQFrame
