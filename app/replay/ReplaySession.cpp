/*
 * Builds a Replay from a running game, or drives a game from one and checks it. The recorder
 * appends one ReplayFrame per AfterFrame call. The player keeps its place in `frame_`: BeforeFrame
 * reads it and only a matching AfterFrame moves it on, so the two must be called in turn around
 * each tick. Both sides hash with HashState, and the player ends the run through Runtime::Quit.
 */
#include "ReplaySession.h"

#include <cinttypes>
#include <cstdio>

#include "StateHash.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace rumble::replay {

namespace {
std::string Hex(std::uint64_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "%016" PRIx64, v);
  return text;
}

// Focus changes reach the game by their own way and are not replayed; the rest are the player's.
bool Replayable(const engine::InputEvent& e) {
  using Kind = engine::InputEvent::Kind;
  return e.kind == Kind::PointerDown || e.kind == Kind::PointerMove || e.kind == Kind::PointerUp ||
         e.kind == Kind::KeyDown || e.kind == Kind::KeyUp;
}
}  // namespace

void ReplayRecorder::AfterFrame() {
  // The screen size is taken once, at the first frame, and replaces whatever size the header came
  // with.
  if (replay_.frames.empty()) {
    replay_.screenWidth = engine::Screen::width();
    replay_.screenHeight = engine::Screen::height();
  }
  ReplayFrame& frame = replay_.frames.emplace_back();
  for (const engine::InputEvent& e : engine::Input::frameEvents())
    if (Replayable(e)) frame.events.push_back(e);
  frame.hash = HashState(runtime_);
}

void ReplayPlayer::BeforeFrame() {
  if (frame_ >= static_cast<int>(replay_.frames.size())) return;
  for (const engine::InputEvent& e : replay_.frames[frame_].events) engine::Input::Push(e);
}

void ReplayPlayer::AfterFrame() {
  // Once a mismatch is noted later calls do nothing, so the message keeps naming the first frame
  // that differed.
  if (frame_ >= static_cast<int>(replay_.frames.size()) || !mismatch_.empty()) return;
  const std::uint64_t now = HashState(runtime_);
  const std::uint64_t recorded = replay_.frames[frame_].hash;
  if (now != recorded) {
    mismatch_ = "replay " + file_ + ": frame " + std::to_string(frame_) + " differs from the recording (state hash " +
                Hex(now) + ", recorded " + Hex(recorded) + ")";
    runtime_.Quit();
    return;
  }
  // After the increment `frame_` is the count of matched frames: with 3 recorded, it reaches 3
  // after frame 2 and the run ends.
  if (++frame_ == static_cast<int>(replay_.frames.size())) runtime_.Quit();
}

std::string ReplayPlayer::Verdict() const {
  // Tested first, because a mismatch also leaves `frame_` short of the recorded count.
  if (!mismatch_.empty()) return mismatch_;
  if (frame_ < static_cast<int>(replay_.frames.size()))
    return "replay " + file_ + ": the run stopped after frame " + std::to_string(frame_) + " of " +
           std::to_string(replay_.frames.size()) + " recorded";
  return "replay " + file_ + ": all " + std::to_string(frame_) + " frames match the recording";
}

}  // namespace rumble::replay
