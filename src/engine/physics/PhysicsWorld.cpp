/*
 * Simulates scene objects with Bullet: the colliders of one object make one compound body, and one
 * process-wide simulation steps all the bodies in the frame loop's simulate phase. A step pushes
 * the game's changes into the bodies, advances the library in substeps while noting which pairs
 * touch, pulls velocities and poses back, and then tells listeners of the pairs that did not touch
 * in the step before. Changing an object's colliders only takes its body down; the next push
 * builds it again. Rays leave the simulated bodies alone and test a shape made for the call.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include "base/ProcessWide.h"
#include "engine/EngineLog.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

namespace Engine {
namespace {

/// A thrown die travels more than its own size in one step; in a quarter step it cannot pass through a wall.
constexpr int kSubsteps = 4;
constexpr float kSecondsStillBeforeSleep = 0.3f;
// Serves as the limit for both the linear speed and the angular one, in radians per second.
constexpr float kStillSpeed = 0.05f;
/// Contacts are kept while shapes are merely close; this near, they touch.
constexpr float kTouchingDistance = 0.005f;

btVector3 ToBullet(Vector3 vector) { return {vector.x, vector.y, vector.z}; }
Vector3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

btTransform PoseOf(const Transform& node) {
  const Quaternion rotation = node.Rotation();
  return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(node.Position()));
}

// A shape has an offset but no rotation of its own, so a box lies along its object's axes.
btTransform OffsetOf(const Collider::Shape& shape) {
  return btTransform(btQuaternion::getIdentity(), ToBullet(shape.Offset));
}

// A sphere takes its radius from x alone; any other form becomes a box, for which the library
// wants half sizes too.
std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& shape) {
  if (shape.Form == Collider::Shape::Kind::Sphere) return std::make_unique<btSphereShape>(shape.HalfSize.x);
  return std::make_unique<btBoxShape>(ToBullet(shape.HalfSize));
}

/// A size read back through a rotated matrix wavers in its last bits, which is no reason to make the shape again.
bool AreAlike(const Collider::Shape& a, const Collider::Shape& b) {
  // The tolerance grows with the shape: half sizes of (0.3, 0.4, 0) have magnitude 0.5, so size
  // and offset together may differ by 0.00005.
  return Vector3::Distance(a.HalfSize, b.HalfSize) + Vector3::Distance(a.Offset, b.Offset) <=
         1e-4f * a.HalfSize.Magnitude();
}

}  // namespace

/// One scene object in the simulation: its colliders as one body, which moves when the object has a `RigidBody`.
class PhysicsActor {
 public:
  PhysicsActor(btDynamicsWorld& world, Handle<SceneObject> object) : world_(world), object_(object) {}
  // The body's user pointer holds this address, so an actor has to stay where it was made, as it
  // does in a `std::map`.
  PhysicsActor(const PhysicsActor&) = delete;
  PhysicsActor& operator=(const PhysicsActor&) = delete;
  ~PhysicsActor() { Dismantle(); }

  Handle<SceneObject> GetSceneObject() const { return object_; }
  bool IsEmpty() const { return colliders_.empty(); }

  // Without a body, the next `Push` is bound to build one from the new list.
  void Add(Collider& collider) {
    Dismantle();
    colliders_.emplace_back(&collider);
  }

  void Remove(Collider& collider) {
    Dismantle();
    std::erase(colliders_, &collider);
  }

  /// Tells the simulation what the game has changed since the last step.
  void Push(float seconds) {
    // Looked up at every step, since the component may come, go or be disabled without word to the
    // actor. Mass 0 makes the body static in the library.
    rigid_body_ = object_->GetComponent<RigidBody>();
    const bool moves = rigid_body_ && rigid_body_->Enabled() && rigid_body_->Mass > 0.0f;
    const float mass = moves ? rigid_body_->Mass : 0.0f;
    // A rebuilt body loses no motion, because its velocities are set again from the component
    // below.
    if (!body_ || mass != mass_ || ShapesHaveChanged()) Build(mass);

    const Transform& node = *object_->GetTransform();
    // `Pull` records the version that its own writing leads to, so a difference here means that
    // something else has moved the node.
    if (std::exchange(placement_, node.PlacementVersion()) != node.PlacementVersion()) {
      body_->setCenterOfMassTransform(PoseOf(node));
      body_->activate();
    }
    if (!moves) return;

    RigidBody& rigid = *rigid_body_;
    // A force acts for one step and is then cleared: 10 on a mass of 2 for 0.02 s adds 0.1 to the
    // speed.
    const Vector3 velocity = rigid.Velocity + std::exchange(rigid.force_, {}) * (seconds / mass);
    // The library does not move a sleeping body, whatever its velocity, so it must wake first.
    // With both velocities at zero it sleeps on.
    if (!body_->isActive() && (velocity != Vector3() || rigid.AngularVelocity != Vector3())) body_->activate();
    body_->setLinearVelocity(ToBullet(velocity));
    body_->setAngularVelocity(ToBullet(rigid.AngularVelocity));
    body_->setDamping(rigid.Damping, rigid.AngularDamping);
  }

  /// Tells the game what the step has changed.
  void Pull() {
    // `Push` sets a mass above zero only with an enabled rigid body, so past this line the handle
    // can be used.
    if (mass_ == 0.0f) return;
    RigidBody& rigid = *rigid_body_;
    rigid.is_sleeping_ = !body_->isActive();
    rigid.Velocity = FromBullet(body_->getLinearVelocity());
    rigid.AngularVelocity = FromBullet(body_->getAngularVelocity());
    // The node is left untouched, which keeps a sleeper's pose the same to the last bit.
    if (rigid.is_sleeping_) return;

    Transform& node = *object_->GetTransform();
    const btQuaternion rotation = body_->getOrientation();
    node.SetPosition(FromBullet(body_->getCenterOfMassPosition()));
    node.SetRotation({rotation.x(), rotation.y(), rotation.z(), rotation.w()});
    // Read after both setters; otherwise the next `Push` would take this movement for the game's
    // and wake the body.
    placement_ = node.PlacementVersion();
  }

  void WakeUp() {
    if (body_) body_->activate();
  }

 private:
  // The description is what the shape was made from, kept to be compared with the collider's
  // present one.
  struct Piece {
    Collider::Shape Description;
    std::unique_ptr<btCollisionShape> Shape;
  };

  bool ShapesHaveChanged() const {
    return !std::ranges::equal(pieces_, colliders_, AreAlike, &Piece::Description,
                               [](Handle<Collider> collider) { return collider->WorldShape(); });
  }

  // Needs at least one collider, whose friction and bounciness stand for the whole object. The
  // centre of mass is the object's origin, wherever the colliders lie.
  void Build(float mass) {
    Dismantle();
    mass_ = mass;
    compound_ = std::make_unique<btCompoundShape>();
    for (const auto& collider : colliders_) {
      const Collider::Shape shape = collider->WorldShape();
      pieces_.push_back({shape, MakeShape(shape)});
      // The compound does not own its children, so `pieces_` must keep them for as long as it
      // lives.
      compound_->addChildShape(OffsetOf(shape), pieces_.back().Shape.get());
    }

    btRigidBody::btRigidBodyConstructionInfo recipe(mass, nullptr, compound_.get());
    if (mass > 0.0f) compound_->calculateLocalInertia(mass, recipe.m_localInertia);
    recipe.m_startWorldTransform = PoseOf(*object_->GetTransform());
    // Two colliders of friction 0.36 each give 0.6 here, and the product is 0.36 again. A negative
    // friction counts as 0.
    recipe.m_friction = std::sqrt(std::max(colliders_.front()->Friction, 0.0f));  // the library multiplies the two
    recipe.m_restitution = colliders_.front()->Bounciness;
    recipe.m_linearSleepingThreshold = recipe.m_angularSleepingThreshold = kStillSpeed;
    body_ = std::make_unique<btRigidBody>(recipe);
    body_->setUserPointer(this);
    world_.addRigidBody(body_.get());
  }

  // The order matters: the body leaves the world before it is freed, and each shape outlives what
  // points to it. Does nothing when no body is built.
  void Dismantle() {
    if (body_) world_.removeRigidBody(body_.get());
    body_ = nullptr;
    compound_ = nullptr;
    pieces_.clear();
  }

  btDynamicsWorld& world_;
  Handle<SceneObject> object_;
  Handle<RigidBody> rigid_body_;
  std::vector<Handle<Collider>> colliders_;
  std::vector<Piece> pieces_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  float mass_ = 0.0f;
  uint32_t placement_ = 0;
};

namespace {

class Simulation {
 public:
  Simulation() {
    gDeactivationTime = kSecondsStillBeforeSleep;
    world_.setGravity({0.0f, -9.81f, 0.0f});
    FrameLoop::At(Phase::Simulate) += [] { ProcessWide<Simulation>().Step(); };
  }

  const std::vector<Handle<Collider>>& Colliders() const { return colliders_; }

  void Add(Collider& collider) {
    colliders_.emplace_back(&collider);
    const auto object = collider.GetSceneObject();
    // Only an object's first collider makes an actor; later ones join the one that is there.
    actors_.try_emplace(object.Id(), world_, object).first->second.Add(collider);
  }

  // Only for a collider that was added before, since its object's actor is taken to exist.
  void Remove(Collider& collider) {
    std::erase(colliders_, &collider);
    const auto actor = actors_.find(collider.GetSceneObject().Id());
    actor->second.Remove(collider);
    if (actor->second.IsEmpty()) actors_.erase(actor);
    must_wake_all_ = true;  // something may have been lying on it
  }

  Vector3 Gravity() const { return FromBullet(world_.getGravity()); }

  void SetGravity(Vector3 gravity) {
    for (auto& [id, actor] : actors_) actor.WakeUp();  // only a waking body takes the new value
    world_.setGravity(ToBullet(gravity));
  }

 private:
  // The object with the lower id comes first, so a pair compares equal whichever way round the
  // library reports it.
  struct Touch {
    Handle<SceneObject> First;
    Handle<SceneObject> Second;

    bool operator==(const Touch&) const = default;
  };

  void Step() {
    for (auto& [id, actor] : actors_) {
      actor.Push(Time::PhysicsStep());
      // Follows the push, which may only now have built the body.
      if (must_wake_all_) actor.WakeUp();
    }
    must_wake_all_ = false;

    std::swap(touches_, earlier_touches_);
    touches_.clear();
    for (int substep = 0; substep < kSubsteps; ++substep) {
      // With 0 as its limit of substeps the library advances by exactly the time given: a step of
      // 0.02 s goes in four of 0.005 s.
      world_.stepSimulation(Time::PhysicsStep() / kSubsteps, 0);
      // Collected after each substep, so that a touch which ends before the last one still counts.
      CollectTouches();
    }
    for (auto& [id, actor] : actors_) actor.Pull();

    // Comes last because a listener may add or remove colliders and so change `actors_`, which no
    // loop walks any more. A pair that touches in steps 1, 2 and 4 is told of in 1 and 4.
    for (const Touch& touch : touches_) {
      if (std::ranges::count(earlier_touches_, touch) > 0) continue;
      Tell(touch.First, touch.Second);
      Tell(touch.Second, touch.First);
    }
  }

  void CollectTouches() {
    const auto object_of = [](const btCollisionObject* body) {
      return static_cast<const PhysicsActor*>(body->getUserPointer())->GetSceneObject();
    };
    for (int index = 0; index < dispatcher_.getNumManifolds(); ++index) {
      const btPersistentManifold& contacts = *dispatcher_.getManifoldByIndexInternal(index);
      if (!AnyTouches(contacts)) continue;
      Touch touch{object_of(contacts.getBody0()), object_of(contacts.getBody1())};
      if (touch.First.Id() > touch.Second.Id()) std::swap(touch.First, touch.Second);
      if (std::ranges::count(touches_, touch) == 0) touches_.push_back(touch);
    }
  }

  static bool AnyTouches(const btPersistentManifold& contacts) {
    for (int index = 0; index < contacts.getNumContacts(); ++index) {
      // The distance is negative where shapes overlap, so -0.01 and 0.004 both count as touching,
      // but 0.02 does not.
      if (contacts.getContactPoint(index).getDistance() <= kTouchingDistance) return true;
    }
    return false;
  }

  static void Tell(Handle<SceneObject> object, Handle<SceneObject> other) {
    // An earlier listener may have destroyed the object, or a later listener of the same object,
    // hence the two checks.
    if (!object) return;
    for (const auto& listener : object->GetComponents<ICollisionListener>()) {
      if (listener) Guarded([&] { listener->OnCollisionEnter(other); });
    }
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  // Declared after the four parts it points to and before `actors_`, whose destructors still take
  // their bodies out of it.
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

  std::map<uint64_t, PhysicsActor> actors_;  // by the object's id, so that a throw goes the same way every time
  std::vector<Handle<Collider>> colliders_;
  std::vector<Touch> touches_;
  std::vector<Touch> earlier_touches_;
  bool must_wake_all_ = false;
};

}  // namespace

void PhysicsWorld::Add(Collider& collider) { ProcessWide<Simulation>().Add(collider); }

void PhysicsWorld::Remove(Collider& collider) { ProcessWide<Simulation>().Remove(collider); }

const std::vector<Handle<Collider>>& PhysicsWorld::Colliders() { return ProcessWide<Simulation>().Colliders(); }

Vector3 PhysicsWorld::Gravity() { return ProcessWide<Simulation>().Gravity(); }

void PhysicsWorld::SetGravity(Vector3 gravity) { ProcessWide<Simulation>().SetGravity(gravity); }

std::optional<RayHit> PhysicsWorld::Raycast(Collider& collider, Ray ray) {
  // The library casts a segment and is the more exact the shorter that is, so it gets only the stretch near the shape.
  const Bounds bounds = collider.GetBounds();
  const std::optional<float> entry = bounds.Raycast(ray);
  if (!entry) return std::nullopt;
  // No way through a box is longer than its diagonal, so the segment ends beyond the shape. With a
  // diagonal of 3 and entry at 10, it runs from 7 to 13.
  const float span = bounds.size.Magnitude();
  const float start = std::max(*entry - span, 0.0f);
  const btVector3 from = ToBullet(ray.GetPoint(start));
  const btVector3 to = ToBullet(ray.GetPoint(*entry + span));

  const Collider::Shape description = collider.WorldShape();
  const auto shape = MakeShape(description);
  // Only fills the library's parameter; shape and pose are passed separately, so the ray needs no
  // built body.
  btCollisionObject target;
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), &target, shape.get(),
                                  PoseOf(*collider.GetTransform()) * OffsetOf(description), result);
  if (!result.hasHit()) return std::nullopt;

  // The fraction is of the segment, not of the ray: 0.5 of the stretch from 7 to 13 is 7 + 3 = 10.
  const float distance = start + result.m_closestHitFraction * from.distance(to);
  return RayHit{&collider, ray.GetPoint(distance), FromBullet(result.m_hitNormalWorld), distance};
}

}  // namespace Engine
