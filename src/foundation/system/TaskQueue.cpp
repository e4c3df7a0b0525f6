/*
 * Spreads posted jobs over frames. PostTask files them by priority, and OnLateFrame takes them
 * from the smallest number upwards until its deadline has passed.
 */
#include "foundation/system/TaskQueue.h"

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

namespace RQFrame {
namespace {

constexpr int kHighestFrameRate = 60;
constexpr double kShareOfFrame = 0.8;

double BudgetSeconds() {
  const int target = FrameLoop::TargetFrameRate();
  // A target of 30 gives about 26.7 ms; one outside 1 to 60 counts as 60 and gives about 13.3 ms.
  return kShareOfFrame / (target >= 1 && target <= kHighestFrameRate ? target : kHighestFrameRate);
}

}  // namespace

void TaskQueue::PostTask(Handle<EngineObject> lifeCircleTarget, std::string name, Action job, int32_t priority) {
  tasks_by_priority_[priority].push_back({lifeCircleTarget, std::move(job), std::move(name)});
}

void TaskQueue::OnLateFrame() {
  const double deadline = last_run_end_ + BudgetSeconds();
  while (!tasks_by_priority_.empty()) {
    // The task has left the queue before it runs, so a job that throws is not repeated.
    if (const Task task = TakeNext(); task.LifeObject) task.Job();
    if (Time::RealNow() >= deadline) break;
  }
  last_run_end_ = Time::RealNow();
}

TaskQueue::Task TaskQueue::TakeNext() {
  const auto most_urgent = tasks_by_priority_.begin();
  std::deque<Task>& tasks = most_urgent->second;
  Task task = std::move(tasks.front());
  tasks.pop_front();
  if (tasks.empty()) tasks_by_priority_.erase(most_urgent);
  return task;
}

}  // namespace RQFrame
