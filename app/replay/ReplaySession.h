#pragma once
// ReplayRecorder and ReplayPlayer: a run written to a replay file, and a replay file played back.
// The recorder keeps, after every frame, the input events the frame began with and the state hash
// it ended with. The player feeds each frame's recorded events before the frame, as the window
// would, and after it compares the state hash with the recorded one; at the first frame that
// differs it stops the run and says which frame that was.
#include <cstdint>
#include <optional>
#include <string>

#include "ReplayFile.h"

namespace engine {
class Runtime;
}

namespace rumble::replay {

class ReplayRecorder {
 public:
  ReplayRecorder(engine::Runtime& runtime, Replay header) : runtime_(runtime), replay_(std::move(header)) {}
  void AfterFrame();
  const Replay& replay() const { return replay_; }

 private:
  engine::Runtime& runtime_;
  Replay replay_;
};

class ReplayPlayer {
 public:
  ReplayPlayer(engine::Runtime& runtime, Replay replay, std::string file)
      : runtime_(runtime), replay_(std::move(replay)), file_(std::move(file)) {}
  void BeforeFrame();
  void AfterFrame();
  // Empty while every frame so far matched; else one line naming the first frame that differs.
  const std::string& mismatch() const { return mismatch_; }
  // The verdict, one line: how many frames matched, or where the run parted from the recording.
  std::string Verdict() const;

 private:
  engine::Runtime& runtime_;
  Replay replay_;
  std::string file_;
  int frame_ = 0;
  std::string mismatch_;
};

}  // namespace rumble::replay
