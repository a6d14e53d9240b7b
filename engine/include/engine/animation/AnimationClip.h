#pragma once
// AnimationClip: keys of the local pose (position, Euler rotation, scale) of parts below an
// animated object, interpolated linearly, and events that call methods by name at clip times.
//
//   {"length": 0.6,                                              (seconds; default: the last key or event)
//    "tracks": [{"path": "Model/ArmL",                           ("" or "." is the animated object)
//                "position": [[0, [0, 1, 0]], [0.3, [0, 1, 0.5]]],  ([seconds, value])
//                "rotation": [[0, [0, 0, 0]], [0.3, [90, 0, 0]]],   (Euler degrees)
//                "scale":    [[0, [1, 1, 1]]]}],
//    "events": [{"time": 0.25, "method": "ActivateTrigger", "arg": 0}]}
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace engine {

class Transform;

struct Vec3Key {
  float time = 0.f;  // seconds
  Vec3 value{0.f};
};

struct ClipTrack {
  std::string path;                                // below the animated object, "" for the object itself
  std::vector<Vec3Key> position, rotation, scale;  // empty: that part of the pose is left alone
};

struct ClipEvent {
  float time = 0.f;  // seconds into the clip
  std::string method;
  Value arg;  // none, int, float, bool or string
};

class AnimationClip {
 public:
  std::string name;
  float length = 1.f;  // seconds, > 0
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;  // in time order

  // Writes the keyed parts of one track's pose at `seconds` (clamped to the keys).
  static void Sample(const ClipTrack& track, float seconds, Transform& target);
  static Vec3 SampleKeys(const std::vector<Vec3Key>& keys, float seconds);
};

}  // namespace engine
