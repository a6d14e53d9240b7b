#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>

#include "RoutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneManager.h"

namespace engine {

namespace {
thread_local Runtime* g_current = nullptr;
thread_local std::vector<Runtime*> g_live;  // runtimes of this thread, oldest first
std::uint64_t g_nextSerial = 1;
}  // namespace

std::size_t detail::NewSystemSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), serial_(g_nextSerial++), routines_(std::make_unique<RoutineScheduler>()) {
  g_current = this;
  g_live.push_back(this);
  scenes_ = std::make_unique<SceneManager>(*this);
  persistent_ = &CreateScene("DontDestroyOnLoad", -1);
  templates_ = &CreateScene("Templates", -1);
  templates_->running_ = false;
  active_ = &CreateScene("Untitled", -1);
  fixedUpdaters_.bit = Component::kIdleFixedUpdate;
  updaters_.bit = Component::kIdleUpdate;
  lateUpdaters_.bit = Component::kIdleLateUpdate;
  RegisterCoreTypes(TypeRegistry::Get());
}

Runtime::~Runtime() {
  g_current = this;
  // Objects go first (their OnDisable/OnDestroy may still reach the systems), then the systems.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    if (*it && !(*it)->transform().parent()) DestroyNow(**it);
  ownedObjects_.clear();
  objects_.clear();
  DestroySystems();
  // The newest runtime still alive becomes current, whichever order runtimes end in.
  std::erase(g_live, this);
  g_current = g_live.empty() ? nullptr : g_live.back();
}

Runtime& Runtime::Current() {
  assert(g_current && "no engine::Runtime is running on this thread");
  return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

Runtime::Scope::Scope(Runtime& runtime) : saved_(g_current) { g_current = &runtime; }
Runtime::Scope::~Scope() { g_current = saved_; }

Scene& Runtime::CreateScene(const std::string& name, int buildIndex) {
  sceneStore_.push_back(std::make_unique<Scene>(name, buildIndex, true));
  return *sceneStore_.back();
}

void Runtime::DestroyScene(Scene& scene) {
  if (&scene == active_ || &scene == persistent_ || &scene == templates_) return;
  UnloadScene(scene);
  Compact();
  std::erase_if(sceneStore_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
}

void Runtime::AddSystem(std::size_t slot, std::unique_ptr<System> system) {
  if (bySlot_.size() <= slot) bySlot_.resize(slot + 1, nullptr);
  bySlot_[slot] = system.get();
  systems_.push_back(std::move(system));
}

void Runtime::DestroySystems() {
  // Newest first: a system may use an older one while it ends (the renderer clearing its screen
  // projection). One made again during the teardown ends in the same loop.
  while (!systems_.empty()) {
    std::unique_ptr<System> last = std::move(systems_.back());
    systems_.pop_back();
    System* const gone = last.get();
    last.reset();  // still found while it ends, so its own teardown never makes a new one
    std::replace(bySlot_.begin(), bySlot_.end(), gone, static_cast<System*>(nullptr));
  }
}

std::size_t Runtime::liveObjectCount() const {
  return static_cast<std::size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](GameObject* go) { return go && !go->destroyQueued(); }));
}

GameObject& Runtime::NewObject(std::string name, Scene& scene) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
  GameObject& go = *owned;
  go.index_ = objects_.size();
  objects_.push_back(&go);
  ownedObjects_.push_back(std::move(owned));
  return go;
}

void Runtime::RegisterComponent(Component& component) {
  component.index_ = components_.size();
  components_.push_back(&component);
}

void Runtime::WentLive(Component& component) {
  for (HookList* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) Join(*list, component);
}

void Runtime::WentIdle(Component& component) {
  for (HookList* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) Leave(*list, component);
}

void Runtime::QueueStart(Component& component) {
  if (component.started_ || component.startQueued_) return;
  component.startQueued_ = true;
  startQueue_.push_back(&component);
}

void Runtime::QueueDestroy(GameObject& object, float delay) {
  if (object.destroyQueued_) return;
  if (delay <= 0.f) {
    object.destroyQueued_ = true;
  }
  destroyQueue_.push_back(PendingDestroy{&object, object.lifetime(), clock_.time + std::max(delay, 0.f), false});
}

void Runtime::QueueDestroy(Component& component) {
  if (component.destroyQueued_) return;
  component.destroyQueued_ = true;
  destroyQueue_.push_back(PendingDestroy{&component, component.lifetime(), clock_.time, true});
}

void Runtime::SendApplicationPause(bool paused) {
  ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

template <class F>
void Runtime::ForEachSystem(F&& step) {
  // A system made during the pass (first use from inside a hook) joins from the next pass on.
  const std::size_t n = systems_.size();
  for (std::size_t i = 0; i < n; ++i) step(*systems_[i]);
}

template <class F>
void Runtime::ForEachLive(F&& hook) {
  // Components added during the pass wait for the next one.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->live_ && c->started_) hook(*c);
  }
}

template <class F>
void Runtime::ForEachUsing(HookList& list, F&& hook) {
  // Joining and leaving during the walk move the cursor with the slots, so the walk reaches what
  // is live when its turn comes: one switched on ahead of the cursor runs in this walk, one behind
  // it from the next. Components made during the walk have not started and wait for the next.
  list.walking = true;
  for (list.cursor = 0; list.cursor < list.items.size(); ++list.cursor) {
    Component* c = list.items[list.cursor];
    if (!c->started_) continue;
    hook(*c);
    if (c->idleHooks_ & list.bit) Leave(list, *c);
  }
  list.walking = false;
}

// Components keep their creation order in their slots through compaction.
bool Runtime::CreatedBefore(const Component* a, const Component* b) { return a->index_ < b->index_; }

void Runtime::Join(HookList& list, Component& c) {
  if ((c.listedHooks_ | c.idleHooks_) & list.bit) return;
  c.listedHooks_ |= list.bit;
  const auto at = std::upper_bound(list.items.begin(), list.items.end(), &c, CreatedBefore);
  if (list.walking && at - list.items.begin() <= static_cast<std::ptrdiff_t>(list.cursor)) ++list.cursor;
  list.items.insert(at, &c);
}

void Runtime::Leave(HookList& list, Component& c) {
  if (!(c.listedHooks_ & list.bit)) return;
  c.listedHooks_ &= static_cast<std::uint8_t>(~list.bit);
  const auto at = std::lower_bound(list.items.begin(), list.items.end(), &c, CreatedBefore);
  if (at == list.items.end() || *at != &c) return;
  // The cursor stays on the slot the walk is at: the one that left there is replaced by the next.
  if (list.walking && at - list.items.begin() <= static_cast<std::ptrdiff_t>(list.cursor)) --list.cursor;
  list.items.erase(at);
}

void Runtime::RunStarts() {
  // Starting may enable more components; they start in the same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || c->destroyed_ || !c->live_) continue;
    c->started_ = true;
    c->Start();
  }
  startQueue_.clear();
}

void Runtime::RunFixedSteps() {
  fixedAccumulator_ += clock_.deltaTime;
  int steps = 0;
  while (fixedAccumulator_ + 1e-6f >= Time::kFixedDeltaTime && steps < kMaxFixedSteps) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    ++steps;
    clock_.inFixedStep = true;
    ForEachUsing(fixedUpdaters_, [](Component& c) { c.FixedUpdate(); });
    const double physicsStart = NowMs();
    ForEachSystem([&](System& s) { s.FixedStep(Time::kFixedDeltaTime); });
    physicsMs_ += NowMs() - physicsStart;
    routines_->ResumeFixed();
    clock_.inFixedStep = false;
  }
  if (steps == kMaxFixedSteps) fixedAccumulator_ = std::min(fixedAccumulator_, Time::kFixedDeltaTime);
}

double Runtime::NowMs() const {
  if (timingClock_) return timingClock_();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Runtime::Tick(float frameSeconds) {
  const Scope scope(*this);
  const double frameStart = NowMs();
  physicsMs_ = 0.0;
  clock_.unscaledDeltaTime = frameSeconds;
  clock_.deltaTime = frameSeconds * clock_.timeScale;
  clock_.unscaledTime += frameSeconds;
  clock_.time += clock_.deltaTime;
  ++clock_.frameCount;

  ForEachSystem([&](System& s) { s.BeginFrame(); });
  RunStarts();
  RunFixedSteps();
  RunStarts();  // objects made in the fixed step start before their first Update
  ForEachUsing(updaters_, [](Component& c) { c.Update(); });
  routines_->ResumeFrameWaits(clock_.time, clock_.unscaledTime, clock_.frameCount);
  routines_->RunInvokes(clock_.time);
  ForEachSystem([&](System& s) { s.Animate(clock_.deltaTime); });
  ForEachUsing(lateUpdaters_, [](Component& c) { c.LateUpdate(); });
  const double renderStart = NowMs();
  ForEachSystem([&](System& s) { s.Render(); });
  const double renderMs = NowMs() - renderStart;
  routines_->ResumeEndOfFrame();
  ProcessDestroyQueue();
  scenes_->ProcessPending();
  Compact();
  ForEachSystem([&](System& s) { s.EndFrame(); });
  const double totalMs = NowMs() - frameStart;
  timings_ = FrameTimings{physicsMs_, renderMs, std::max(totalMs - physicsMs_ - renderMs, 0.0)};
}

void Runtime::Prepared() {
  const std::size_t n = components_.size();
  for (HookList* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
    if (list->items.capacity() < n) list->items.reserve(2 * n);
  if (startQueue_.capacity() < n) startQueue_.reserve(2 * n);
  ForEachSystem([](System& s) { s.Prepared(); });
}

void Runtime::ProcessDestroyQueue() {
  // Destroying may queue more destruction (OnDestroy of one object destroying another).
  for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : destroyQueue_) {
      if (!p.token->alive) continue;
      (clock_.time + 1e-5f >= p.time ? due : later).push_back(p);
    }
    destroyQueue_ = std::move(later);
    if (due.empty()) break;
    for (auto& p : due) {
      if (!p.token->alive) continue;
      if (p.isComponent)
        DestroyComponentNow(*static_cast<Component*>(p.target));
      else
        DestroyNow(*static_cast<GameObject*>(p.target));
    }
  }
}

void Runtime::ForgetStart(Component& c) {
  if (!c.startQueued_) return;
  c.startQueued_ = false;
  std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
}

void Runtime::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  ForgetStart(c);
  routines_->StopAll(c);
  routines_->CancelInvoke(c, nullptr);
  if (c.live_) {
    c.live_ = false;
    WentIdle(c);
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  c.destroyed_ = true;
  c.KillLifetime();
  components_[c.index_] = nullptr;
  holes_ = true;
  GameObject& owner = c.gameObject();
  auto& list = owner.components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == &c) {
      // The component may be the one running this frame's hook further up the stack; its memory
      // goes with the object's compaction, not now.
      graveyard_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
}

void Runtime::DestroyNow(GameObject& object) {
  if (!object.IsAlive()) return;
  object.destroyQueued_ = true;
  // Children first leave the hierarchy; disabling runs top-down, destruction bottom-up.
  if (object.activeInHierarchy_) object.Deactivate();
  const std::vector<Transform*> children = object.transform_.children();
  for (Transform* child : children) DestroyNow(child->gameObject());
  for (auto& c : object.components_) {
    ForgetStart(*c);
    routines_->StopAll(*c);
    routines_->CancelInvoke(*c, nullptr);
    if (c->awoken_ && !c->destroyed_) c->OnDestroy();
    c->destroyed_ = true;
    c->KillLifetime();
    components_[c->index_] = nullptr;
  }
  object.transform_.SetParent(nullptr, true);
  object.KillLifetime();
  object.transform_.KillLifetime();
  objects_[object.index_] = nullptr;
  holes_ = true;
}

void Runtime::UnloadScene(Scene& scene) {
  ForEachSystem([&](System& s) { s.OnSceneUnloading(scene); });
  for (GameObject* go : scene.GetRootGameObjects()) DestroyNow(*go);
  scene.loaded_ = false;
}

void Runtime::Compact() {
  // The hook lists let go of what is about to be freed, while it can still be asked.
  if (holes_)
    for (HookList* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
      std::erase_if(list->items, [](const Component* c) { return c->destroyed_; });
  graveyard_.clear();
  if (!holes_) return;
  holes_ = false;
  std::size_t w = 0;
  for (std::size_t r = 0; r < components_.size(); ++r)
    if (components_[r]) {
      components_[r]->index_ = w;
      components_[w++] = components_[r];
    }
  components_.resize(w);
  w = 0;
  for (std::size_t r = 0; r < objects_.size(); ++r) {
    if (objects_[r]) {
      objects_[r]->index_ = w;
      objects_[w] = objects_[r];
      ownedObjects_[w] = std::move(ownedObjects_[r]);
      ++w;
    } else {
      ownedObjects_[r].reset();
    }
  }
  objects_.resize(w);
  ownedObjects_.resize(w);
}

void Application::Quit() { Runtime::Current().Quit(); }
bool Application::isFocused() { return true; }

}  // namespace engine
