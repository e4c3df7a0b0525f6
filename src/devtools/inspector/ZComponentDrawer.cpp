#include "devtools/inspector/ZComponentDrawer.h"

#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "devtools/inspector/PlaceAtOrigin.h"

namespace RQFrame {
namespace {

bool IsListed(const Member& member) {
  return member.IsPublic() && !member.IsStatic() && member.CanRead() && member.ValueType() != ClassOf<Component>();
}

Value ValueOrError(const Member& member, Handle<Component> component) {
  try {
    return member.Get(component);
  } catch (const std::exception& error) {
    return Concat("error: ", std::string(error.what()));
  }
}

}  // namespace

RQ_CLASS(ZComponentDrawer, Component)
    .Field("propertyContain", &ZComponentDrawer::propertyContain)
    .Field("propertyInput", &ZComponentDrawer::propertyInput)
    .Field("componentDetailObj", &ZComponentDrawer::componentDetailObj)
    .Field("componentNameObj", &ZComponentDrawer::componentNameObj)
    .Field("btnExpandDetail", &ZComponentDrawer::btnExpandDetail)
    .Field("componentName", &ZComponentDrawer::componentName);

void ZComponentDrawer::UpdateDrawComponent() {
  if (!component_) return;
  for (const auto& line : std::exchange(lines_, {})) Engine::DestroyNow(line);
  componentNameObj->SetActive(true);
  componentDetailObj->SetActive(false);
  componentName->SetText(component_->GetClass().Name());

  const auto canvas = component_.As<Canvas>();
  canvas && !canvas->IsRootCanvas() ? DrawNestedCanvas(*canvas) : DrawMembers();
}

void ZComponentDrawer::DrawProperty(const std::string& name, const std::string& val) {
  GetPropertyInput(AddLine())->SetData(name, val);
}

void ZComponentDrawer::DrawVector3Property(const std::string& name, Vector3 vector) { DrawAxes(name, vector, 3); }

void ZComponentDrawer::DrawVector2Property(const std::string& name, Vector2 vector) {
  DrawAxes(name, Vector3::FromXY(vector), 2);
}

Handle<ZPropertyInput> ZComponentDrawer::GetPropertyInput(Handle<Transform> parent) const {
  return CloneAtOrigin(propertyInput, parent)->GetComponent<ZPropertyInput>();
}

void ZComponentDrawer::OnStarted() {
  btnExpandDetail->Clicked += [detail = componentDetailObj] { detail->SetActive(!detail->ActiveSelf()); };
}

// The rest of a nested canvas's properties are its root's.
void ZComponentDrawer::DrawNestedCanvas(const Canvas& canvas) {
  DrawProperty("pixelPerfect", TextOf(canvas.PixelPerfect));
  DrawProperty("overrideSorting", TextOf(canvas.OverrideSorting));
  DrawProperty("sorttingLayer", canvas.SortingLayerName());
  DrawProperty("sortingOrder", TextOf(canvas.SortingOrder));
}

void ZComponentDrawer::DrawMembers() {
  for (const Member* member : component_->GetClass().Members()) {
    if (IsListed(*member)) DrawMember(*member);
  }
}

void ZComponentDrawer::DrawMember(const Member& member) {
  const Value value = ValueOrError(member, component_);
  if (const auto* vector = value.Peek<Vector3>()) return DrawVector3Property(member.Name(), *vector);
  if (const auto* vector = value.Peek<Vector2>()) return DrawVector2Property(member.Name(), *vector);
  DrawProperty(member.Name(), value.IsNull() ? "null" : value.ToString());
}

void ZComponentDrawer::DrawAxes(const std::string& name, Vector3 vector, int count) {
  constexpr std::array kSuffixes = {".x", ".y", ".z"};
  const auto line = AddLine();
  for (int axis = 0; axis < count; ++axis)
    GetPropertyInput(line)->SetData(name + kSuffixes[axis], TextOf(vector[axis]));
}

Handle<Transform> ZComponentDrawer::AddLine() {
  return lines_.emplace_back(CloneAtOrigin(propertyContain, componentDetailObj->GetTransform()))->GetTransform();
}

}  // namespace RQFrame
