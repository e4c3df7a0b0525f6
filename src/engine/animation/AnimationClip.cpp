#include "engine/animation/AnimationClip.h"

#include "base/reflection/Register.h"

namespace Engine {
namespace {

bool IsNamed(const Type& type, std::string_view name) {
  if (type.FullName() == name || (type.Name() == name && type.FullName().starts_with("Engine."))) return true;
  return type.Base() && IsNamed(*type.Base(), name);
}

Handle<Component> TargetOf(const AnimationTrack& track, const SceneObject& object) {
  const auto node = track.Path.empty() ? object.GetTransform() : object.GetTransform()->Find(track.Path);
  if (!node) return nullptr;
  for (const auto& component : node->GetSceneObject()->Components()) {
    if (IsNamed(component->GetClass(), track.Class)) return component;
  }
  return nullptr;
}

void Write(Handle<Component> target, std::string_view property, float number) {
  const size_t dot = property.find('.');
  const Member* member = target->GetClass().FindMember(property.substr(0, dot));
  if (!member) return;
  if (dot == std::string_view::npos) {
    member->Set(target, member->ValueType() == TypeOf<bool>() ? Value(number >= 0.5f) : Value(number));
  } else if (const Member* part = member->ValueType().FindMember(property.substr(dot + 1))) {
    member->Set(target, part->Replaced(member->Get(target), number));
  }
}

}  // namespace

RQ_CLASS(AnimationTrack)
    .Field("Path", &AnimationTrack::Path)
    .Field("Class", &AnimationTrack::Class)
    .Field("Property", &AnimationTrack::Property)
    .Field("Curve", &AnimationTrack::Curve);
RQ_CLASS(AnimationClip, Asset)
    .Field("Tracks", &AnimationClip::Tracks)
    .Field("Loop", &AnimationClip::Loop)
    .Property("Length", &AnimationClip::Length);

float AnimationClip::Length() const {
  float length = 0.0f;
  for (const AnimationTrack& track : Tracks) {
    if (!track.Curve.keys.empty()) length = std::max(length, track.Curve.keys.back().time);
  }
  return length;
}

void AnimationClip::Sample(Handle<SceneObject> object, float time) const {
  if (Loop && Length() > 0.0f) time = Repeat(time, Length());
  for (const AnimationTrack& track : Tracks) {
    if (!object) return;
    if (const auto target = TargetOf(track, *object)) Write(target, track.Property, track.Curve.Evaluate(time));
  }
}

}  // namespace Engine
