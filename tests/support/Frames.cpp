/*
 * Steps the engine's frame loop for tests, by count, by game time or until a condition holds, and
 * gathers the engine's log messages. The waiting calls measure their limit on the steady clock,
 * apart from the game time that each step adds.
 */
#include "support/Frames.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace Testing {

using namespace Engine;
using namespace std::chrono_literals;

void RunFrames(int count, double seconds_each) {
  while (count-- > 0) FrameLoop::Step(seconds_each);
}

// Rounds up, so a part of a frame costs a whole one: 0.05 seconds is 1.6 frames and runs 2.
void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds))); }

bool RunUntil(const std::function<bool()>& done, double seconds_each) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    FrameLoop::Step(seconds_each);
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

RoutineHandle Start(Steps steps) {
  const auto host = Spawn<Component>("RoutineHost");
  // A scene load during the steps would otherwise take the host away, and the routine with it.
  Scene::KeepAcrossLoads(host->GetSceneObject());
  return host->StartRoutine(std::move(steps));
}

bool RunToEnd(Steps steps, double seconds_each) {
  return RunUntil([routine = Start(std::move(steps))] { return routine->IsDone(); }, seconds_each);
}

struct EngineLogCapture::Collected {
  std::mutex Mutex;
  std::vector<std::string> Messages;
};

EngineLogCapture::EngineLogCapture() : collected_(std::make_shared<Collected>()) {
  // The listener shares ownership of the collection instead of holding `this`, so a call still
  // under way on another thread has somewhere to write while the capture is destroyed.
  listener_ = [collected = collected_](const std::string& message, const std::string&, LogKind) {
    const std::scoped_lock lock(collected->Mutex);
    collected->Messages.push_back(message);
  };
  EngineLog::AddListener(listener_);
}

EngineLogCapture::~EngineLogCapture() { EngineLog::RemoveListener(listener_); }

std::vector<std::string> EngineLogCapture::Messages() const {
  const std::scoped_lock lock(collected_->Mutex);
  return collected_->Messages;
}

}  // namespace Testing
