/*
 * Runs coroutines for components, frame by frame, and delayed calls by method name. Start runs a
 * routine to its first wait; Park then notes where and why it waits and puts it in one of three
 * lists, and the Resume functions for frames, fixed updates and frame ends carry it on when ready.
 * The top of runningStack_ is the task now running, which is how a wait or an ending routine finds
 * its task. Task objects are reused, so list entries and handles are matched by task id.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "RoutineFramePool.h"
#include "RoutineScheduler.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void* Routine::promise_type::operator new(std::size_t bytes) { return RoutineFramePool::Allocate(bytes); }
void Routine::promise_type::operator delete(void* frame, std::size_t bytes) noexcept {
  RoutineFramePool::Free(frame, bytes);
}

namespace {
// Slack for rounding, so that a wait due now is not put off by a frame.
constexpr float kTimeEpsilon = 1e-4f;
}

// ---- Routine --------------------------------------------------------------------------------

void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  // Only notes what comes next; the scheduler or Routine::await_suspend acts on it after this
  // frame has suspended.
  if (h.promise().continuation)
    RoutineScheduler::Current().ContinueWith(h.promise().continuation);
  else
    RoutineScheduler::Current().OnRootFinished();
}

// The exception ends here. The routine then counts as finished, so one that awaits it goes on as
// after a normal end.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Exception(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    Log::Exception("routine stopped by an unknown exception");
  }
}

bool Routine::await_suspend(coro::coroutine_handle<> awaiting) noexcept {
  // The inner routine runs here until it waits or ends. If it ended, the final awaiter left
  // awaiting as the continuation, TakeContinuation removes it and the result false lets the outer
  // routine go on at once; otherwise true leaves it suspended.
  handle_.promise().continuation = awaiting;
  handle_.resume();
  // Ended without waiting: the awaiting routine goes on here rather than through the scheduler.
  return !RoutineScheduler::Current().TakeContinuation(awaiting);
}

void WaitForSeconds::await_suspend(coro::coroutine_handle<> h) const {
  RoutineScheduler::Current().Park(h, WaitKind::Seconds, seconds);
}
void WaitForSecondsRealtime::await_suspend(coro::coroutine_handle<> h) const {
  RoutineScheduler::Current().Park(h, WaitKind::Realtime, seconds);
}
void NextFrame::await_suspend(coro::coroutine_handle<> h) const {
  RoutineScheduler::Current().Park(h, WaitKind::NextFrame);
}
void WaitForEndOfFrame::await_suspend(coro::coroutine_handle<> h) const {
  RoutineScheduler::Current().Park(h, WaitKind::EndOfFrame);
}
void WaitForFixedUpdate::await_suspend(coro::coroutine_handle<> h) const {
  RoutineScheduler::Current().Park(h, WaitKind::FixedUpdate);
}
void WaitUntil::await_suspend(coro::coroutine_handle<> h) const {
  RoutineScheduler::Current().Park(h, WaitKind::Until, 0.f, predicate);
}
void WaitWhile::await_suspend(coro::coroutine_handle<> h) const {
  RoutineScheduler::Current().Park(h, WaitKind::While, 0.f, predicate);
}

// ---- Scheduler ------------------------------------------------------------------------------

RoutineScheduler::RoutineScheduler() {
  // Room for a crowd's pending delayed calls (each attack ends through one): asking for one in
  // play then never grows the lists.
  invokes_.reserve(kInvokeRoom);
  dueInvokes_.reserve(kInvokeRoom);
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& task : pool_)
    if (task.id != 0 && task.root) task.root.destroy();
}

RoutineScheduler& RoutineScheduler::Current() { return Runtime::Current().routines(); }

// Each use gets a fresh id, and 0 marks a free task. Tasks are held by pointer, so pool_ must not
// move its elements when it grows.
RoutineTask* RoutineScheduler::Allocate() {
  RoutineTask* t;
  if (!free_.empty()) {
    t = free_.back();
    free_.pop_back();
    *t = RoutineTask{};
  } else {
    t = &pool_.emplace_back();
  }
  t->id = nextId_++;
  ++live_;
  return t;
}

void RoutineScheduler::Release(RoutineTask& task) {
  task.id = 0;
  task.owner = nullptr;
  task.root = {};
  task.resumePoint = {};
  task.continuation = {};
  task.predicate = nullptr;
  free_.push_back(&task);
  --live_;
}

void RoutineScheduler::Detach(RoutineTask& task) {
  if (!task.owner) return;
  // Removes in constant time by moving the last entry into the gap: from A, B, C, taking out A
  // leaves C, B, and C's ownerSlot becomes 0.
  auto& list = task.owner->routines_;
  if (task.ownerSlot < list.size() && list[task.ownerSlot] == &task) {
    list[task.ownerSlot] = list.back();
    list[task.ownerSlot]->ownerSlot = task.ownerSlot;
    list.pop_back();
  }
  task.owner = nullptr;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Warning("routine not started: object '" + owner.gameObject().name() + "' is inactive");
    return {};
  }
  RoutineTask* task = Allocate();
  task->owner = &owner;
  task->root = routine.release();
  task->root.promise().task = task;
  task->resumePoint = task->root;
  task->ownerSlot = owner.routines_.size();
  owner.routines_.push_back(task);
  // Taken before Resume, which releases the task if the routine ends without waiting.
  const RoutineHandle handle{task->id};
  Resume(*task);
  return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  task.running = true;
  task.wait = WaitKind::None;
  runningStack_.push_back(&task);
  task.resumePoint.resume();
  // A routine that ended after a wait leaves the one that awaited it to go on.
  while (task.continuation) std::exchange(task.continuation, {}).resume();
  runningStack_.pop_back();
  task.running = false;
  // The frame may be destroyed only now that no code of the routine is running. A task cancelled
  // while running is freed here too, although it may just have parked; the entry it left is
  // dropped by its id.
  if (task.finished || task.cancelled) {
    Detach(task);
    if (task.root) task.root.destroy();
    task.root = {};
    Release(task);
  }
}

void RoutineScheduler::OnRootFinished() {
  if (!runningStack_.empty()) runningStack_.back()->finished = true;
}

void RoutineScheduler::ContinueWith(coro::coroutine_handle<> awaiting) {
  if (!runningStack_.empty()) runningStack_.back()->continuation = awaiting;
}

bool RoutineScheduler::TakeContinuation(coro::coroutine_handle<> awaiting) {
  if (runningStack_.empty() || runningStack_.back()->continuation != awaiting) return false;
  runningStack_.back()->continuation = {};
  return true;
}

void RoutineScheduler::Park(coro::coroutine_handle<> at, WaitKind kind, float seconds,
                            std::function<bool()> predicate) {
  // A routine waits only while the scheduler is running it, so runningStack_ must not be empty
  // here. With nested routines, at is the innermost one, and that is where the task resumes.
  RoutineTask& task = *runningStack_.back();
  task.resumePoint = at;
  task.wait = kind;
  task.predicate = std::move(predicate);
  const Clock& clock = Runtime::Current().clock();
  task.frame = clock.frameCount;
  if (kind == WaitKind::Seconds) task.until = clock.time + seconds;
  if (kind == WaitKind::Realtime) task.until = clock.unscaledTime + seconds;
  const Entry entry{&task, task.id};
  if (kind == WaitKind::EndOfFrame)
    endOfFrame_.push_back(entry);
  else if (kind == WaitKind::FixedUpdate)
    fixed_.push_back(entry);
  else
    frameWaits_.push_back(entry);
}

void RoutineScheduler::Stop(RoutineTask& task) {
  if (task.id == 0) return;
  // A running routine cannot have its frame destroyed under it; it is marked, and Resume frees it
  // when it next waits or ends.
  if (task.running) {
    task.cancelled = true;
    return;
  }
  Detach(task);
  if (task.root) task.root.destroy();
  task.root = {};
  Release(task);
}

void RoutineScheduler::StopAll(Component& owner) {
  while (!owner.routines_.empty()) {
    RoutineTask* task = owner.routines_.back();
    if (task->running) {
      // The routine that asked stops at its next wait; take it off the owner now.
      task->cancelled = true;
      Detach(*task);
      continue;
    }
    Stop(*task);
  }
}

void RoutineScheduler::Stop(Component& owner, RoutineHandle handle) {
  for (RoutineTask* task : owner.routines_)
    if (task->id == handle.id) {
      Stop(*task);
      // Stop changed the list being walked, so the loop must not go on.
      return;
    }
}

template <class Ready>
void RoutineScheduler::ResumeList(std::vector<Entry>& list, const Ready& ready) {
  scratch_.clear();
  // Routines resumed below may park again, and that goes into list while scratch_ is walked.
  // scratch_ serves all three lists, so one pass must not start inside another.
  scratch_.swap(list);
  for (const Entry& e : scratch_) {
    RoutineTask& task = *e.task;
    // An entry whose task was stopped or reused no longer matches: an entry with id 7 is dropped
    // when the task now has id 0 or 9.
    if (task.id != e.id || task.running || task.cancelled) continue;
    if (ready(task))
      Resume(task);
    else
      list.push_back(e);
  }
  scratch_.clear();
}

void RoutineScheduler::ResumeFrameWaits(float time, float unscaledTime, int frame) {
  ResumeList(frameWaits_, [&](RoutineTask& t) {
    // Nothing parked in this frame resumes in it, so even a wait of 0 seconds lasts until the next
    // frame.
    if (t.frame >= frame) return false;
    switch (t.wait) {
      case WaitKind::Seconds:
        return time + kTimeEpsilon >= t.until;
      case WaitKind::Realtime:
        return unscaledTime + kTimeEpsilon >= t.until;
      case WaitKind::NextFrame:
        return true;
      case WaitKind::Until:
        return t.predicate && t.predicate();
      case WaitKind::While:
        return !t.predicate || !t.predicate();
      default:
        return false;
    }
  });
}

void RoutineScheduler::ResumeEndOfFrame() {
  ResumeList(endOfFrame_, [](RoutineTask& t) { return t.wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::ResumeFixed() {
  ResumeList(fixed_, [](RoutineTask& t) { return t.wait == WaitKind::FixedUpdate; });
}

// ---- Delayed calls --------------------------------------------------------------------------

void RoutineScheduler::Invoke(Component& target, const std::string& method, float atTime) {
  invokes_.push_back(DelayedCall{Ref<Component>(&target), method, atTime, false});
}

void RoutineScheduler::CancelInvoke(const Component& target, const std::string* method) {
  // A null method matches all calls on the target. Calls already due are only marked, as
  // RunInvokes may be walking that list.
  auto match = [&](const DelayedCall& c) { return c.target.get() == &target && (!method || c.method == *method); };
  std::erase_if(invokes_, match);
  for (auto& c : dueInvokes_)
    if (match(c)) c.cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Component& target, const std::string& method) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const DelayedCall& c) { return c.target.get() == &target && c.method == method; });
}

void RoutineScheduler::RunInvokes(float time) {
  if (invokes_.empty()) return;
  dueInvokes_.clear();
  // Due calls are taken out before any runs, so one asked for during this pass waits for a later
  // one, even with a delay of 0.
  for (auto it = invokes_.begin(); it != invokes_.end();) {
    if (time + kTimeEpsilon >= it->time) {
      dueInvokes_.push_back(std::move(*it));
      it = invokes_.erase(it);
    } else {
      ++it;
    }
  }
  // Earliest first, equal times in the order they were asked for. Sorted in place: the few calls
  // due in a frame need no merge buffer, which stable_sort would take from the heap.
  for (std::size_t i = 1; i < dueInvokes_.size(); ++i)
    for (std::size_t j = i; j > 0 && dueInvokes_[j].time < dueInvokes_[j - 1].time; --j)
      std::swap(dueInvokes_[j], dueInvokes_[j - 1]);
  for (std::size_t i = 0; i < dueInvokes_.size(); ++i) {
    // Calls may ask for or cancel delayed calls, never add to this list: the entry stays put.
    const DelayedCall& call = dueInvokes_[i];
    if (call.cancelled) continue;
    if (Component* c = call.target.get()) TypeRegistry::Get().Call(*c, call.method);
  }
  dueInvokes_.clear();
}

}  // namespace engine
