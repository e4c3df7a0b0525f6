#include "engine/animation/Animation.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(NamedClip).Field("Name", &NamedClip::Name).Field("Clip", &NamedClip::Clip);
RQ_CLASS(Animation, Component)
    .Field("Clips", &Animation::Clips)
    .Field("DefaultClip", &Animation::DefaultClip)
    .Field("PlayAutomatically", &Animation::PlayAutomatically)
    .Property("IsPlaying", &Animation::IsPlaying);

void Animation::OnEnabled() {
  Animated::OnEnabled();
  if (PlayAutomatically) Start(DefaultClip);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
  std::erase_if(Clips, [&](const NamedClip& entry) { return entry.Name == name; });
  Clips.push_back({std::move(name), std::move(clip)});
}

std::shared_ptr<AnimationClip> Animation::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(Clips, name, &NamedClip::Name);
  return found == Clips.end() ? nullptr : found->Clip;
}

bool Animation::Play(std::string_view name) { return Start(FindClip(name)); }

bool Animation::Start(std::shared_ptr<AnimationClip> clip) {
  if (!IsAlive(clip)) return false;
  playing_ = std::move(clip);
  time_ = 0.0f;
  if (IsActiveAndEnabled()) Advance(0.0f);
  return true;
}

void Animation::Advance(float seconds) {
  const auto clip = playing_;
  if (!clip) return;
  time_ += seconds;
  if (!clip->Loop && time_ >= clip->Length()) Stop();
  clip->Sample(GetSceneObject(), time_);
}

}  // namespace Engine
