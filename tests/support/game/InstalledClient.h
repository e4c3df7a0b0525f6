#pragma once

#include "client/ClientGameSystem.h"
#include "support/Frames.h"
#include "support/game/PackedGame.h"

namespace Testing {

/// The real client in the test's own process and on the stepped clock, for a test that looks inside it: the checkout's
/// content and the sample's module are packed, installed and served. One for each process.
///
///     InstalledClient client;
///     client.Launch();
///     ASSERT_TRUE(client.Reaches("Home"));
class InstalledClient : public PackedGame {
 public:
  enum class Consent { GivenBefore, NotYet };

  explicit InstalledClient(Consent consent = Consent::GivenBefore);

  /// Opens the first scene and runs its first frame, in which the system manager is made.
  void Launch() const;
  /// Runs frames until the splash has gone, and a node is shown as an input script's `wait` would see it.
  [[nodiscard]] bool Reaches(const std::string& node) const;

  RQFrame::ClientGameSystem* operator->() const { return RQFrame::ClientGameSystem::Instance(); }
};

}  // namespace Testing
