#pragma once

namespace RQAction {

/// Lets several actions move one node at once: whatever has moved the node since this action last did is added to the
/// point that the action measures from.
template <class Point>
struct Drift {
  Point Origin;
  Point Previous;

  void Begin(Point position) { Origin = Previous = position; }

  /// Where a node that is now at `current` goes, for an action that has come as far as `offset`.
  Point Advance(Point current, Point offset) {
    Origin += current - Previous;
    return Previous = Origin + offset;
  }
};

}  // namespace RQAction
