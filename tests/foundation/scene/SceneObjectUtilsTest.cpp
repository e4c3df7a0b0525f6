/*
 * Checks the static helpers for finding, layering, trimming, measuring and picking scene objects,
 * then the transform setters and the callbacks run on destruction. The tests work on real scene
 * objects, most of them built by nesting Node calls. Destruction is looked at twice, before and
 * after RunFrames, because an object told to go stays alive until the frame has ended.
 */
#include <gmock/gmock.h>

#include "base/reflection/Type.h"
#include "engine/content/Asset.h"
#include "engine/graphics/drawing/Camera.h"
#include "engine/physics/Physics.h"
#include "foundation/scene/DestroyListener.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "foundation/scene/TransformExtension.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Nested calls create the outermost parent first, since an argument is built before the call that
// takes it. The children of one parent therefore stand in the order of the statements that made
// them, which the search tests depend on.
Handle<Transform> Node(std::string name, Handle<Transform> parent = nullptr) {
  return SceneObject::Create(std::move(name), parent)->GetTransform();
}

// The first "x" lies three levels down and the second only two, yet the first wins because its
// branch was added earlier: subtrees are searched one after the other, not level by level. A
// direct child beats both, although it was added last.
TEST(SceneObjectUtils, ADirectChildWinsAndThenTheEarlierSubtree) {
  const auto root = Node("root");
  const auto deep = Node("x", Node("inner", Node("first", root)));
  Node("x", Node("second", root));
  EXPECT_EQ(SceneObjectUtils::FindChildByName(root, "x"), deep);
  const auto direct = Node("x", root);
  EXPECT_EQ(SceneObjectUtils::FindChildByName(root, "x"), direct);
  // A path may start below the root's own children: "inner" is a grandchild here. The object where
  // the search starts is no candidate itself, so looking for "root" from the root finds nothing.
  EXPECT_EQ(SceneObjectUtils::FindChildRecu(root, "inner/x"), deep);
  EXPECT_FALSE(SceneObjectUtils::FindChildByName(root->GetSceneObject(), "root"));
}

TEST(SceneObjectUtils, FindChildObjectGivesTheObjectOrItsComponent) {
  EngineLogCapture log;
  const auto root = Node("root");
  const auto camera = Spawn<Camera>("eye", root);
  EXPECT_EQ(SceneObjectUtils::FindChildObject(root, "eye"), camera->GetSceneObject());
  EXPECT_EQ(SceneObjectUtils::FindChildObject(root, "eye", &ClassOf<SceneObject>()), camera->GetSceneObject());
  // A component class selects that component on the found object, whereas SceneObject or no class
  // gives the object. A missing component gives null without a log message, so the one message
  // below comes from the null parent.
  EXPECT_EQ(SceneObjectUtils::FindChildObject(root->GetSceneObject(), "eye", &ClassOf<Camera>()), camera);
  EXPECT_FALSE(SceneObjectUtils::FindChildObject(root, "eye", &ClassOf<Collider>()));
  EXPECT_FALSE(SceneObjectUtils::FindChildObject(nullptr, "eye"));
  EXPECT_THAT(log.Messages(), ElementsAre("current game object is nil"));
  EXPECT_THROW(SceneObjectUtils::FindChildObject(New<DataAsset>(), "eye"), InvalidCastError);
}

TEST(SceneObjectUtils, LayersReachEveryDescendantAndTrimmingWaitsForTheFrameEnd) {
  const auto root = Node("root");
  const auto leaf = Node("leaf", Node("branch", root))->GetSceneObject();
  SceneObjectUtils::SetLayerWithChildren(root->GetSceneObject(), 5);
  EXPECT_EQ(leaf->Layer(), 5);

  // The boxed copy shows that IsDestroyed looks through a Value at the object inside. An empty
  // Value counts as destroyed, while a plain Object that was never in a scene does not.
  const Value boxed = leaf;
  SceneObjectUtils::TrimChildObject(root);
  EXPECT_FALSE(SceneObjectUtils::IsDestroyed(leaf));
  RunFrames();
  EXPECT_TRUE(SceneObjectUtils::IsDestroyed(leaf));
  EXPECT_TRUE(SceneObjectUtils::IsDestroyed(boxed));
  EXPECT_TRUE(SceneObjectUtils::IsDestroyed(Value()));
  EXPECT_FALSE(SceneObjectUtils::IsDestroyed(New<Object>()));
  EXPECT_TRUE(root);
}

TEST(SceneObjectUtils, MapsFromAnOrthographicViewIntoAPerspectiveOne) {
  const auto flat = Spawn<Camera>();
  flat->Orthographic = true;
  flat->OrthographicSize = 4;
  const auto look = Spawn<Camera>();
  look->FieldOfView = 90;
  const auto source = Node("source");
  // The point is (0, 3, 4), so its distance is sqrt(9 + 16) = 5, and that distance becomes the
  // depth in the other camera. At 90 degrees half the view is as high as the depth, so three
  // quarters of the way up gives 0.75 * 5 = 3.75.
  source->SetPosition({0, 0, 4});

  // Three quarters of the way up, and 5 away although only 4 deep.
  EXPECT_TRUE(Near(SceneObjectUtils::convertCamera(look, flat, source, {0, 3, 0}), {0, 3.75f, 5}));

  // Half the view is 4 high in one camera and, at that depth, 2 in the other.
  source->SetPosition({0, 0, 2});
  // The measured scale is the ratio of the two half heights, 2 / 4 = 0.5, in x and y only.
  const auto measure = Node("measure");
  SceneObjectUtils::MeasureSimulatTransform(look, flat, source, measure);
  EXPECT_TRUE(Near(measure->Position(), {0, 0, 2}));
  EXPECT_TRUE(Near(measure->LocalScale(), {0.5f, 0.5f, 1}, 0.02f));
  EXPECT_TRUE(Near(measure->Forward(), {0, 0, 1}, 0.02f));
}

TEST(SceneObjectUtils, AScreenPointComesBackWithWhetherItHitThePlane) {
  const auto rectangle = SceneObject::CreateRect("panel")->GetRectTransform();
  // Without a camera, screen pixels are taken as world units, so (110, 70) minus (100, 50) is (10,
  // 20). The new camera looks along positive z from the origin and has the plane at z = -5 behind
  // it, hence the miss.
  rectangle->SetPosition({100, 50, -5});
  EXPECT_THAT(SceneObjectUtils::ScreenPointToLocalPointInRectangle(rectangle, {110, 70}, nullptr),
              ElementsAre(Value(true), Value(Vector2{10, 20})));
  EXPECT_EQ(SceneObjectUtils::ScreenPointToLocalPointInRectangle(rectangle, {110, 70}, Spawn<Camera>())[0],
            Value(false));
}

TEST(SceneObjectUtils, ARayHitsWithinItsReachAndLayers) {
  const auto box = Spawn<BoxCollider>()->GetSceneObject();
  box->GetTransform()->SetPosition({0, 0, 5});
  // The object takes the layer's number, but the ray takes a bit mask: layer 3 is 1 << 3. The
  // box's centre is 5 ahead, so a reach of 4 falls short and a mask with only bit 2 passes it by.
  box->SetLayer(3);
  const Ray ray{{}, Vector3::Forward()};
  EXPECT_EQ(SceneObjectUtils::PhysicsRaycast(ray, 10, 1 << 3), box);
  EXPECT_FALSE(SceneObjectUtils::PhysicsRaycast(ray, 4, 1 << 3));
  EXPECT_FALSE(SceneObjectUtils::PhysicsRaycast(ray, 10, 1 << 2));
}

TEST(TransformExtension, AnchorToCornersFillsTheParentAndLeavesARootAlone) {
  const auto root = SceneObject::CreateRect("root")->GetRectTransform();
  root->SetSizeDelta({300, 200});
  const auto child = SceneObject::CreateRect("child", root)->GetRectTransform();
  // The offset and the double scale have to be undone as well, or the child's world corners could
  // not match the parent's.
  child->SetLocalPosition({7, 8, 9});
  child->SetLocalScale({2, 2, 2});

  TransformExtension::AnchorToCorners(child);
  TransformExtension::AnchorToCorners(root);
  EXPECT_EQ(child->WorldCorners(), root->WorldCorners());
  EXPECT_EQ(root->SizeDelta(), (Vector2{300, 200}));
  EXPECT_THROW(TransformExtension::AnchorToCorners(nullptr), ArgumentNullError);
}

// The offset setter adds to the present value, 1 + 2 = 3, while the Z setter replaces it with 5.
// The static cacheVector then holds the whole position last written, so it is shared by all nodes.
TEST(TransformExtension, AxisSettersLeaveTheOtherAxes) {
  const auto node = Node("node");
  TransformExtension::SetLocalPosition(node, 1, 1, 1);
  TransformExtension::SetLocalPositionOffsetY(node, 2);
  TransformExtension::SetLocalPositionZ(node, 5);
  EXPECT_EQ(node->LocalPosition(), (Vector3{1, 3, 5}));
  EXPECT_EQ(TransformExtension::cacheVector, node->LocalPosition());
}

// Four callbacks are registered in the order t, o, l, t. Disposing the first registration removes
// the last equal action, not the first, and clearing by type removes l, which leaves "to".
// Clearing for Leaver spares the callback whose target is a plain Object. Disposing again after
// the destruction changes nothing.
TEST(DestroyListener, RunsWhatIsStillRegisteredInOrder) {
  struct Leaver : Object {};
  const auto object = SceneObject::Create();
  EXPECT_FALSE(SceneObjectUtils::getDestroyListener(object, false));

  std::string calls;
  const Action twice = [&] { calls += "t"; };
  const auto first = DestroyListener::ListenerDestroy(object, twice);
  DestroyListener::ListenerDestroy(object, Bind(New<Object>(), [&] { calls += "o"; }));
  DestroyListener::ListenerDestroy(object, Bind(New<Leaver>(), [&] { calls += "l"; }));
  DestroyListener::ListenerDestroy(object, twice);
  first.Dispose();
  first.owner->ClearDelegateByTargetType(ClassOf<Leaver>());

  Destroy(object);
  RunFrames();
  first.Dispose();
  EXPECT_EQ(calls, "to");
}

}  // namespace
}  // namespace RQFrame
