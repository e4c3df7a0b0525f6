#pragma once

#include <functional>

#include "base/objects/Delegate.h"

namespace Engine {

/// The places in a frame where the engine's own systems work, in their order.
enum class Phase {
  Begin,     ///< after the posted calls: transports, loads and other work that ends between frames
  Simulate,  ///< in each physics step, after the components' `OnPhysicsStep`
  Input,     ///< then pending `OnStarted`, `OnFrame` and the routines
  Animate,   ///< then `OnLateFrame`
  Layout,
  Draw,  ///< then the end-of-frame waits and deferred destruction
  End,
};

/// Drives everything: one frame after another, on the main thread. An exception that leaves a callback, a hook or a
/// routine's step goes to the engine's log, and the frame goes on.
class FrameLoop {
 public:
  /// Runs one frame of the given length on the stepped clock (see `Time::UseSteppedClock`).
  static void Step(double seconds);

  /// Runs frames by the device's clock, at no more than the target rate, while `keep_going` says so.
  static void Run(const std::function<bool()>& keep_going);

  /// Frames per second; 0 or less, as at first, leaves it to the engine.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int rate);

  /// The callbacks of a phase. A system adds itself when it is first needed.
  static Multicast<void()>& At(Phase phase);

  /// Runs `call` on the main thread at the beginning of the next frame. Any thread.
  static void Post(Action call);

  /// Destroys every scene and stops every routine, for the end of the process.
  static void Shutdown();

 private:
  static void RunFrame();
};

}  // namespace Engine
