/*
 * Checks when component hooks run, in which order, and how the scene copes with objects that are
 * destroyed, added or moved while hooks are running. Probe writes its hooks to a shared trace and
 * can run an action inside one of them, which is how the tests change the scene in the middle of a
 * pass. TakeTrace empties the trace, so each check sees only what happened since the last one. The
 * scene tests cover which objects survive a load and when a detached tree wakes up.
 */
#include <gmock/gmock.h>

#include "base/reflection/Register.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/Running.h"
#include "support/Frames.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

std::string trace;

std::string TakeTrace() { return std::exchange(trace, ""); }

/// Writes each hook to the trace, and then does what the test has asked for at that hook.
class Probe : public Component {
 public:
  // Maps a hook's name to the action to run there; an entry is used up the first time its hook
  // runs.
  std::map<std::string, Action> At;

  void Hear(const std::string& text) { Note(text); }

 protected:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnDiscarded() override { Note("discarded"); }

 private:
  void Note(const std::string& hook) {
    trace += Name() + "." + hook + " ";
    // Extracting moves the action out of the map before it runs, so it cannot run twice when hooks
    // nest, and it stays alive in this local even if it destroys the probe.
    if (const auto entry = At.extract(hook)) entry.mapped()();
  }
};
RQ_CLASS(Probe, Component).Method("Hear", &Probe::Hear);

/// Tells its siblings apart by a label that a copy takes along.
class Labelled : public Component {
 public:
  std::string Label;
};
RQ_CLASS(Labelled, Component).Field("Label", &Labelled::Label);

Handle<Labelled> AddLabelled(SceneObject& object, std::string label) {
  const auto labelled = object.AddComponent<Labelled>();
  labelled->Label = std::move(label);
  return labelled;
}

std::string Labels(const SceneObject& object) {
  std::string labels;
  for (const auto& labelled : object.GetComponents<Labelled>()) labels += labelled->Label + " ";
  return labels;
}

Handle<Probe> SpawnInactive(std::string name) {
  const auto object = SceneObject::Create(std::move(name));
  // Deactivating comes before the component is added, since adding to an active object would run
  // its created and enabled hooks at once.
  object->SetActive(false);
  return object->AddComponent<Probe>();
}

TEST(Lifecycle, RunsFromTheAddToTheEndOfTheFrameOfDestruction) {
  const auto probe = Spawn<Probe>("a");
  EXPECT_EQ(TakeTrace(), "a.created a.enabled ");
  RunFrames();
  EXPECT_EQ(TakeTrace(), "a.started a.frame a.late ");

  Destroy(probe->GetSceneObject());
  // Destroying twice before the frame ends must still give one disabled and one destroyed hook;
  // until then the handle stays valid.
  Destroy(probe->GetSceneObject());
  EXPECT_TRUE(probe);
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "a.frame a.late a.disabled a.destroyed ");
  EXPECT_THROW(probe->Name(), NullReferenceError);
  EXPECT_EQ(EngineObject::Count(), 0u);
}

TEST(Lifecycle, WaitsWhileTheObjectIsInactive) {
  const auto late = SpawnInactive("a");
  const auto never = SpawnInactive("b");
  late->SetEnabled(false);
  RunFrames();
  EXPECT_EQ(TakeTrace(), "");

  late->GetSceneObject()->SetActive(true);
  // This probe never had its created hook, so it is told that it was discarded and not that it was
  // destroyed.
  DestroyNow(never->GetSceneObject());
  RunFrames();
  EXPECT_EQ(TakeTrace(), "a.created b.discarded ");
}

TEST(Lifecycle, AComponentMayDestroyItsOwnObjectFromAnyHook) {
  for (const char* hook : {"created", "enabled", "started", "frame", "late", "disabled", "destroyed"}) {
    const auto probe = SpawnInactive("a");
    const auto object = probe->GetSceneObject();
    Spawn<Probe>("child", object->GetTransform());
    probe->At[hook] = [object] { DestroyNow(object); };
    object->SetActive(true);
    RunFrames();
    // The disabled and destroyed hooks first run here. For the earlier hooks the object is already
    // gone, and destroying the dead handle again must do nothing.
    DestroyNow(probe);
    RunFrames();

    const std::string hooks = TakeTrace();
    // Equal first and last positions rule out a second run, but they also match when the hook is
    // absent, which the next check rules out.
    EXPECT_EQ(hooks.find("a.destroyed"), hooks.rfind("a.destroyed")) << hooks;
    EXPECT_THAT(hooks, HasSubstr("a.destroyed")) << hook;
    EXPECT_EQ(EngineObject::Count(), 0u) << hook;
  }
}

TEST(Lifecycle, ChangesDuringAPassSkipNobodyAndRepeatNobody) {
  const auto a = Spawn<Probe>("a");
  const auto b = Spawn<Probe>("b");
  Spawn<Probe>("c");
  RunFrames();
  TakeTrace();

  a->At["frame"] = [=] {
    a->SetEnabled(false);
    DestroyNow(b);
    Spawn<Probe>("d");
  };
  RunFrames();
  // Having been disabled, a gets no late hook, and b is destroyed before its turn comes. The new d
  // is created and enabled on the spot, misses the frame pass already under way, and starts in
  // time for the late pass.
  EXPECT_EQ(TakeTrace(),
            "a.frame a.disabled b.disabled b.destroyed d.created d.enabled c.frame d.started c.late d.late ");
}

TEST(Lifecycle, ComponentsKeepTheirOrderWhileOthersComeAndGo) {
  const auto object = SceneObject::Create("a");
  std::vector<Handle<Labelled>> labelled;
  for (const char* label : {"1", "2", "3", "4", "5", "6"}) labelled.push_back(AddLabelled(*object, label));
  DestroyNow(labelled[1]);
  DestroyNow(labelled[3]);
  EXPECT_EQ(Labels(*object), "1 3 5 6 ");

  for (const int index : {0, 2, 4}) DestroyNow(labelled[index]);
  AddLabelled(*object, "7");
  EXPECT_EQ(Labels(*object), "6 7 ");
  // Six labelled components have come down to two; the third one counted is what the object had
  // from the start.
  EXPECT_EQ(object->Components().size(), 3u);
  EXPECT_EQ(Labels(*Instantiate(object)), "6 7 ");

  // A walk that a destruction overtakes passes over the gap.
  std::string visited;
  const auto eight = AddLabelled(*object, "8");
  ForEachRunning<Labelled>(*object, [&](Labelled& visitor) {
    visited += visitor.Label + " ";
    // The walk still has 7 and 8 ahead of it at this point, so 7 must be visited and 8 must not.
    if (visitor.Label == "6") DestroyNow(eight);
  });
  EXPECT_EQ(visited, "6 7 ");
  EXPECT_EQ(Labels(*object), "6 7 ");
}

TEST(Lifecycle, AnExceptionIsLoggedAndTheFrameGoesOn) {
  const EngineLogCapture log;
  Spawn<Probe>("a")->At["frame"] = [] { throw ArgumentError("no"); };
  Spawn<Probe>("b");
  RunFrames();
  // The hook that threw costs a neither its later hooks nor b its turn.
  EXPECT_THAT(TakeTrace(), HasSubstr("b.frame a.late"));
  EXPECT_THAT(log.Messages(), ElementsAre("ArgumentError: no"));
}

TEST(Lifecycle, ADyingTreeLetsAHookRescueOneChildAndTakesAlongWhatHooksAdd) {
  const auto parent = Spawn<Probe>("parent");
  const auto rescued = Spawn<Probe>("rescued", parent->GetTransform());
  Handle<Probe> added;
  // The parent's hook runs while its children are still alive, so a child moved out now survives,
  // while one added now is destroyed with the rest.
  parent->At["destroyed"] = [&] {
    rescued->GetTransform()->SetParent(nullptr);
    added = Spawn<Probe>("added", parent->GetTransform());
  };
  DestroyNow(parent->GetSceneObject());
  EXPECT_TRUE(rescued && rescued->IsActiveAndEnabled());
  EXPECT_TRUE(added.IsDestroyed());
}

TEST(Lifecycle, ADelayedDestructionCountsScaledTime) {
  const auto object = SceneObject::Create();
  Time::SetScale(0.5f);
  Destroy(object, 0.5f);
  // At half speed nine frames of 0.1 s make 0.45 scaled seconds, just short of the delay; the
  // tenth reaches 0.5.
  RunFrames(9, 0.1);
  EXPECT_TRUE(object);
  RunFrames(1, 0.1);
  EXPECT_FALSE(object);
}

TEST(Scenes, AReplacingLoadSparesOnlyWhatIsKept) {
  const auto kept = SceneObject::Create("kept");
  const auto dropped = SceneObject::Create("dropped");
  // Keeping a child keeps the whole tree from its root, as the path kept/child still resolves
  // after the replacing load.
  Scene::KeepAcrossLoads(SceneObject::Create("child", kept->GetTransform()));
  Scene::Open("added", SceneMode::Add);
  EXPECT_TRUE(dropped);

  const auto scene = Scene::Open("next", SceneMode::Replace);
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(SceneObject::Find("kept/child"));
  EXPECT_EQ(SceneObject::Create()->GetScene(), scene);
}

TEST(Scenes, ADetachedTreeSleepsUntilItIsAdded) {
  const auto tree = SceneObject::CreateDetached("root");
  Spawn<Probe>("a", tree->GetTransform())->GetSceneObject()->SetTag("Hero");
  EXPECT_TRUE(tree->GetComponentInChildren<Probe>());
  // A detached tree can be searched from within, but searches across the scenes do not find it,
  // even when they include inactive objects.
  EXPECT_FALSE(SceneObject::FindWithTag("Hero") || Scene::FindFirst<Probe>(Inactive::Include));

  Scene::Active()->Add(tree);
  EXPECT_TRUE(SceneObject::FindWithTag("Hero")->SendMessage("Hear", "hello"));
  EXPECT_EQ(TakeTrace(), "a.created a.enabled a.hello ");
}

}  // namespace
}  // namespace Engine
