#pragma once

#include <vector>

#include "actions/values/CCPoint.h"
#include "base/objects/Object.h"

namespace RQAction {

/// A random jagged path between two points, and positions along it. Main thread only.
class CCLightningTrack : public Object {
 public:
  CCLightningTrack(CCPoint start, CCPoint end) : start_(start), end_(end) {}

  /// The segments, as pairs of start and end.
  const std::vector<CCPoint>& Track() const { return track_; }

  /// How far the path may stray to either side; at least 1. Setting it makes a new path.
  float Sway() const { return sway_; }
  void SetSway(float sway);

  /// Makes a path, with about one corner for every four units, and records its lengths for `GetPoint`.
  virtual std::vector<CCPoint> CreateBolt(CCPoint source, CCPoint destination);
  /// The point at a fraction of the path's length. The last segment, which closes the path, does not count.
  virtual CCPoint GetPoint(float position) const;

 protected:
  void OnConstructed() override { track_ = CreateBolt(start_, end_); }

 private:
  /// For a position beyond the recorded segments: goes by the straight line from start to end.
  CCPoint PointByProjection(float position) const;

  CCPoint start_;
  CCPoint end_;
  float sway_ = 65.0f;
  std::vector<CCPoint> track_;
  std::vector<float> segment_lengths_;
  float track_length_ = 0.0f;
};

}  // namespace RQAction
