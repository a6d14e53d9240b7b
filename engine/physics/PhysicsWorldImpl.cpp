#include "PhysicsWorldImpl.h"

#include <algorithm>

#include "BodyFactory.h"
#include "BulletConvert.h"
#include "ContactDispatch.h"
#include "ShapeOverlap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Layers.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::ToBt;
using bullet::ToVec;

namespace {
// Pose differences below these are rounding from writing a pose back, not moves by code.
constexpr float kMoveTolerance = 1e-4f;  // world units
constexpr float kTurnTolerance = 1e-7f;  // 1 - |cos(half angle)|

bool Moved(const Vec3& a, const Vec3& b) { return glm::length(a - b) > kMoveTolerance; }
bool Turned(const Quat& a, const Quat& b) { return 1.f - std::abs(glm::dot(a, b)) > kTurnTolerance; }

// Decides at broadphase time whether two bodies may touch at all.
struct PairFilter final : btOverlapFilterCallback {
  const PhysicsWorldImpl* world = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const auto* b0 = static_cast<const PhysicsBody*>(o0->getUserPointer());
    const auto* b1 = static_cast<const PhysicsBody*>(o1->getUserPointer());
    return b0 && b1 && world->PairAllowed(*b0, *b1);
  }
};
}  // namespace

struct PhysicsWorldImpl::Bullet {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
};

PhysicsWorldImpl::PhysicsWorldImpl() : bt_(std::make_unique<Bullet>()) {
  bt_->filter.world = this;
  bt_->world.getPairCache()->setOverlapFilterCallback(&bt_->filter);
  bt_->world.setGravity(ToBt(gravity_));
  if (Runtime* rt = Runtime::TryCurrent()) {
    Layers::Load(rt->contentDir());
    matrix_.Load(rt->contentDir() + "/physics.json");
  }
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
  for (PhysicsBody* b : all_) bt_->world.removeCollisionObject(b->object.get());
  for (Rigidbody* rb : rigidbodies_) rb->body_ = nullptr;
  all_.clear();
  bodies_.clear();
}

bool PhysicsWorldImpl::PairAllowed(const PhysicsBody& a, const PhysicsBody& b) const {
  if (a.slots.empty() || b.slots.empty()) return false;
  if (a.attached && a.attached == b.attached) return false;
  if (!a.trigger() && !b.trigger() && !a.dynamic() && !b.dynamic()) return false;
  return matrix_.Collides(a.layer, b.layer);
}

// --- membership -------------------------------------------------------------------------------

void PhysicsWorldImpl::MarkPending(GameObject& go) { pending_[go.GetInstanceID()] = &go; }

void PhysicsWorldImpl::MarkSubtreePending(GameObject& go) {
  MarkPending(go);
  for (Transform* child : go.transform().children()) MarkSubtreePending(child->gameObject());
}

void PhysicsWorldImpl::AddCollider(Collider& c) {
  colliders_.insert(&c);
  MarkPending(c.gameObject());
}

void PhysicsWorldImpl::RemoveCollider(Collider& c) {
  if (!colliders_.erase(&c)) return;
  contacts_.Forget(c);
  DestroyBodies(c.gameObject());
  MarkPending(c.gameObject());
}

void PhysicsWorldImpl::AddRigidbody(Rigidbody& rb) {
  rigidbodies_.insert(&rb);
  MarkSubtreePending(rb.gameObject());
}

void PhysicsWorldImpl::RemoveRigidbody(Rigidbody& rb) {
  if (!rigidbodies_.erase(&rb)) return;
  // Colliders below may name this body as theirs: rebuild them before anything reads it.
  std::vector<GameObject*> stack{&rb.gameObject()};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    if (bodies_.count(go)) {
      DestroyBodies(*go);
      MarkPending(*go);
    }
    for (Transform* child : go->transform().children()) stack.push_back(&child->gameObject());
  }
  rb.body_ = nullptr;
}

void PhysicsWorldImpl::AddListener(PhysicsStepListener& l) {
  if (std::find(listeners_.begin(), listeners_.end(), &l) == listeners_.end()) listeners_.push_back(&l);
}

void PhysicsWorldImpl::RemoveListener(PhysicsStepListener& l) {
  std::replace(listeners_.begin(), listeners_.end(), &l, static_cast<PhysicsStepListener*>(nullptr));
}

// --- building ---------------------------------------------------------------------------------

Rigidbody* PhysicsWorldImpl::RegisteredBodyOn(const GameObject& go) const {
  for (const auto& c : go.components())
    if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rigidbodies_.count(rb)) return rb;
  return nullptr;
}

Rigidbody* PhysicsWorldImpl::AttachedBody(const GameObject& go) const {
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (Rigidbody* rb = RegisteredBodyOn(t->gameObject())) return rb;
  return nullptr;
}

void PhysicsWorldImpl::Insert(std::unique_ptr<PhysicsBody> body) {
  PhysicsBody& b = *body;
  if (btRigidBody* rigid = b.rigid())
    bt_->world.addRigidBody(rigid);
  else
    bt_->world.addCollisionObject(b.object.get());
  all_.push_back(&b);
  bodies_[b.owner].push_back(std::move(body));
}

void PhysicsWorldImpl::Reinsert(PhysicsBody& b) {
  // Leaving and joining again makes the broadphase filter every pair of the body anew.
  if (btRigidBody* rigid = b.rigid()) {
    bt_->world.removeRigidBody(rigid);
    bt_->world.addRigidBody(rigid);
  } else {
    bt_->world.removeCollisionObject(b.object.get());
    bt_->world.addCollisionObject(b.object.get());
  }
}

void PhysicsWorldImpl::DestroyBodies(GameObject& go) {
  auto it = bodies_.find(&go);
  if (it == bodies_.end()) return;
  for (auto& body : it->second) {
    if (Rigidbody* rb = body->rigidbody) {
      if (btRigidBody* rigid = body->rigid(); rigid && body->dynamic()) {
        rb->velocity_ = ToVec(rigid->getLinearVelocity());
        rb->angularVelocity_ = ToVec(rigid->getAngularVelocity());
      }
      rb->body_ = nullptr;
    }
    bt_->world.removeCollisionObject(body->object.get());
    all_.erase(std::find(all_.begin(), all_.end(), body.get()));
  }
  bodies_.erase(it);
}

void PhysicsWorldImpl::Rebuild(GameObject& go) {
  DestroyBodies(go);
  if (!go.activeInHierarchy()) return;
  Rigidbody* own = RegisteredBodyOn(go);
  Rigidbody* attached = own ? own : AttachedBody(go);
  std::vector<Collider*> solids;
  for (const auto& c : go.components()) {
    auto* collider = dynamic_cast<Collider*>(c.get());
    if (!collider || !colliders_.count(collider)) continue;
    if (collider->isTrigger)
      Insert(BodyFactory::Build(BodyKind::Trigger, go, nullptr, attached, {collider}));
    else if (own)
      solids.push_back(collider);
    else
      Insert(BodyFactory::Build(BodyKind::Static, go, nullptr, attached, {collider}));
  }
  if (!own) return;
  auto body = BodyFactory::Build(own->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic, go, own, own, solids);
  BodyFactory::ApplySettings(*body, gravity_);
  if (btRigidBody* rigid = body->rigid(); rigid && body->dynamic()) {
    rigid->setLinearVelocity(ToBt(own->velocity_));
    rigid->setAngularVelocity(ToBt(own->angularVelocity_));
  }
  own->body_ = body.get();
  Insert(std::move(body));
}

void PhysicsWorldImpl::FlushPending() {
  // Rebuilding never adds to the list, but a rebuild may be asked for again while flushing.
  while (!pending_.empty()) {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [key, ref] : pending)
      if (GameObject* go = ref.get()) Rebuild(*go);
  }
}

int PhysicsWorldImpl::objectCount() {
  FlushPending();
  return bt_->world.getNumCollisionObjects();
}

// --- stepping ---------------------------------------------------------------------------------

bool PhysicsWorldImpl::Sync(PhysicsBody& b) {
  Transform& t = b.owner->transform();
  Rigidbody* rb = b.rigidbody;
  if (rb) {
    if (rb->isKinematic != (b.kind == BodyKind::Kinematic)) return false;
    if (rb->hasMoveTarget_) t.SetPosition(rb->moveTarget_);
    if (rb->hasRotateTarget_) t.SetRotation(rb->rotateTarget_);
    rb->hasMoveTarget_ = rb->hasRotateTarget_ = false;
  }
  const Vec3 scale = t.lossyScale();
  if (Moved(scale, b.lastScale)) return false;
  for (const auto& slot : b.slots)
    if (!BodyFactory::SameShape(slot.collider->ScaledLocalShape(scale), slot.scaled)) return false;
  if (b.layer != b.owner->layer()) {
    b.layer = b.owner->layer();
    Reinsert(b);
  }
  const Vec3 p = t.position();
  const Quat q = t.rotation();
  if (Moved(p, b.lastPosition) || Turned(q, b.lastRotation)) {
    const btTransform pose = ToBt(p, q);
    if (b.motion) {
      b.motion->pose = pose;  // Bullet sweeps the kinematic body there during the step
    } else {
      b.object->setWorldTransform(pose);
      b.object->setInterpolationWorldTransform(pose);
      bt_->world.updateSingleAabb(b.object.get());
    }
    b.lastPosition = p;
    b.lastRotation = q;
  }
  if (btRigidBody* rigid = b.rigid(); rigid && b.dynamic()) {
    BodyFactory::ApplySettings(b, gravity_);
    const Vec3 force = rb->pendingForce_ + rb->pendingAcceleration_ * std::max(rb->mass, 1e-4f);
    if (force != Vec3(0.f)) rigid->applyCentralForce(ToBt(force));
    b.velocityBeforeStep = ToVec(rigid->getLinearVelocity());
  }
  if (rb) rb->pendingForce_ = rb->pendingAcceleration_ = Vec3(0.f);
  return true;
}

void PhysicsWorldImpl::SyncAll() {
  if (matrixDirty_) {
    matrixDirty_ = false;
    for (PhysicsBody* b : all_) Reinsert(*b);
  }
  FlushPending();
  std::vector<GameObject*> stale;
  for (PhysicsBody* b : all_)
    if (!Sync(*b)) stale.push_back(b->owner);
  if (stale.empty()) return;
  for (GameObject* go : stale) MarkPending(*go);
  FlushPending();
  // Fresh bodies take their pose when built; only the per-step settings remain.
  for (GameObject* go : stale)
    if (auto it = bodies_.find(go); it != bodies_.end())
      for (auto& b : it->second) Sync(*b);
}

void PhysicsWorldImpl::SyncTransforms() { SyncAll(); }

void PhysicsWorldImpl::WriteBack() {
  for (PhysicsBody* b : all_) {
    if (!b->dynamic()) continue;
    const btTransform& pose = b->object->getWorldTransform();
    const Vec3 p = ToVec(pose.getOrigin());
    const Quat q = bullet::ToQuat(pose.getRotation());
    b->owner->transform().SetPosition(p);
    b->owner->transform().SetRotation(q);
    b->lastPosition = p;
    b->lastRotation = q;
    // Queries after the step see the body where it now is.
    bt_->world.updateSingleAabb(b->object.get());
  }
}

void PhysicsWorldImpl::NotifyListeners() {
  const std::size_t n = listeners_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (PhysicsStepListener* l = listeners_[i]) l->AfterPhysicsStep();
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
}

void PhysicsWorldImpl::Step(float dt) {
  SyncAll();
  bt_->world.stepSimulation(dt, 0, dt);
  WriteBack();
  NotifyListeners();
  events_.clear();
  contacts_.Collect(bt_->dispatcher, events_);
  // Hooks may enable or disable colliders; that only marks work for the next step.
  const auto events = std::move(events_);
  events_.clear();
  ContactDispatch::Send(events);
}



// --- queries ----------------------------------------------------------------------------------

namespace {
bool QueryAccepts(const PhysicsBody& b, int layerMask, QueryTriggerInteraction q) {
  if (b.slots.empty() || !((static_cast<unsigned>(layerMask) >> b.layer) & 1u)) return false;
  return !b.trigger() || q == QueryTriggerInteraction::Collide;
}

Collider::WorldShape InWorld(const PhysicsBody& b, const ColliderSlot& slot) {
  const btTransform& pose = b.object->getWorldTransform();
  const Vec3 p = ToVec(pose.getOrigin());
  const Quat q = bullet::ToQuat(pose.getRotation());
  Collider::WorldShape s = slot.scaled;
  s.center = p + q * slot.scaled.center;
  s.rotation = q * slot.scaled.rotation;
  return s;
}

struct SphereQuery final : btBroadphaseAabbCallback {
  Vec3 center{0.f};
  float radius = 0.f;
  int mask = -1;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide;
  std::vector<Collider*> found;
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* b = static_cast<const PhysicsBody*>(o->getUserPointer());
    if (!b || !QueryAccepts(*b, mask, triggers)) return true;
    for (const auto& slot : b->slots)
      if (SphereOverlaps(InWorld(*b, slot), center, radius)) found.push_back(slot.collider);
    return true;
  }
};

struct RayQuery final : btCollisionWorld::ClosestRayResultCallback {
  RayQuery(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
  int mask = -1;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide;
  int childIndex = -1;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* b = static_cast<const PhysicsBody*>(o->getUserPointer());
    return b && QueryAccepts(*b, mask, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    if (r.m_hitFraction <= m_closestHitFraction)
      childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
};
}  // namespace

std::vector<Collider*> PhysicsWorldImpl::OverlapSphere(const Vec3& center, float radius, int layerMask,
                                                       QueryTriggerInteraction q) {
  FlushPending();
  SphereQuery query;
  query.center = center;
  query.radius = std::max(radius, 0.f);
  query.mask = layerMask;
  query.triggers = q;
  const Vec3 r(query.radius);
  bt_->broadphase.aabbTest(ToBt(center - r), ToBt(center + r), query);
  return std::move(query.found);
}

bool PhysicsWorldImpl::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                               RaycastHit* hit, QueryTriggerInteraction q) {
  constexpr float kLongestRay = 1e4f;  // world units; far beyond any level
  const float len = glm::length(direction);
  if (len < 1e-8f || !(maxDistance > 0.f)) return false;
  FlushPending();
  const float reach = std::min(maxDistance, kLongestRay);
  const Vec3 to = origin + direction / len * reach;
  RayQuery query(ToBt(origin), ToBt(to));
  query.mask = layerMask;
  query.triggers = q;
  bt_->world.rayTest(ToBt(origin), ToBt(to), query);
  if (!query.hasHit()) return false;
  if (hit) {
    const auto* b = static_cast<const PhysicsBody*>(query.m_collisionObject->getUserPointer());
    hit->point = ToVec(query.m_hitPointWorld);
    hit->normal = glm::normalize(ToVec(query.m_hitNormalWorld));
    hit->distance = query.m_closestHitFraction * reach;
    hit->collider = b->ColliderAt(query.childIndex);
    hit->rigidbody = b->attached;
  }
  return true;
}

}  // namespace engine
