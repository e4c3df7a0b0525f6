/*
 * Checks how transforms keep their hierarchy, convert between local and world placement, and how
 * rectangle transforms tie anchors, offsets, pivot and size together. Node and RectNode create an
 * object and hand back its transform, as a root unless a parent is given. The expected numbers
 * follow from the parent's values set just before, so changing a setup line means working them out
 * again.
 */
#include <gmock/gmock.h>

#include "support/Frames.h"
#include "support/Near.h"

namespace Engine {
namespace {

using namespace Testing;

Handle<Transform> Node(std::string name, Handle<Transform> parent = nullptr) {
  return SceneObject::Create(std::move(name), parent)->GetTransform();
}

Handle<RectTransform> RectNode(Handle<Transform> parent = nullptr) {
  return SceneObject::CreateRect("rect", parent)->GetRectTransform();
}

class ResizeCounter : public Component {
 public:
  int Count = 0;

 protected:
  void OnRectChanged() override { ++Count; }
};

TEST(Transform, KeepsItsChildrenInOrderAndFindsThemByPath) {
  const auto root = Node("root");
  const auto first = Node("a", root);
  const auto second = Node("a", root);
  const auto leaf = Node("b", second);
  EXPECT_EQ(root->Find("a"), first);
  // The first child named a has no b, so the search has to go on to the second child of the same
  // name.
  EXPECT_EQ(root->Find("a/b"), leaf);
  EXPECT_FALSE(root->Find("b") || root->Find("a/"));

  // An index past the end is clamped to the last place.
  first->SetSiblingIndex(99);
  EXPECT_THAT(root->Children(), testing::ElementsAre(second, first));
  EXPECT_THROW(root->GetChild(2), OutOfRangeError);
  // The leaf lies below the root, so this would close the hierarchy into a loop.
  EXPECT_THROW(root->SetParent(leaf), ArgumentError);
}

TEST(Transform, ReparentsWithOrWithoutItsPlaceInTheWorld) {
  const auto parent = Node("parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 2, 2});

  const auto stays = Node("stays");
  const auto follows = Node("follows");
  for (const auto& node : {stays, follows}) node->SetLocalPosition({0, 0, 1});
  stays->SetParent(parent);
  follows->SetParent(parent, Placement::KeepLocal);
  EXPECT_TRUE(Near(stays->Position(), {0, 0, 1}));
  EXPECT_TRUE(Near(stays->Forward(), {0, 0, 1}));
  EXPECT_TRUE(Near(stays->LocalScale(), {0.5f, 0.5f, 0.5f}));
  // Keeping the local values lets the parent act on them: (0, 0, 1) is scaled to (0, 0, 2), turned
  // to (2, 0, 0) and moved to (12, 0, 0).
  EXPECT_TRUE(Near(follows->Position(), {12, 0, 0}));

  const uint32_t version = follows->PlacementVersion();
  // Setting the value it already has must not count as a move, or whatever watches the version
  // would redo its work for nothing.
  parent->SetLocalPosition({10, 0, 0});
  EXPECT_EQ(follows->PlacementVersion(), version);
  parent->SetLocalPosition({0, 5, 0});
  EXPECT_NE(follows->PlacementVersion(), version);
  EXPECT_TRUE(Near(follows->Position(), {2, 5, 0}));
}

TEST(RectTransform, KeepsOffsetsSizeAndPositionsConsistent) {
  const auto parent = RectNode();
  parent->SetSizeDelta({400, 200});
  const auto child = RectNode(parent);
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  child->SetPivot({0, 1});
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  // The width is 400 - 10 - 30 = 360 and the height 200 - 20 - 40 = 140. With the pivot at the top
  // left, the rectangle reaches from 0 to the right and from -140 up to 0.
  EXPECT_EQ(child->GetRect(), (Rect{0, -140, 360, 140}));
  // Measured from the parent's centre, the pivot lies at -200 + 10 = -190 and 100 - 40 = 60.
  EXPECT_EQ(child->LocalPosition(), (Vector3{-190, 60, 0}));

  child->SetLocalPosition({-180, 60, 0});
  EXPECT_EQ(child->OffsetMin(), (Vector2{20, 20}));
  child->SetSizeOnAxis(0, 100);
  EXPECT_EQ(child->GetRect().width, 100);
}

TEST(RectTransform, ReportsOnlyTheResizesThatReachIt) {
  const auto parent = RectNode();
  const auto stretched = RectNode(parent);
  const auto pinned = RectNode(parent);
  stretched->SetAnchorMax({1, 1});
  pinned->SetAnchorMin({1, 1});
  pinned->SetAnchorMax({1, 1});
  // The counters are added after the anchors are set, so that only the parent's resize is counted.
  const auto stretched_counter = stretched->GetSceneObject()->AddComponent<ResizeCounter>();
  const auto pinned_counter = pinned->GetSceneObject()->AddComponent<ResizeCounter>();

  parent->SetSizeDelta({300, 300});
  EXPECT_EQ(stretched_counter->Count, 1);
  // Both anchors sit on one point, the parent's corner, so the resize moves this rectangle to 300
  // / 2 = 150 without changing its size.
  EXPECT_EQ(pinned_counter->Count, 0);
  EXPECT_EQ(pinned->Position(), (Vector3{150, 150, 0}));
}

TEST(RectTransform, APlainTransformBecomesOneInPlace) {
  const auto node = Node("plain");
  node->SetLocalPosition({3, 4, 5});
  EXPECT_FALSE(node.As<RectTransform>() || node->GetComponent<RectTransform>() || node->GetRectTransform());

  const auto rect = node->GetSceneObject()->AddComponent<RectTransform>();
  // The handle taken before the change now leads to the new component, so references to the old
  // transform stay usable.
  EXPECT_EQ(node.As<RectTransform>(), rect);
  EXPECT_EQ(rect->AnchoredPosition3D(), (Vector3{3, 4, 5}));
}

}  // namespace
}  // namespace Engine
