#include <gmock/gmock.h>

#include "base/reflection/Register.h"
#include "engine/ui/controls/Button.h"
#include "support/Content.h"
#include "support/media/Gestures.h"

namespace Engine {
namespace {

using namespace Testing;

class Doorbell : public Component {
 public:
  void Ring() { ++Rings; }
  int Rings = 0;
};
RQ_CLASS(Doorbell, Component).Method("Ring", &Doorbell::Ring);

TEST(WiredCall, ACopyOfAButtonCallsItsOwnCopyOfTheTarget) {
  const auto canvas = MakeCanvas();
  const auto first = InstantiateJson(R"({
    "size": [80, 80], "Image": {}, "Button": {"OnClick": [["Bell:Doorbell", "Ring"]]},
    "children": {"Bell": {"Doorbell": {}}}
  })",
                                     canvas);
  const auto second = Instantiate(first, canvas);
  Tap(second);
  EXPECT_EQ(At<Doorbell>(first, "Bell")->Rings, 0);
  EXPECT_EQ(At<Doorbell>(second, "Bell")->Rings, 1);

  DestroyNow(At<Doorbell>(second, "Bell"));
  EXPECT_NO_THROW(second->GetComponent<Button>()->Press());
}

}  // namespace
}  // namespace Engine
