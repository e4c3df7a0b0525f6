/*
 * Checks how a behaviour binds its fields, initialises, describes itself and is destroyed. Binding
 * comes before OnInit, which runs once whether activation or an explicit Init comes first. On
 * destruction the release list is emptied, then the callbacks run in the order they were added,
 * and the destroyed mark comes last.
 */
#include <gmock/gmock.h>

#include "base/reflection/Register.h"
#include "foundation/binding/BindingHelper.h"
#include "foundation/objects/RQObject.h"
#include "foundation/scene/RQBehaviour.h"
#include "support/Frames.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

class Chest : public RQBehaviour {
 public:
  using RQBehaviour::BindComponent;
  using RQBehaviour::BindSceneObject;

  Handle<SceneObject> Lid;
  // One entry per OnInit: the length shows how often it ran, and the value whether the lid was
  // already bound.
  std::vector<bool> LidAtEachInit;

 protected:
  void OnInit() override { LidAtEachInit.push_back(bool(Lid)); }
};

// Ties the field to the child node named "lid", which InactiveChest creates.
RQ_CLASS(Chest, RQBehaviour).Field("Lid", &Chest::Lid).With(BindAttribute("lid"));

Handle<Chest> InactiveChest() {
  const auto object = SceneObject::Create("Chest(Clone)");
  // Switched off before the component is added, so that each test decides what triggers
  // initialisation.
  object->SetActive(false);
  SceneObject::Create("lid", object->GetTransform());
  return object->AddComponent<Chest>();
}

TEST(RQBehaviour, BindsAndThenInitialisesOnceWhoeverAsksFirst) {
  const auto early = InactiveChest();
  // The first chest is initialised before it becomes active, the second by becoming active. Both
  // must end with a single entry.
  early->Init();
  for (const auto& chest : {early, InactiveChest()}) {
    chest->GetSceneObject()->SetActive(true);
    chest->Init();
    EXPECT_THAT(chest->LidAtEachInit, ElementsAre(true));
  }
}

TEST(RQBehaviour, LooksBelowItsOwnNode) {
  const auto chest = InactiveChest();
  const auto added = chest->BindComponent<RQBehaviour>("lid");
  EXPECT_EQ(added->GetSceneObject(), chest->BindSceneObject("lid"));
  // The first call added the missing component to the node; asking again finds it instead of
  // adding another.
  EXPECT_EQ(chest->BindComponent<RQBehaviour>("lid"), added);
  EXPECT_FALSE(chest->BindSceneObject("lock"));
}

TEST(RQBehaviour, TextFollowsItsLife) {
  const auto chest = InactiveChest();
  EXPECT_EQ(chest->ToString(), "Chest(Clone)[Not Awake]");
  chest->GetSceneObject()->SetActive(true);
  EXPECT_EQ(chest->ToString(), "Chest(Clone)");
  chest->SetEnabled(false);
  EXPECT_EQ(chest->ToString(), "Chest(Clone)[false]");
  DestroyNow(chest->GetSceneObject());
  EXPECT_EQ(chest->ToString(), "Chest(Clone)[Destroyed]");
}

TEST(RQBehaviour, DestructionReleasesThenCallsBackThenMarksEvenIfItWasNeverActive) {
  // The inactive case matters because a chest that never woke must still release its objects and
  // call back.
  for (const bool active : {true, false}) {
    const auto chest = InactiveChest();
    chest->GetSceneObject()->SetActive(active);
    const auto held = New<RQObject>();
    ExtendReleaseList::addToReleaseListAndRetain(chest.Get(), held);

    std::vector<int> calls;
    chest->AddDestroyCall([&] {
      EXPECT_TRUE(held->IsDisposed());
      EXPECT_FALSE(chest->Destroyed());
      calls.push_back(1);
    });
    // An empty callback is accepted and skipped.
    chest->AddDestroyCall(nullptr);
    chest->AddDestroyCall([&] { calls.push_back(2); });

    DestroyNow(chest);
    // Calling it again by hand must not repeat the callbacks.
    chest->OnDestroyCall();
    EXPECT_TRUE(chest->Destroyed());
    EXPECT_THAT(calls, ElementsAre(1, 2));
  }
}

}  // namespace
}  // namespace RQFrame
