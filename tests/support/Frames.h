#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scene.h"

namespace Testing {

/// Exact in a float, so that sums of frame times are too.
inline constexpr double kFrameSeconds = 1.0 / 32.0;

/// Runs frames on the stepped clock.
void RunFrames(int count = 1, double seconds_each = kFrameSeconds);

/// Runs frames of `kFrameSeconds` until that much time has passed.
void RunSeconds(double seconds);

/// Runs frames until `done`, giving threads and sockets a moment between them. False when a minute of the device's time
/// has not been enough. Frames of 0 seconds wait for a thread without letting any time-out of the game come nearer.
[[nodiscard]] bool RunUntil(const std::function<bool()>& done, double seconds_each = kFrameSeconds);

/// Starts steps on a component of their own.
Engine::RoutineHandle Start(Engine::Steps steps);

/// Starts steps and runs frames until they have ended, as `RunUntil` does.
[[nodiscard]] bool RunToEnd(Engine::Steps steps, double seconds_each = kFrameSeconds);

/// A component on a new object of the active scene.
template <class T>
Engine::Handle<T> Spawn(std::string name = "Object", Engine::Handle<Engine::Transform> parent = nullptr) {
  return Engine::SceneObject::Create(std::move(name), parent)->AddComponent<T>();
}

/// Collects the messages of the engine's log, from any thread, while it exists.
class EngineLogCapture {
 public:
  EngineLogCapture();
  ~EngineLogCapture();

  std::vector<std::string> Messages() const;

 private:
  struct Collected;

  std::shared_ptr<Collected> collected_;
  Engine::EngineLog::Listener listener_;
};

}  // namespace Testing
