#pragma once

#include "engine/graphics/meshes/MeshHolder.h"
#include "widgets/effects/materials/TileMeshes.h"

namespace RQFrame {

/// Plays an atlas on the quad of its object by swapping meshes, one for each tile, so the material stays shared.
/// Components with the same atlas size, whose meshes and materials have the same names, share those meshes until the
/// last of them is destroyed. Each enabling starts the delay and the play anew.
class UVanim : public Component {
 public:
  /// The atlas's columns and rows. With 0 or less the mesh is left alone.
  int uvAnimationTileX = 4;
  int uvAnimationTileY = 4;
  float framesPerSecond = 10.0f;
  float delayTime = 0.0f;
  /// What `TimeLen` reports, when it is positive.
  float realTime = -1.0f;
  /// Without it a blank frame takes the last tile's place, and the play ends there.
  bool loop = true;
  bool isPlay = true;

  /// The length in seconds, the delay and the blank frame included.
  float TimeLen() const;

  /// Builds or finds the frames; the first frame does so by itself. A mesh that is no quad of one or two faces is
  /// reported, and left alone if it has fewer than four corners.
  void InitMeshs();
  /// The texture coordinates that make the mesh show a tile. Empty while there are no frames.
  std::vector<Vector2> UpdateUV(int index) const;

 protected:
  void OnEnabled() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnDestroyed() override { ReleaseFrames(); }
  void OnDiscarded() override { ReleaseFrames(); }

 private:
  TileGrid Grid() const { return {uvAnimationTileX, uvAnimationTileY}; }
  void ReleaseFrames();

  Handle<MeshHolder> holder_;
  std::shared_ptr<TileMeshes> frames_;
  double start_time_ = 0.0;
};

}  // namespace RQFrame
