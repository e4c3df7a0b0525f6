/*
 * Runs the physics simulation through whole frames and checks where bodies end up, which contacts
 * are reported and what rays hit. Solid places a collider in the scene, and a test adds a
 * RigidBody to the ones that should move. Forces and contacts take effect only while frames run,
 * whereas the raycasts are asked directly after placement.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "support/Frames.h"

namespace Engine {
namespace {

using namespace Testing;

class Bumps : public Component, public ICollisionListener {
 public:
  void OnCollisionEnter(Handle<SceneObject> other) override {
    Names.push_back(other->Name());
    // The name is recorded first because this call destroys the listener's own object in the
    // middle of its callback.
    if (Shatters) Engine::DestroyNow(GetSceneObject());
  }

  std::vector<std::string> Names;
  bool Shatters = false;
};

template <class Shape>
Handle<Shape> Solid(std::string name, Vector3 position, Vector3 scale = Vector3::One()) {
  const auto collider = Spawn<Shape>(std::move(name));
  collider->GetTransform()->SetPosition(position);
  collider->GetTransform()->SetLocalScale(scale);
  return collider;
}

TEST(Physics, AThrownCubeComesToRestFlatAndStaysExactlyThere) {
  // The floor is 1 thick and centred at -0.5, so its top lies at 0 and a unit cube resting flat on
  // it has its centre at 0.5.
  const auto floor = Solid<BoxCollider>("floor", {0, -0.5f, 0}, {100, 1, 100});
  const auto cube = Solid<BoxCollider>("cube", {0, 3, 0})->GetSceneObject();
  const auto node = cube->GetTransform();
  const auto bumps = cube->AddComponent<Bumps>();
  const auto body = cube->AddComponent<RigidBody>();
  node->SetEulerAngles({20, 30, 40});
  body->AngularVelocity = {9, 2, 5};
  body->AddForce({0, 0, 200});
  RunFrames(1, 0.02);
  // A force of 200 over one step of 0.02 s adds a speed of 4, which means a mass of 1.
  EXPECT_NEAR(body->Velocity.z, 4, 1e-3);

  RunSeconds(8);
  ASSERT_TRUE(body->IsSleeping());
  EXPECT_NEAR(node->Position().y, 0.5f, 0.01f);
  // The cube may land on any face, so it lies flat when whichever of its axes is most upright has
  // a vertical part of 1.
  EXPECT_NEAR(std::max({std::abs(node->Up().y), std::abs(node->Right().y), std::abs(node->Forward().y)}), 1, 1e-4);
  EXPECT_THAT(bumps->Names, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each("floor")));

  // A sleeping body must neither drift by a rounding error nor report its contact again, so both
  // numbers have to stay the same.
  const auto rest = std::pair(node->PlacementVersion(), bumps->Names.size());
  RunSeconds(1);
  EXPECT_EQ(std::pair(node->PlacementVersion(), bumps->Names.size()), rest);

  DestroyNow(floor);
  RunSeconds(1);
  EXPECT_LT(node->Position().y, -3);
}

TEST(Physics, AListenerMayDestroyItsObject) {
  Solid<BoxCollider>("floor", {});
  const auto ball = Solid<SphereCollider>("ball", {0, 2, 0})->GetSceneObject();
  ball->AddComponent<RigidBody>();
  ball->AddComponent<Bumps>()->Shatters = true;
  RunSeconds(1);
  EXPECT_FALSE(ball);
}

TEST(Physics, RaysHitNearestFirstWithinTheirDistanceAndLayers) {
  const auto far = Solid<SphereCollider>("far", {0, 0, 10}, {4, 1, 1});
  const auto near = Solid<BoxCollider>("near", {0, 0, 5});
  Solid<BoxCollider>("around the origin", {});
  Solid<BoxCollider>("disabled", {0, 0, 2})->SetEnabled(false);
  near->GetSceneObject()->SetLayer(31);

  // The direction has length 3, yet distances come back in world units: the near box has its front
  // face at 5 - 0.5 = 4.5. The box around the ray's origin and the disabled one are not hit.
  const auto hits = Physics::RaycastAll({{}, {0, 0, 3}});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].HitCollider, near);
  EXPECT_NEAR(hits[0].Distance, 4.5f, 0.01f);
  EXPECT_NEAR(hits[0].Normal.z, -1, 0.01f);
  // A sphere takes its largest scale, so its radius is 0.5 * 4 = 2 and its front lies at 10 - 2 =
  // 8.
  EXPECT_NEAR(hits[1].Point.z, 8, 0.01f);
  // Mask 1 holds only layer 0, so the near box on layer 31 is passed over.
  EXPECT_EQ(Physics::Raycast({}, 100, 1)->HitCollider, far);
  EXPECT_FALSE(Physics::Raycast({}, 4));
  EXPECT_FALSE(Physics::Raycast({{1.9f, 1.9f, 0}}));  // through the corner of the sphere's box
}

}  // namespace
}  // namespace Engine
