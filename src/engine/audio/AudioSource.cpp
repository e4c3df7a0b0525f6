/*
 * Tracks a source's place in its clip and renders it to stereo with volume, pitch and position
 * applied. Play resets the place and joins the mixer, which then calls MixInto and Advance in turn
 * for each stretch. MixInto only reads the place, so Advance must follow with the same number of
 * frames. Enabled listeners form a process-wide list, and Gains uses its newest entry.
 */
#include "engine/audio/AudioSource.h"

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "engine/audio/AudioMixer.h"

namespace Engine {
namespace {

constexpr float kHighestPitch = 8.0f;

struct Listeners : std::vector<Handle<AudioListener>> {};

}  // namespace

RQ_CLASS(AudioListener, Component);
RQ_CLASS(AudioSource, Component)
    .Field("Loop", &AudioSource::Loop)
    .Field("Mute", &AudioSource::Mute)
    .Field("PlayOnEnable", &AudioSource::PlayOnEnable)
    .Field("Pitch", &AudioSource::Pitch)
    .Field("SpatialBlend", &AudioSource::SpatialBlend)
    .Field("MinDistance", &AudioSource::MinDistance)
    .Field("MaxDistance", &AudioSource::MaxDistance)
    .Property("Clip", &AudioSource::Clip, &AudioSource::SetClip)
    .Property("Volume", &AudioSource::Volume, &AudioSource::SetVolume)
    .Property("IsPlaying", &AudioSource::IsPlaying);

// When the newest listener is disabled, the one enabled before it takes over again.
Handle<AudioListener> AudioListener::Current() {
  const Listeners& listeners = ProcessWide<Listeners>();
  return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnEnabled() { ProcessWide<Listeners>().emplace_back(this); }

void AudioListener::OnDisabled() { std::erase(ProcessWide<Listeners>(), this); }

void AudioSource::OnEnabled() {
  if (PlayOnEnable) Play();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // The position counts frames of the old clip and means nothing in another. Stopping also ensures
  // that a playing source has a clip, which the mixing functions use without a test.
  if (clip != clip_) Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!IsAlive(clip_) || !IsActiveAndEnabled()) return;
  position_ = 0.0;
  is_playing_ = true;
  AudioMixer::Add(*this);
}

void AudioSource::Stop() { is_playing_ = false; }

// The number of clip frames to move for each output frame: a clip at 24000 Hz gives 0.5 at pitch 1
// and 1 at pitch 2. Pitches above 8 count as 8.
double AudioSource::ClipFramesPerOutputFrame() const {
  const double pitch = Pitch > 0.0f ? std::min(Pitch, kHighestPitch) : 0.0;
  return pitch * clip_->SampleRate() / AudioMixer::kSampleRate;
}

std::array<float, 2> AudioSource::Gains() const {
  const Handle<AudioListener> listener = AudioListener::Current();
  if (!listener || SpatialBlend <= 0.0f) return {volume_, volume_};

  const Vector3 offset = GetTransform()->Position() - listener->GetTransform()->Position();
  // Capping the distance sets the lowest loudness: with the defaults it is 1 / 500 = 0.002,
  // however far away the source is.
  const float distance = std::min(offset.Magnitude(), MaxDistance);
  const float loudness = distance > MinDistance ? std::max(MinDistance, 0.0f) / distance : 1.0f;
  // 1 is fully right, -1 fully left, 0 ahead or behind. A fully placed source 4 units to the
  // right, with MinDistance 1, has a loudness of 0.25 and gives 0 on the left and 0.25 on the
  // right.
  const float to_the_right = Vector3::Dot(offset.Normalized(), listener->GetTransform()->Right());
  return {volume_ * Lerp(1.0f, loudness * Clamp01(1.0f - to_the_right), SpatialBlend),
          volume_ * Lerp(1.0f, loudness * Clamp01(1.0f + to_the_right), SpatialBlend)};
}

void AudioSource::MixInto(std::span<float> output) const {
  const size_t length = clip_->FrameCount();
  const double step = ClipFramesPerOutputFrame();
  // A clip destroyed while playing has no samples left. Leaving here keeps `length - 1` from
  // wrapping and the remainders below from dividing by 0.
  if (Mute || length == 0 || step == 0.0) return;

  const std::array<float, 2> gains = Gains();
  for (size_t frame = 0; frame < output.size() / 2; ++frame) {
    // Computed afresh from the start of the stretch, so rounding errors do not add up over the
    // frames.
    const double position = position_ + step * static_cast<double>(frame);
    const auto before = static_cast<size_t>(position);
    if (before >= length && !Loop) return;
    // A loop blends its last frame into its first, through the remainder below, which avoids a
    // click at the seam. Otherwise the last frame is blended with itself. At position 10.25 the
    // result is three quarters of frame 10 and one quarter of frame 11.
    const size_t after = Loop ? before + 1 : std::min(before + 1, length - 1);
    const auto between = static_cast<float>(position - static_cast<double>(before));
    for (int side = 0; side < 2; ++side) {
      output[2 * frame + side] +=
          gains[side] * Lerp(clip_->Sample(before % length, side), clip_->Sample(after % length, side), between);
    }
  }
}

// Runs for muted sources too, so they keep their time and end as usual.
void AudioSource::Advance(size_t output_frames) {
  const auto length = static_cast<double>(clip_->FrameCount());
  position_ += ClipFramesPerOutputFrame() * static_cast<double>(output_frames);
  if (Loop && length > 0.0) {
    // The remainder also covers a stretch longer than the clip: position 2500 in a clip of 1000
    // frames becomes 500.
    position_ = std::fmod(position_, length);
  } else if (position_ >= length - 0.5) {
    Stop();
  }
}

}  // namespace Engine
