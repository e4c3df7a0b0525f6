/*
 * Builds a jagged path by pushing random corners sideways off the straight line, and finds points
 * along it. `CreateBolt` returns the points but also resets and refills the segment lengths, which
 * `GetPoint` then walks in step with the stored track. The lengths and the track must therefore
 * come from the same call. Positions that the walk does not reach go to `PointByProjection`.
 */
#include "actions/math/CCLightningTrack.h"

#include <algorithm>

#include "actions/values/CCMacros.h"

namespace RQAction {
namespace {

/// Where the corners lie along the straight line, as rising fractions of it.
std::vector<float> RandomCorners(float length) {
  if (std::isinf(length)) throw ArgumentError("A bolt cannot be endless");
  std::vector<float> corners(CeilToInt(length / 4));
  std::ranges::generate(corners, CCMacros::CCRandomBetween0And1);
  // Sorting makes the path run forward, and keeps the gaps between corners from being negative.
  std::ranges::sort(corners);
  return corners;
}

}  // namespace

void CCLightningTrack::SetSway(float sway) {
  sway_ = std::max(sway, 1.0f);
  // Before the first path exists only the value is stored; `OnConstructed` uses it later.
  if (!track_.empty()) track_ = CreateBolt(start_, end_);
}

std::vector<CCPoint> CCLightningTrack::CreateBolt(CCPoint source, CCPoint destination) {
  const CCPoint tangent = destination - source;
  const CCPoint normal = CCPoint::Normalize(CCPoint::PerpendicularClockwise(tangent));
  const float length = tangent.Length();
  const float jaggedness = 1 / sway_;

  segment_lengths_.clear();
  track_length_ = 0.0f;
  std::vector<CCPoint> track{source};
  float previous_corner = 0.0f;
  float displacement = 0.0f;
  for (const float corner : RandomCorners(length)) {
    // Corners that lie close together are displaced alike, and the last ones are drawn in towards the destination.
    const float freedom = length * jaggedness * (corner - std::exchange(previous_corner, corner));
    const float envelope = corner > 0.95f ? 20 * (1 - corner) : 1;
    const float wanted = sway_ * CCMacros::CCRandomBetweenNegative1And1();
    // This moves the old displacement towards the wanted one by the share `freedom`. With length
    // 130, sway 65 and a gap of 0.1, that share is 0.2. The envelope then scales the result: 1 up
    // to corner 0.95, 0.4 at 0.98 and 0 at 1.
    displacement = envelope * (wanted - (1 - freedom) * (wanted - displacement));

    const CCPoint point = source + tangent * corner + normal * displacement;
    track_length_ += segment_lengths_.emplace_back(CCPoint::Distance(point, track.back()));
    track.insert(track.end(), 2, point);  // it ends one segment and starts the next
  }
  // The closing segment gets no entry in `segment_lengths_`, so n corners give n lengths and n + 1
  // segments.
  track.push_back(destination);
  return track;
}

CCPoint CCLightningTrack::GetPoint(float position) const {
  float remaining = track_length_ * position;
  for (size_t i = 0; i < std::min(segment_lengths_.size(), track_.size() / 2); ++i) {
    if (remaining <= segment_lengths_[i]) {
      CCPoint direction = track_[2 * i + 1] - track_[2 * i];
      direction.Normalize();
      return track_[2 * i] + direction * remaining;
    }
    remaining -= segment_lengths_[i];
  }
  return PointByProjection(position);
}

CCPoint CCLightningTrack::PointByProjection(float position) const {
  CCPoint direction = end_ - start_;
  const float wanted = direction.Normalize() * position;
  for (size_t i = 0; i + 1 < track_.size(); i += 2) {
    const float from = CCPoint::Dot(track_[i] - start_, direction);
    const float to = CCPoint::Dot(track_[i + 1] - start_, direction);
    // A segment at right angles to the line has equal projections, and is passed over to avoid
    // dividing by zero.
    if (from >= wanted && to != from) return CCPoint::Lerp(track_[i], track_[i + 1], (wanted - from) / (to - from));
  }
  return end_;
}

}  // namespace RQAction
