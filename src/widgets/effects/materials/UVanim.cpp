/*
 * Plays an atlas as a flipbook: the mesh holder is handed another shared tile mesh as time goes
 * by. `InitMeshs` must have taken a set of frames before `OnFrame` does anything, and `OnEnabled`
 * sets the moment from which frames are counted.
 */
#include "widgets/effects/materials/UVanim.h"

#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "engine/graphics/drawing/Renderer.h"
#include "engine/loop/Time.h"

namespace RQFrame {

RQ_CLASS(UVanim, Component)
    .Field("uvAnimationTileX", &UVanim::uvAnimationTileX)
    .Field("uvAnimationTileY", &UVanim::uvAnimationTileY)
    .Field("framesPerSecond", &UVanim::framesPerSecond)
    .Field("delayTime", &UVanim::delayTime)
    .Field("realTime", &UVanim::realTime)
    .Field("loop", &UVanim::loop)
    .Field("isPlay", &UVanim::isPlay)
    .Property("TimeLen", &UVanim::TimeLen);

float UVanim::TimeLen() const {
  // The extra one is the blank frame: 4 by 4 tiles at 10 a second without delay give 17 / 10 = 1.7
  // seconds.
  return realTime > 0.0f ? realTime : delayTime + static_cast<float>(Grid().Count() + 1) / framesPerSecond;
}

void UVanim::InitMeshs() {
  holder_ = GetComponent<MeshHolder>();
  if (!holder_) return;
  // A tile's coordinates would not tell the corners apart, so a second call starts from the quad again.
  if (frames_ && frames_->Contains(holder_->SharedMesh)) holder_->SharedMesh = frames_->Quad();
  const auto quad = holder_->SharedMesh;
  if (!IsAlive(quad)) return;

  const size_t corners = quad->Geometry().Vertices.size();
  if (corners != TileMeshes::kCorners && corners != 2 * TileMeshes::kCorners) {
    EngineLog::Error("animTX不能挂载在非quad上！    " + Name());
  }
  if (corners < TileMeshes::kCorners || Grid().IsEmpty()) return ReleaseFrames();

  const auto renderer = GetComponent<Renderer>();
  const auto material = renderer ? renderer->SharedMaterial() : nullptr;
  const std::string name = quad->Name() + (material ? material->Name() : "");
  // The new set is acquired before the old one is released, so a set that is taken again keeps a
  // user throughout.
  TileMeshes::Release(std::exchange(frames_, TileMeshes::Acquire(name, quad, Grid())));
  holder_->SharedMesh = frames_->Tile(0);
}

std::vector<Vector2> UVanim::UpdateUV(int index) const {
  return frames_ ? frames_->UvsOf(index) : std::vector<Vector2>();
}

void UVanim::OnEnabled() {
  isPlay = true;
  start_time_ = Time::Now() + delayTime;
}

void UVanim::OnStarted() { InitMeshs(); }

void UVanim::OnFrame() {
  if (!holder_ || !frames_ || Time::Now() < start_time_) return;
  // Without a sign, so that a negative rate stays on the first tile.
  const auto frame = TruncateToInt<uint32_t>(RoundHalfToEven((Time::Now() - start_time_) * framesPerSecond));
  // With 16 tiles at 10 a second the blank comes at frame 15, about 1.45 seconds after the delay.
  // This is tested before `isPlay`, so a paused play ends too.
  if (!loop && frame >= frames_->Count() - 1) {
    holder_->SharedMesh = frames_->Blank();
    isPlay = false;
  } else if (isPlay) {
    // Clearing `isPlay` holds the tile but not the clock, so a resumed play jumps to the tile that
    // is due.
    holder_->SharedMesh = frames_->Tile(frame % frames_->Count());
  }
}

void UVanim::ReleaseFrames() { TileMeshes::Release(std::exchange(frames_, nullptr)); }

}  // namespace RQFrame
