#pragma once
// The scheduler behind Routine: one task per started routine (with the routines it awaits), kept
// on the wait list of what it waits for, resumed at the places of the frame that Runtime.h lists.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, FixedUpdate, Until, While };

struct RoutineTask {
  std::uint64_t id = 0;
  Component* owner = nullptr;
  Routine::Handle root;
  coro::coroutine_handle<> resumePoint;
  coro::coroutine_handle<> continuation;  // a caller whose awaited routine just ended, to resume next
  WaitKind wait = WaitKind::None;
  float until = 0.f;
  int frame = 0;
  std::function<bool()> predicate;
  bool running = false;
  bool cancelled = false;
  bool finished = false;
  std::size_t ownerSlot = 0;
};

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();

  static RoutineScheduler& Current();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineTask& task);
  void StopAll(Component& owner);
  void Stop(Component& owner, RoutineHandle handle);

  // Called by the awaitables while their routine suspends.
  void Park(coro::coroutine_handle<> at, WaitKind kind, float seconds = 0.f, std::function<bool()> predicate = {});
  void OnRootFinished();
  // An awaited routine ended: its caller goes on next. TakeContinuation answers whether
  // `awaiting` was the caller handed on (and takes it), for a routine that ended without waiting.
  void ContinueWith(coro::coroutine_handle<> awaiting);
  bool TakeContinuation(coro::coroutine_handle<> awaiting);

  // Frame places.
  void ResumeFrameWaits(float time, float unscaledTime, int frame);
  void ResumeEndOfFrame();
  void ResumeFixed();

  std::size_t taskCount() const { return live_; }

  // Delayed calls by method name.
  void Invoke(Component& target, const std::string& method, float atTime);
  void CancelInvoke(const Component& target, const std::string* method);
  bool IsInvoking(const Component& target, const std::string& method) const;
  void RunInvokes(float time);

 private:
  RoutineTask* Allocate();
  void Release(RoutineTask& task);
  void Resume(RoutineTask& task);
  void Detach(RoutineTask& task);
  struct Entry {
    RoutineTask* task;
    std::uint64_t id;  // a released slot may hold a newer task: the id tells them apart
  };
  template <class Ready>
  void ResumeList(std::vector<Entry>& list, const Ready& ready);

  std::deque<RoutineTask> pool_;
  std::vector<RoutineTask*> free_;
  std::vector<Entry> frameWaits_;  // seconds, realtime, next frame, until, while
  std::vector<Entry> endOfFrame_;
  std::vector<Entry> fixed_;
  std::vector<Entry> scratch_;
  std::vector<RoutineTask*> runningStack_;
  std::uint64_t nextId_ = 1;
  std::size_t live_ = 0;

  struct DelayedCall {
    Ref<Component> target;
    std::string method;
    float time;
    bool cancelled;
  };
  static constexpr std::size_t kInvokeRoom = 128;
  std::vector<DelayedCall> invokes_;
  std::vector<DelayedCall> dueInvokes_;
};

}  // namespace engine
