#include "engine/scene/Destruction.h"

#include <map>
#include <vector>

#include "base/ProcessWide.h"
#include "engine/EngineLog.h"
#include "engine/loop/Time.h"

namespace Engine {
namespace {

constexpr double kTolerance = 1e-6;

struct Doomed {
  std::multimap<double, Handle<EngineObject>> ByTime;  // equal times stay in order of request
  std::vector<std::shared_ptr<Object>> Remains;
};

}  // namespace

void Destroy(Handle<EngineObject> object, float delay) {
  auto& by_time = ProcessWide<Doomed>().ByTime;
  if (object) by_time.emplace_hint(by_time.end(), Time::Now() + (delay > 0.0f ? delay : 0.0f), object);
}

void DestroyNow(Handle<EngineObject> object) {
  if (object) object->DestroyNow();
}

void Destruction::KeepUntilEndOfFrame(std::shared_ptr<Object> destroyed) {
  ProcessWide<Doomed>().Remains.push_back(std::move(destroyed));
}

void Destruction::EndFrame() {
  auto& [by_time, remains] = ProcessWide<Doomed>();
  while (!by_time.empty() && by_time.begin()->first <= Time::Now() + kTolerance) {
    Guarded([object = by_time.extract(by_time.begin()).mapped()] { DestroyNow(object); });
  }
  // A destructor may destroy something else, which then waits for the next frame.
  std::exchange(remains, {}).clear();
}

}  // namespace Engine
