#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "actions/Actions.h"
#include "actions/RQActionBehaviour.h"
#include "base/text/Format.h"
#include "support/Near.h"

namespace RQAction {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Near;
using Trace = std::vector<std::string>;

inline void PrintTo(CCPoint point, std::ostream* out) { *out << point.ToString(); }

inline testing::AssertionResult IsAt(CCPoint actual, CCPoint expected, float tolerance = 1e-3f) {
  return Near(Vector2{actual.X, actual.Y}, {expected.X, expected.Y}, tolerance);
}

/// Passes of the process's action manager, without frames.
inline void StepActions(float dt, int passes = 1) {
  while (passes-- > 0) RQActionBehaviour::GetActionManagerInstance()->Update(dt);
}

/// Runs an action on the node until it is over, in steps of `dt`, and gives what `read` said after each step.
template <class Read>
auto Sample(const std::shared_ptr<CCNode>& node, std::shared_ptr<CCAction> action, float dt, Read read) {
  std::vector<decltype(read())> samples;
  node->RunAction(std::move(action));
  while (node->NumberOfRunningActions() > 0 && samples.size() < 1000) {
    StepActions(dt);
    samples.push_back(read());
  }
  return samples;
}

inline void Finish(const std::shared_ptr<CCNode>& node, std::shared_ptr<CCAction> action, float dt = 0.25f) {
  Sample(node, std::move(action), dt, [] { return 0; });
  EXPECT_EQ(node->NumberOfRunningActions(), 0) << "the action did not end";
}

/// Writes down what is done to it: "a start", "a 0.5", "a stop". Its reverse is called "a'".
class Probe : public CopyableAs<Probe, CCActionInterval> {
 public:
  Probe(Trace& trace, std::string name, float duration = 1) : CopyableAs(duration), trace_(&trace), name_(name) {}

  void StartWithTarget(CCNode* target) override {
    CCActionInterval::StartWithTarget(target);
    trace_->push_back(name_ + " start");
  }
  void Update(float time) override { trace_->push_back(Concat(name_, " ", time)); }
  void Stop() override {
    trace_->push_back(name_ + " stop");
    CCActionInterval::Stop();
  }
  FiniteActionPointer Reverse() override { return New<Probe>(*trace_, name_ + "'", Duration); }

 private:
  Trace* trace_;
  std::string name_;
};

inline std::shared_ptr<CCCallFunc> Note(Trace& trace, std::string text) {
  return New<CCCallFunc>([&trace, text] { trace.push_back(text); });
}

}  // namespace RQAction
