#include "PhysicsWorldImpl.h"

#include <algorithm>

#include "BodyFactory.h"
#include "BulletBlocks.h"
#include "BulletConvert.h"
#include "ContactDispatch.h"
#include "LayerBroadphase.h"
#include "RoundBoxContact.h"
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
constexpr std::size_t kQueryRoom = PhysicsWorld::kQueryRoom;

bool Moved(const Vec3& a, const Vec3& b) { return glm::length(a - b) > kMoveTolerance; }
// The absolute value matters because q and -q are the same rotation.
bool Turned(const Quat& a, const Quat& b) { return 1.f - std::abs(glm::dot(a, b)) > kTurnTolerance; }

// Decides at broadphase time whether two bodies may touch at all.
struct PairFilter final : btOverlapFilterCallback {
  const PhysicsWorldImpl* world = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const auto* b0 = static_cast<const PhysicsBody*>(o0->getUserPointer());
    const auto* b1 = static_cast<const PhysicsBody*>(o1->getUserPointer());
    // An object without a body behind its user pointer pairs with nothing.
    return b0 && b1 && world->PairAllowed(*b0, *b1);
  }
};

// Whether the body stood where it stood at the last step: only code moves a trigger or a static
// body, and only through a sync, which marks it.
bool StoodStill(const btBroadphaseProxy* proxy) {
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const auto* b = static_cast<const PhysicsBody*>(o->getUserPointer());
  return b && !b->movedThisStep && (b->kind == BodyKind::Trigger || b->kind == BodyKind::Static);
}

// A pair already looked at whose bodies both stood still would find the same contacts again:
// trap volumes resting on the floor are left alone.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  // A new pair has no algorithm yet, so it is examined at least once even when neither body moved.
  if (pair.m_algorithm && StoodStill(pair.m_pProxy0) && StoodStill(pair.m_pProxy1)) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}
}  // namespace

struct PhysicsWorldImpl::Bullet {
  // Members are built in declaration order and destroyed in reverse: the world takes the addresses
  // of the config, dispatcher, broadphase and solver, so it must come after them.
  explicit Bullet(const LayerMatrix& matrix) : broadphase(matrix) { roundBox.Register(dispatcher); }
  RoundBoxContacts roundBox;  // before the dispatcher: pairs it made may still use it
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  LayerBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
};

PhysicsWorldImpl::PhysicsWorldImpl() : bt_((BulletBlocks::Install(), std::make_unique<Bullet>(matrix_))) {
  bt_->filter.world = this;
  bt_->world.getPairCache()->setOverlapFilterCallback(&bt_->filter);
  bt_->dispatcher.setNearCallback(&NearCallback);
  bt_->world.setGravity(ToBt(gravity_));
  // Boxes of bodies that cannot move in the step (sleepers, parked bodies) stay as they are; code
  // that moves one wakes it first.
  bt_->world.setForceUpdateAllAabbs(false);
  if (Runtime* rt = Runtime::TryCurrent()) {
    Layers::Load(rt->contentDir());
    matrix_.Load(rt->contentDir() + "/physics.json");
  }
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
  // Bullet holds plain pointers to the objects, so they leave its world before their bodies are
  // freed. Rigidbodies still registered then lose their pointer to a body that is about to go.
  for (PhysicsBody* b : all_) bt_->world.removeCollisionObject(b->object.get());
  for (auto& [id, bodies] : parked_)
    for (auto& b : bodies) bt_->world.removeCollisionObject(b->object.get());
  for (Rigidbody* rb : rigidbodies_) rb->body_ = nullptr;
  all_.clear();
  bodies_.clear();
}

// Refuses empty or parked bodies, bodies moving with the same Rigidbody, and solid pairs in which
// neither is dynamic: a kinematic platform and a static floor never pair, while a trigger may pair
// with either. The layer matrix decides the rest.
bool PhysicsWorldImpl::PairAllowed(const PhysicsBody& a, const PhysicsBody& b) const {
  if (a.slots.empty() || b.slots.empty() || a.parked || b.parked) return false;
  if (a.attached && a.attached == b.attached) return false;
  if (!a.trigger() && !b.trigger() && !a.dynamic() && !b.dynamic()) return false;
  return matrix_.Collides(a.layer, b.layer);
}

// --- membership -------------------------------------------------------------------------------

void PhysicsWorldImpl::MarkPending(GameObject& go) {
  const std::uint64_t id = go.GetInstanceID();
  auto it = std::lower_bound(pending_.begin(), pending_.end(), id,
                             [](const auto& p, std::uint64_t k) { return p.first < k; });
  if (it != pending_.end() && it->first == id)
    it->second = &go;
  else
    pending_.insert(it, {id, Ref<GameObject>(&go)});
}

void PhysicsWorldImpl::MarkSubtreePending(GameObject& go) {
  MarkPending(go);
  for (Transform* child : go.transform().children()) MarkChildPending(child->gameObject());
}

void PhysicsWorldImpl::MarkChildPending(GameObject& go) {
  // Only an object that has had a body needs building again; a model's bones have none.
  if (bodies_.count(&go)) MarkPending(go);
  for (Transform* child : go.transform().children()) MarkChildPending(child->gameObject());
}

void PhysicsWorldImpl::AddCollider(Collider& c) {
  colliders_.insert(&c);
  MarkPending(c.gameObject());
}

// The bodies go at once, not at the next flush, because their slots point at the collider. The
// object is still marked, so its remaining colliders get bodies again.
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
  std::vector<GameObject*>& stack = bodyTree_;
  stack.assign(1, &rb.gameObject());
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    if (auto it = bodies_.find(go); it != bodies_.end() && !it->second.empty()) {
      DestroyBodies(*go);
      MarkPending(*go);
    }
    for (Transform* child : go->transform().children()) stack.push_back(&child->gameObject());
  }
  rb.body_ = nullptr;
}

namespace {
// Whether the object starts switched off (itself or a parent): its bodies are built only later.
bool StartsOff(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (!t->gameObject().activeSelf()) return true;
  return false;
}
}  // namespace

namespace {
std::size_t SubtreeSize(const Transform& t) {
  std::size_t n = 1;
  for (const Transform* child : t.children()) n += SubtreeSize(*child);
  return n;
}
}  // namespace

void PhysicsWorldImpl::Prepare(const Collider& c) {
  GameObject& go = c.gameObject();
  // A solid collider beside a Rigidbody is a part of that body, prepared with it.
  if (!c.isTrigger && go.GetComponent<Rigidbody>()) return;
  Collider* const one[] = {const_cast<Collider*>(&c)};
  Prewarm(c.isTrigger ? BodyKind::Trigger : BodyKind::Static, go, nullptr, one, StartsOff(go) || !c.enabled());
}

void PhysicsWorldImpl::Prepare(const Rigidbody& rb) {
  GameObject& go = rb.gameObject();
  std::vector<Collider*> solids;
  for (Collider* c : go.GetComponents<Collider>())
    if (!c->isTrigger) solids.push_back(c);
  Prewarm(rb.isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic, go, const_cast<Rigidbody*>(&rb), solids,
          StartsOff(go) || !rb.enabled());
  // Switching the body off walks its whole subtree.
  const std::size_t subtree = SubtreeSize(go.transform());
  if (bodyTree_.capacity() < subtree) bodyTree_.reserve(2 * subtree);
}

void PhysicsWorldImpl::Prewarm(BodyKind kind, GameObject& go, Rigidbody* rb, std::span<Collider* const> colliders,
                               bool later) {
  // A body built with the scene takes its memory then; one built later finds its blocks waiting.
  std::unique_ptr<PhysicsBody> body = BodyFactory::Build(kind, go, rb, rb, colliders);
  byLayer_.Expect(*body);
  if (later) prewarmed_.push_back(std::move(body));
  bodies_[&go].reserve(go.components().size());
  dispatch_.Expect(go.components().size());
  colliders_.reserve(colliders_.size() + expectedBodies_ + colliders.size());
  if (rb) rigidbodies_.reserve(rigidbodies_.size() + expectedBodies_ + 1);
  btCollisionObjectArray& objects = bt_->world.getCollisionObjectArray();
  const int wanted = objects.size() + static_cast<int>(expectedBodies_) + 1;
  if (objects.capacity() < wanted) objects.reserve(2 * wanted);
  for (auto* list : {&pending_, &flushing_})
    if (list->capacity() < bodies_.size()) list->reserve(2 * bodies_.size());
  if (!rb && colliders.size() == 1) parked_[go.GetInstanceID()].reserve(go.components().size());
  ++expectedBodies_;
  if (all_.capacity() < all_.size() + expectedBodies_) all_.reserve(2 * (all_.size() + expectedBodies_));
}

void PhysicsWorldImpl::PrepareListener() {
  ++expectedListeners_;
  if (listeners_.capacity() < expectedListeners_) listeners_.reserve(2 * expectedListeners_);
}

void PhysicsWorldImpl::AddListener(PhysicsStepListener& l) {
  if (std::find(listeners_.begin(), listeners_.end(), &l) == listeners_.end()) listeners_.push_back(&l);
}

void PhysicsWorldImpl::RemoveListener(PhysicsStepListener& l) {
  // The slot is nulled rather than erased, because a listener may be removed while NotifyListeners
  // is walking the list by index. NotifyListeners drops the nulls afterwards.
  std::replace(listeners_.begin(), listeners_.end(), &l, static_cast<PhysicsStepListener*>(nullptr));
}

// --- building ---------------------------------------------------------------------------------

Rigidbody* PhysicsWorldImpl::RegisteredBodyOn(const GameObject& go) const {
  // Only components registered with this world count; a Rigidbody that was removed from it is
  // passed over even though it is still on the object.
  for (const auto& c : go.components())
    if (Rigidbody* rb = rigidbodies_.find(c.get())) return rb;
  return nullptr;
}

Rigidbody* PhysicsWorldImpl::AttachedBody(const GameObject& go) const {
  // The search starts at the object itself and climbs, so the nearest registered Rigidbody wins
  // over one further up.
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
  Track(std::move(body));
}

void PhysicsWorldImpl::Track(std::unique_ptr<PhysicsBody> body) {
  // The plain pointers are taken before the move that hands ownership to bodies_. Each tracked
  // body is in all three containers, and DestroyBodies relies on that when it erases from all_
  // without checking the search result.
  all_.push_back(body.get());
  byLayer_.Add(*body);
  bodies_[body->owner].push_back(std::move(body));
}

void PhysicsWorldImpl::Park(std::unique_ptr<PhysicsBody> body) {
  auto& parked = parked_[body->owner->GetInstanceID()];
  // One parked body per collider: an older one cannot fit any more.
  for (auto it = parked.begin(); it != parked.end();) {
    if ((*it)->slots.front().collider != body->slots.front().collider) {
      ++it;
      continue;
    }
    bt_->world.removeCollisionObject((*it)->object.get());
    it = parked.erase(it);
    --parkedCount_;
  }
  body->parked = true;
  // Out of the simulation: the step spends nothing on a parked body, not even its box.
  body->object->forceActivationState(DISABLE_SIMULATION);
  bt_->world.getPairCache()->removeOverlappingPairsContainingProxy(body->object->getBroadphaseHandle(),
                                                                   &bt_->dispatcher);
  parked.push_back(std::move(body));
  ++parkedCount_;
}

// Takes an id because the object itself may be gone by now. The bodies leave Bullet's world before
// the erase frees them.
void PhysicsWorldImpl::DropParked(std::uint64_t objectId) {
  auto it = parked_.find(objectId);
  if (it == parked_.end()) return;
  for (auto& b : it->second) bt_->world.removeCollisionObject(b->object.get());
  parkedCount_ -= it->second.size();
  parked_.erase(it);
}

namespace {
struct PairAdder final : btDbvt::ICollide {
  btBroadphaseProxy* self = nullptr;
  btOverlappingPairCache* cache = nullptr;
  void Process(const btDbvtNode* leaf) override {
    auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
    // The walk also meets the body's own leaf, which must not pair with itself.
    if (other != self) cache->addOverlappingPair(self, other);
  }
};
}  // namespace

void PhysicsWorldImpl::AddPairsOf(PhysicsBody& b) {
  btBroadphaseProxy* proxy = b.object->getBroadphaseHandle();
  PairAdder adder;
  adder.self = proxy;
  adder.cache = bt_->world.getPairCache();
  bt_->broadphase.Visit(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax), matrix_.LayersMeeting(b.layer),
                        adder);
}

std::unique_ptr<PhysicsBody> PhysicsWorldImpl::TakeBody(BodyKind kind, GameObject& go, Rigidbody* attached,
                                                        Collider& collider) {
  auto found = parked_.find(go.GetInstanceID());
  if (found != parked_.end()) {
    auto& parked = found->second;
    for (auto it = parked.begin(); it != parked.end(); ++it) {
      PhysicsBody& b = **it;
      if (b.kind != kind || b.attached != attached || b.slots.front().collider != &collider) continue;
      // The broadphase keeps a body in its layer's tree: one parked under another layer is not reused.
      if (b.layer != go.layer()) break;
      const Transform& t = go.transform();
      if (!BodyFactory::Reshape(b, t.lossyScale())) break;
      std::unique_ptr<PhysicsBody> body = std::move(*it);
      parked.erase(it);
      --parkedCount_;
      body->parked = false;
      body->object->forceActivationState(DISABLE_DEACTIVATION);  // as built: it moves by code
      body->lastPosition = t.position();
      body->lastRotation = t.rotation();
      const btTransform pose = body->ObjectPose(body->lastPosition, body->lastRotation);
      body->object->setWorldTransform(pose);
      body->object->setInterpolationWorldTransform(pose);
      bt_->world.updateSingleAabb(body->object.get());
      AddPairsOf(*body);
      // Its pairs by box were added now; those its tree's margin reaches, by the step's walk.
      bt_->broadphase.Touch(body->object->getBroadphaseHandle());
      return body;
    }
  }
  Collider* const one[] = {&collider};
  return BodyFactory::Build(kind, go, nullptr, attached, one);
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

// A dynamic body's velocities are saved on its Rigidbody, where Rebuild picks them up, so a
// rebuild does not stop a moving object.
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
    // The plain pointers must go before the body is parked or freed; once it is moved into Park,
    // `body` is empty.
    all_.erase(std::find(all_.begin(), all_.end(), body.get()));
    byLayer_.Remove(*body);
    // Triggers and lone static colliders are kept for reuse; a body belonging to a Rigidbody is
    // removed and then freed by the clear below.
    if (!body->rigidbody && body->slots.size() == 1) {
      Park(std::move(body));
      continue;
    }
    bt_->world.removeCollisionObject(body->object.get());
  }
  // The entry stays, empty: the object's next body needs no new map node.
  it->second.clear();
}

void PhysicsWorldImpl::Rebuild(GameObject& go) {
  DestroyBodies(go);
  if (!go.activeInHierarchy()) return;
  Rigidbody* own = RegisteredBodyOn(go);
  Rigidbody* attached = own ? own : AttachedBody(go);
  std::vector<Collider*>& solids = solids_;
  solids.clear();
  for (const auto& c : go.components()) {
    Collider* collider = colliders_.find(c.get());
    if (!collider) continue;
    if (!collider->isTrigger && own) {
      solids.push_back(collider);
      continue;
    }
    std::unique_ptr<PhysicsBody> body =
        TakeBody(collider->isTrigger ? BodyKind::Trigger : BodyKind::Static, go, attached, *collider);
    if (body->object->getBroadphaseHandle())
      Track(std::move(body));
    else
      Insert(std::move(body));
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

void PhysicsWorldImpl::KeepProxyRoom() {
  // After the bodies' builds, which would have taken them: the proxies' blocks are made with the
  // scene, and the blocks the bodies free at the next flush join them.
  LayerBroadphase::Prewarm(static_cast<int>(prewarmed_.size()));
}

void PhysicsWorldImpl::FlushPending() {
  if (!prewarmed_.empty()) {
    KeepProxyRoom();
    prewarmed_.clear();
    expectedBodies_ = 0;
  }
  // Rebuilding never adds to the list, but a rebuild may be asked for again while flushing.
  while (!pending_.empty()) {
    std::swap(pending_, flushing_);
    pending_.clear();
    for (auto& [key, ref] : flushing_) {
      if (GameObject* go = ref.get())
        Rebuild(*go);
      else
        DropParked(key);
    }
    flushing_.clear();
  }
}

PhysicsWorld::Cost PhysicsWorldImpl::cost() const {
  PhysicsWorld::Cost cost;
  cost.pairs = bt_->world.getPairCache()->getNumOverlappingPairs();
  for (const auto& [object, bodies] : bodies_)
    for (const auto& body : bodies)
      if (body->compound) ++cost.compoundBodies;
  return cost;
}

int PhysicsWorldImpl::objectCount() {
  FlushPending();
  // Parked bodies are still in Bullet's world and are subtracted: 10 objects with 3 parked count
  // as 7.
  return bt_->world.getNumCollisionObjects() - static_cast<int>(parkedCount_);
}

// --- stepping ---------------------------------------------------------------------------------

bool PhysicsWorldImpl::Sync(PhysicsBody& b, bool refreshBox) {
  Transform& t = b.owner->transform();
  Rigidbody* rb = b.rigidbody;
  if (rb) {
    // Checked before the move targets are consumed, so a switch between kinematic and dynamic
    // leaves them for the rebuilt body.
    if (rb->isKinematic != (b.kind == BodyKind::Kinematic)) return false;
    if (rb->hasMoveTarget_) t.SetPosition(rb->moveTarget_);
    if (rb->hasRotateTarget_) t.SetRotation(rb->rotateTarget_);
    rb->hasMoveTarget_ = rb->hasRotateTarget_ = false;
  }
  const Vec3 scale = t.lossyScale();
  bool resized = Moved(scale, b.lastScale);
  for (const auto& slot : b.slots)
    resized = resized || !BodyFactory::SameShape(slot.collider->ScaledLocalShape(scale), slot.scaled);
  if (resized) {
    if (!BodyFactory::Reshape(b, scale)) return false;
    b.movedThisStep = true;
    // A zero quaternion has dot product 0 with any rotation, so Turned sees 1 - 0, far above the
    // tolerance, and the pose is pushed below.
    b.lastRotation = Quat(0.f, 0.f, 0.f, 0.f);  // the shape's place on the object may have moved: pose it again
    if (refreshBox) bt_->world.updateSingleAabb(b.object.get());
  }
  if (b.layer != b.owner->layer()) {
    // The layer is set first: Relayer files the body under it, and Reinsert filters its pairs by
    // it.
    b.layer = b.owner->layer();
    byLayer_.Relayer(b);
    Reinsert(b);
  }
  const Vec3 p = t.position();
  const Quat q = t.rotation();
  if (Moved(p, b.lastPosition) || Turned(q, b.lastRotation)) {
    const btTransform pose = b.ObjectPose(p, q);
    if (b.motion) {
      b.motion->pose = pose;  // Bullet sweeps the kinematic body there during the step
    } else {
      b.object->setWorldTransform(pose);
      b.object->setInterpolationWorldTransform(pose);
      b.object->activate();  // a sleeper moved by code wakes
      b.movedThisStep = true;
      if (refreshBox) bt_->world.updateSingleAabb(b.object.get());
    }
    b.lastPosition = p;
    b.lastRotation = q;
  }
  if (btRigidBody* rigid = b.rigid(); rigid && b.dynamic()) {
    BodyFactory::ApplySettings(b, gravity_);
    // Acceleration becomes force through the mass: mass 2, acceleration 3 and force 1 along an
    // axis give 7. The floor keeps a zero mass from cancelling the acceleration.
    const Vec3 force = rb->pendingForce_ + rb->pendingAcceleration_ * std::max(rb->mass, 1e-4f);
    if (force != Vec3(0.f)) {
      rigid->activate();
      rigid->applyCentralForce(ToBt(force));
    }
    // An applied force changes the velocity only during the step, so this is the speed before this
    // step's forces and impacts.
    b.velocityBeforeStep = ToVec(rigid->getLinearVelocity());
  }
  // Cleared once handed over, so a SyncTransforms followed by a step does not apply the same force
  // twice.
  if (rb) rb->pendingForce_ = rb->pendingAcceleration_ = Vec3(0.f);
  return true;
}

void PhysicsWorldImpl::SyncAll(bool refreshBoxes) {
  if (matrixDirty_) {
    matrixDirty_ = false;
    for (PhysicsBody* b : all_) Reinsert(*b);
  }
  FlushPending();
  std::vector<GameObject*> stale;
  for (PhysicsBody* b : all_)
    if (!Sync(*b, refreshBoxes)) stale.push_back(b->owner);
  if (stale.empty()) return;
  // An object with several stale bodies appears more than once here, but MarkPending lists it only
  // once.
  for (GameObject* go : stale) MarkPending(*go);
  FlushPending();
  // Fresh bodies take their pose when built; only the per-step settings remain.
  for (GameObject* go : stale)
    if (auto it = bodies_.find(go); it != bodies_.end())
      for (auto& b : it->second) Sync(*b, refreshBoxes);
}

void PhysicsWorldImpl::SyncTransforms() { SyncAll(true); }

void PhysicsWorldImpl::WriteBack() {
  for (PhysicsBody* b : all_) {
    b->movedThisStep = false;  // the step has seen what code moved; the next starts afresh
    // A sleeper has not moved: nothing to write, no box to refresh.
    if (!b->dynamic() || !b->object->isActive()) continue;
    const btTransform pose = b->OwnerPose();
    const Vec3 p = ToVec(pose.getOrigin());
    const Quat q = bullet::ToQuat(pose.getRotation());
    b->owner->transform().SetPosition(p);
    b->owner->transform().SetRotation(q);
    // Recording the written pose keeps the next Sync from taking the simulation's own movement for
    // a move by code and pushing it back in.
    b->lastPosition = p;
    b->lastRotation = q;
    // Queries after the step see the body where it now is.
    bt_->world.updateSingleAabb(b->object.get());
  }
}

void PhysicsWorldImpl::NotifyListeners() {
  // The count is fixed up front, so a listener added during the walk is first called after the
  // next step. Indexing stays valid even if that addition makes the vector reallocate.
  const std::size_t n = listeners_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (PhysicsStepListener* l = listeners_[i]) l->AfterPhysicsStep();
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
}

void PhysicsWorldImpl::Step(float dt) {
  // The step itself refreshes every body's box before it looks for pairs.
  SyncAll(false);
  // With a substep limit of 0 Bullet makes one step of exactly dt and carries no leftover time
  // over. Poses are written back right after, so listeners and contact hooks see the transforms of
  // this step.
  bt_->world.stepSimulation(dt, 0, dt);
  WriteBack();
  NotifyListeners();
  events_.Clear();
  contacts_.Collect(bt_->dispatcher, events_);
  // Hooks may enable or disable colliders; that only marks work for the next step.
  dispatch_.Send(events_);
}

// --- queries ----------------------------------------------------------------------------------

namespace {
bool QueryAccepts(const PhysicsBody& b, int layerMask, QueryTriggerInteraction q) {
  // The mask is shifted as unsigned, so a mask of -1 accepts all 32 layers; a mask of 5 accepts
  // layers 0 and 2.
  if (b.slots.empty() || b.parked || !((static_cast<unsigned>(layerMask) >> b.layer) & 1u)) return false;
  return !b.trigger() || q == QueryTriggerInteraction::Collide;
}

Collider::WorldShape InWorld(const PhysicsBody& b, const ColliderSlot& slot) {
  // Slot shapes are relative to the owner, so its pose is recovered from the Bullet object: an
  // unturned owner at (10, 0, 0) with a shape centre of (0, 1, 0) gives (10, 1, 0). A transform
  // changed since the last sync is therefore not seen.
  const btTransform pose = b.OwnerPose();
  const Vec3 p = ToVec(pose.getOrigin());
  const Quat q = bullet::ToQuat(pose.getRotation());
  Collider::WorldShape s = slot.scaled;
  s.center = p + q * slot.scaled.center;
  s.rotation = q * slot.scaled.rotation;
  return s;
}

// Walks the broadphase trees itself: the broadphase's own box test grows a fresh stack per call.
struct SphereQuery final : btDbvt::ICollide {
  Vec3 center{0.f};
  float radius = 0.f;
  int mask = -1;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide;
  std::vector<Collider*>* found = nullptr;
  void Process(const btDbvtNode* leaf) override {
    const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (const auto* b = static_cast<const PhysicsBody*>(o->getUserPointer())) Test(*b);
  }
  // Shared by the tree walk and the list walk, so both apply the same rules. Each overlapping
  // collider of a body is added, not just the first.
  void Test(const PhysicsBody& b) const {
    if (!QueryAccepts(b, mask, triggers)) return;
    for (const auto& slot : b.slots)
      if (SphereOverlaps(InWorld(b, slot), center, radius)) found->push_back(slot.collider);
  }
};

// The broadphase's box of the body meets the box [lo, hi].
bool BoxMeets(const PhysicsBody& b, const btVector3& lo, const btVector3& hi) {
  const btBroadphaseProxy* proxy = b.object->getBroadphaseHandle();
  if (!proxy) return false;
  const btVector3& min = proxy->m_aabbMin;
  const btVector3& max = proxy->m_aabbMax;
  // Boxes that merely touch count as meeting; the exact shape test decides afterwards.
  return min.x() <= hi.x() && max.x() >= lo.x() && min.y() <= hi.y() && max.y() >= lo.y() && min.z() <= hi.z() &&
         max.z() >= lo.z();
}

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
    // Must run before the base call, which lowers m_closestHitFraction to this hit. For a compound
    // Bullet passes the child's index as the triangle index; a plain shape gives -1, which
    // ColliderAt turns into the first collider.
    if (r.m_hitFraction <= m_closestHitFraction)
      childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
};
}  // namespace

void PhysicsWorldImpl::OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& found, int layerMask,
                                     QueryTriggerInteraction q) {
  FlushPending();
  found.clear();
  // Callers keep their list from query to query; room for a crowd up front keeps a first crowded
  // moment after warm-up from growing it.
  if (found.capacity() < kQueryRoom) found.reserve(kQueryRoom);
  SphereQuery query;
  query.found = &found;
  query.center = center;
  query.radius = std::max(radius, 0.f);
  query.mask = layerMask;
  query.triggers = q;
  const Vec3 r(query.radius);
  const btVector3 lo = ToBt(center - r), hi = ToBt(center + r);
  const auto layers = static_cast<std::uint32_t>(layerMask);
  const bool triggers = q == QueryTriggerInteraction::Collide;
  if (byLayer_.CountIn(layers, triggers) < kListQueryLimit) {
    byLayer_.ForEachIn(layers, triggers, [&](const PhysicsBody& b) {
      if (BoxMeets(b, lo, hi)) query.Test(b);
    });
    return;
  }
  bt_->broadphase.Visit(btDbvtVolume::FromMM(lo, hi), layers, query);
}

bool PhysicsWorldImpl::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                               RaycastHit* hit, QueryTriggerInteraction q) {
  constexpr float kLongestRay = 1e4f;  // world units; far beyond any level
  const float len = glm::length(direction);
  // Written as a negated comparison so that a NaN distance is refused along with zero and negative
  // ones.
  if (len < 1e-8f || !(maxDistance > 0.f)) return false;
  FlushPending();
  // An infinite maxDistance would give an endpoint Bullet cannot work with, so the ray is cut to a
  // finite length.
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
    // The fraction is of the shortened ray, not of maxDistance: 0.25 of a reach of 40 is a
    // distance of 10. `direction` was normalised above, so its length does not affect this.
    hit->distance = query.m_closestHitFraction * reach;
    hit->collider = b->ColliderAt(query.childIndex);
    hit->rigidbody = b->attached;
  }
  return true;
}

}  // namespace engine
