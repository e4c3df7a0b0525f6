#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationClip.h"

namespace Engine {

struct NamedClip {
  std::string Name;
  std::shared_ptr<AnimationClip> Clip;
};

/// Plays one of its named clips at a time on its own object. Main thread only.
class Animation final : public Animated {
 public:
  std::vector<NamedClip> Clips;
  std::shared_ptr<AnimationClip> DefaultClip;
  /// Plays the default clip whenever the component is enabled.
  bool PlayAutomatically = true;

  /// Replaces a clip of the same name.
  void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);

  /// Stops any other clip and starts this one, taking its first pose at once. False for an unknown name.
  bool Play(std::string_view name);
  void Stop() { playing_ = nullptr; }

  /// A clip that does not loop ends in its last pose.
  bool IsPlaying() const { return playing_ != nullptr; }
  bool IsPlayingClip(std::string_view name) const { return playing_ && playing_ == FindClip(name); }

 protected:
  void OnEnabled() override;
  void Advance(float seconds) override;

 private:
  std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
  bool Start(std::shared_ptr<AnimationClip> clip);

  std::shared_ptr<AnimationClip> playing_;
  float time_ = 0.0f;
};

}  // namespace Engine
