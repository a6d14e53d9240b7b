/*
 * Blends a clip's keys at a given time and writes the result to a transform, one channel at a
 * time.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Vec3 AnimationClip::SampleKeys(const std::vector<Vec3Key>& keys, float seconds) {
  if (keys.empty()) return Vec3(0.f);
  if (seconds <= keys.front().time) return keys.front().value;
  if (seconds >= keys.back().time) return keys.back().value;
  // The time now lies strictly between the first and the last key, so a later key exists and has
  // one before it. With keys at 1 and 3, a time of 1.5 blends a quarter of the way.
  auto next = std::upper_bound(keys.begin(), keys.end(), seconds, [](float t, const Vec3Key& k) { return t < k.time; });
  const Vec3Key& b = *next;
  const Vec3Key& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0.f) return b.value;
  return a.value + (b.value - a.value) * ((seconds - a.time) / span);
}

void AnimationClip::Sample(const ClipTrack& track, float seconds, Transform& target) {
  // A channel without keys leaves that part of the transform as it stands.
  if (!track.position.empty()) target.SetLocalPosition(SampleKeys(track.position, seconds));
  // Euler angles are interpolated, not quaternions, so a key of 360 degrees spins a full turn.
  if (!track.rotation.empty()) target.SetLocalEulerAngles(SampleKeys(track.rotation, seconds));
  if (!track.scale.empty()) target.SetLocalScale(SampleKeys(track.scale, seconds));
}

}  // namespace engine
