#pragma once

#include <map>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/skeleton/SkeletonData.h"

namespace Engine {

/// Shows a skeleton around its object's origin, tinted by the graphic's colour, and animates it in scaled time.
class SkeletonGraphic : public Graphic {
 public:
  const std::shared_ptr<SkeletonData>& GetSkeletonData() const { return data_; }
  void SetSkeletonData(std::shared_ptr<SkeletonData> data) { Change(data_, data, &Graphic::SetAllDirty); }

  /// Starts an animation in place of what the track was playing. Where two tracks move the same thing, the higher one
  /// holds. One that does not loop ends in its last pose. `ArgumentError` when the skeleton has no such animation.
  void SetAnimation(int track, const std::string& name, bool loop);
  /// Empty for a track that was given none.
  std::string AnimationOn(int track) const;

  std::shared_ptr<Texture> MainTexture() const override;

 protected:
  void OnFrame() override;
  void FillMesh(VertexSet& mesh) override;

 private:
  struct Track {
    std::string Animation;
    bool Loop = false;
    float Time = 0.0f;
  };

  const SkeletonAnimation* FindAnimation(std::string_view name) const;
  std::vector<BonePose> CurrentPoses() const;

  std::shared_ptr<SkeletonData> data_;
  std::map<int, Track> tracks_;
};

}  // namespace Engine
