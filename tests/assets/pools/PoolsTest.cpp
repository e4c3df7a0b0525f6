/*
 * Checks the plain object pools and the manager that pools copies of scene templates. Copies run
 * from GetObject to ReleaseObject and back, and two components, Bullet and Trail, write the hooks
 * they receive to a shared list, so the tests can compare the order of the steps. The manager
 * keeps one pool per template and moves released copies below its own node. Some destruction is
 * completed by a frame, so those tests call RunFrames before they look.
 */
#include <gmock/gmock.h>

#include "assets/pools/SceneObjectPoolManager.h"
#include "base/reflection/Register.h"
#include "foundation/objects/RQObject.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace RQFrame {
namespace {

using namespace testing;
using namespace Testing;

TEST(CommonPoolTest, HandsOutTheLastReleasedAndRefusesItTwice) {
  const EngineLogCapture console;
  // The get action adds 1 and the release action multiplies by 10, so a number's value tells which
  // actions ran on it. Alloc runs neither: the first Get gives 1.
  ObjectPool<int> pool([](const auto& number) { ++*number; }, [](const auto& number) { *number *= 10; });
  pool.Alloc(2);
  const auto first = pool.Get(), second = pool.Get();
  EXPECT_THAT((std::array{pool.countAll(), pool.countActive(), *first}), ElementsAre(2, 2, 1));

  for (const auto& number : {first, second, second}) pool.Release(number);
  EXPECT_THAT(console.Messages(), ElementsAre(HasSubstr("already released to pool")));
  EXPECT_EQ(pool.Get(), second);
  // 1 becomes 10 on release and 11 on the next get. Had the refused second release run its action,
  // this would be 101.
  EXPECT_EQ(*second, 11);
  EXPECT_EQ(pool.Get(), first);

  pool.Dispose();
  EXPECT_THROW(pool.Get(), InvalidOperationError);
}

TEST(CommonPoolTest, AnEnginePoolDestroysItsIdleObjectsAndReleasesItsResourceOnce) {
  const auto resource = New<RQObject>();
  EngineObjectPool<SceneObject> pool(
      resource, [](auto&) { return SceneObject::Create(); }, nullptr, nullptr, [](auto object) { DestroyNow(object); });
  const auto out = pool.Get();
  pool.Alloc(2);
  EXPECT_EQ(resource->RefCount, 1);

  // Only idle objects are destroyed; the one handed out stays in the scene. The second call must
  // not give the resource back again.
  pool.Dispose();
  pool.Dispose();
  EXPECT_THAT(Scene::AllRoots(), ElementsAre(out));
  EXPECT_EQ(pool.countAll(), 0);
  EXPECT_EQ(resource->RefCount, 0);
}

std::vector<std::string> heard;

// Hears of pooling through the IPoolable interface, and notes whether it was inactive at that
// moment.
class Bullet : public Component, public IPoolable {
 public:
  static inline Engine::Action WhenReleased;

  void OnPooledAlloc(Handle<Component> spawner) override { Note("made from " + spawner->Name()); }
  void OnPooledGet() override { Note("got"); }
  void OnPooledRelease() override {
    Note("released");
    if (WhenReleased) WhenReleased();
  }

 private:
  void Note(const std::string& what) const { heard.push_back(what + (IsActiveAndEnabled() ? "" : ", inactive")); }
};

// Has the same hooks without the interface, so it is reached only by messages, which the manager
// sends when sendMessage is set.
class Trail : public Component {
 public:
  void OnPooledAlloc(Handle<Component> spawner) { heard.push_back("message: made from " + spawner->Name()); }
  void OnPooledGet() { heard.push_back("message: got"); }
  void OnPooledRelease() { heard.push_back("message: released"); }
};

RQ_CLASS(Bullet, Component);
// Messages find methods by their registered names, so the hooks must be listed here.
RQ_CLASS(Trail, Component)
    .Method("OnPooledAlloc", &Trail::OnPooledAlloc)
    .Method("OnPooledGet", &Trail::OnPooledGet)
    .Method("OnPooledRelease", &Trail::OnPooledRelease);

class SceneObjectPoolManagerTest : public Test {
 protected:
  Handle<Bullet> MakeTemplate(std::string name) {
    // A detached template is not part of the scene, and the vector is what keeps it alive.
    const auto& root = templates_.emplace_back(SceneObject::CreateDetached(std::move(name)));
    root->AddComponent<Trail>();
    return root->AddComponent<Bullet>();
  }

  // Must be declared before spawner_, whose initializer already adds to this vector.
  std::vector<std::shared_ptr<SceneObject>> templates_;
  Handle<Bullet> spawner_ = MakeTemplate("Arrow");
  Handle<SceneObjectPoolManager> pools_ = Spawn<SceneObjectPoolManager>();
};

TEST_F(SceneObjectPoolManagerTest, ACopyIsReusedAndHearsOfEachStep) {
  const auto bullet = pools_->GetObject(spawner_);
  // The copy is moved away first, to show that a release brings it back below the manager. Any
  // component of the copy will do to release it.
  bullet->GetTransform()->SetParent(nullptr);
  pools_->ReleaseObject(bullet->GetTransform());
  EXPECT_EQ(bullet->GetTransform()->Parent(), pools_->GetTransform());
  EXPECT_FALSE(bullet->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(pools_->GetObject(spawner_), bullet);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("made from Arrow, inactive", "got", "released", "got"));

  pools_->sendMessage = true;
  // The earlier copy is still out, so a new one is made and its creation is heard again. Each
  // interface call comes before the message of the same step.
  pools_->ReleaseObject(pools_->GetObject(spawner_));
  EXPECT_THAT(heard, ElementsAre("made from Arrow, inactive", "message: made from Arrow", "got", "message: got",
                                 "released", "message: released"));
}

TEST_F(SceneObjectPoolManagerTest, NoCopyIsHandedOutTwiceOrAfterItsDestruction) {
  const LogCapture log;
  const auto first = pools_->GetObject(spawner_), second = pools_->GetObject(spawner_);
  // The repeated release of first is ignored without a log line. If it were stored twice, the two
  // GetObject calls below would return the same copy.
  for (const auto& bullet : {first, second, first}) pools_->ReleaseObject(bullet);
  DestroyNow(second->GetSceneObject());
  EXPECT_THAT(log.Lines(), ElementsAre("[SceneObjectPoolManager] PooledObject被异常销毁:Arrow(Clone)"));

  EXPECT_EQ(pools_->GetObject(spawner_), first);
  const auto third = pools_->GetObject(spawner_);
  EXPECT_TRUE(third && third != first);

  // A copy can be returned only to the manager that made it: a bullet from no pool and one from
  // another manager's pool both throw.
  EXPECT_THROW(pools_->ReleaseObject(Spawn<Bullet>()), InvalidOperationError);
  EXPECT_THROW(Spawn<SceneObjectPoolManager>()->ReleaseObject(first), InvalidOperationError);
}

TEST_F(SceneObjectPoolManagerTest, TheLeastRecentlyUsedTemplateLosesItsPoolAndItsResource) {
  const auto resource = New<RQObject>();
  pools_->TemplateCacheCount = 2;
  const auto out = pools_->GetObject(spawner_, resource), idle = pools_->GetObject(spawner_);
  pools_->ReleaseObject(idle);
  // Losing its template does not end a pool; Arrow's resource is still held after Bolt fills the
  // second place.
  templates_.clear();
  pools_->AllocPool(MakeTemplate("Bolt"), nullptr, 1);
  EXPECT_EQ(resource->RefCount, 1);

  // The third template exceeds the count of 2 and Arrow's pool goes. The idle copy is destroyed
  // and the resource released, but the copy in use lives until it is returned.
  pools_->AllocPool(MakeTemplate("Dart"), nullptr, 1);
  RunFrames();
  EXPECT_TRUE(resource->IsDisposed() && out && !idle);
  pools_->ReleaseObject(out);
  RunFrames();
  EXPECT_FALSE(out);
}

TEST_F(SceneObjectPoolManagerTest, AReleaseHookMayReleaseAgainOrClearThePool) {
  const auto bullet = pools_->GetObject(spawner_);
  // The hook runs inside ReleaseObject, so both calls enter the manager again while this copy is
  // still being released.
  Bullet::WhenReleased = [&] {
    SceneObjectPoolManager::DestroyPooledParent(bullet->GetSceneObject());
    pools_->ClearPool(spawner_);
  };
  pools_->ReleaseObject(bullet);
  RunFrames();
  EXPECT_FALSE(bullet);
}

TEST_F(SceneObjectPoolManagerTest, DestroyingAParentSavesThePooledCopiesBelowIt) {
  const LogCapture log;
  const auto resource = New<RQObject>();
  const auto parent = SceneObject::Create("Quiver");
  const auto outer = pools_->GetObject(spawner_, resource), inner = pools_->GetObject(spawner_);
  outer->GetTransform()->SetParent(parent->GetTransform());
  // With inner below outer, saving just the parent's direct children would not be enough: each
  // copy must end up directly below the manager.
  inner->GetTransform()->SetParent(outer->GetTransform());

  SceneObjectPoolManager::DestroyPooledParent(parent, true);
  EXPECT_FALSE(parent);
  EXPECT_EQ(pools_->GetTransform()->ChildCount(), 2);

  // If the object passed is itself a pooled copy, it goes back to its pool instead of being
  // destroyed.
  SceneObjectPoolManager::DestroyPooledParent(pools_->GetObject(spawner_)->GetSceneObject(), true);
  EXPECT_TRUE(outer && inner);

  // Copies that go down with their manager are not reported as destroyed abnormally, unlike a
  // single one destroyed from outside.
  DestroyNow(pools_->GetSceneObject());
  EXPECT_TRUE(resource->IsDisposed());
  EXPECT_THAT(log.Lines(), IsEmpty());
}

}  // namespace
}  // namespace RQFrame
