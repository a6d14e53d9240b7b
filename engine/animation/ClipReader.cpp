/*
 * Turns a clip's JSON into an AnimationClip and throws LoadError at the first thing that does not
 * fit. Read collects the tracks and events, sorts the events, and then checks or derives the
 * length. Playback relies on the results: keys and events in time order and a length above 0.
 */
#include "animation/ClipReader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "engine/core/TypeRegistry.h"
#include "engine/data/JsonText.h"
#include "engine/data/SceneLoader.h"

namespace engine::animation {

namespace {
using json = nlohmann::json;

// Uses %g so that a limit reads as "600" and not "600.000000".
std::string Seconds(float s) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(s));
  return text;
}

// Asks whether any registered component type has the method. Which object will play the clip is
// not known here; CheckReceivers tests the actual components when a scene names the controller.
bool AnyComponentHas(const std::string& method) {
  for (const TypeInfo* info : TypeRegistry::Get().All())
    if (!info->isRecord && info->FindMethod(method)) return true;
  return false;
}
}  // namespace

void ClipReader::Fail(const std::string& message) const { throw LoadError(where_ + ": " + message); }

// The range is tested as a double, before the conversion: 1e39 is a finite double but too large
// for a float.
float ClipReader::ReadNumber(const json& j, const std::string& what) const {
  if (!j.is_number() || !std::isfinite(j.get<double>()) || std::abs(j.get<double>()) > FLT_MAX)
    Fail(what + " must be a number a float holds, found " + JsonText::Excerpt(j));
  return j.get<float>();
}

std::shared_ptr<AnimationClip> ClipReader::Read(const json& j, const std::string& name, const std::string& where) {
  const ClipReader reader(where);
  if (!j.is_object()) reader.Fail("a clip is an object {\"length\", \"tracks\", \"events\"}");
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  // Unknown settings are errors, so a misspelt key is reported and not silently ignored.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "length" && it.key() != "tracks" && it.key() != "events")
      reader.Fail("unknown clip setting '" + it.key() + "'");
  if (auto t = j.find("tracks"); t != j.end()) {
    if (!t->is_array()) reader.Fail("\"tracks\" must be a list");
    for (const auto& track : *t) reader.ReadTrack(track, *clip);
  }
  if (auto e = j.find("events"); e != j.end()) {
    if (!e->is_array()) reader.Fail("\"events\" must be a list");
    for (const auto& event : *e) reader.ReadEvent(event, *clip);
  }
  // FireEvents stops at the first event past the frame's end, which needs time order. The stable
  // sort keeps events of equal time in file order, and so they fire in that order.
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  float last = 0.f;
  // Counts every key of all three channels plus the events: two tracks with 50 position and 50
  // rotation keys each and 10 events make 210.
  std::size_t keyCount = clip->events.size();
  for (const auto& track : clip->tracks)
    for (const auto* keys : {&track.position, &track.rotation, &track.scale}) {
      keyCount += keys->size();
      // ReadKeys enforces time order, so the last key is the latest.
      if (!keys->empty()) last = std::max(last, keys->back().time);
    }
  if (keyCount > kMaxKeys)
    reader.Fail("the clip holds " + std::to_string(keyCount) + " keys and events, more than " +
                std::to_string(kMaxKeys));
  if (!clip->events.empty()) last = std::max(last, clip->events.back().time);
  // Without a "length" the clip ends at its latest key or event: keys up to 1.5 and an event at 2
  // give 2 seconds. A length of 0 is refused on both paths because playback divides by it.
  if (auto l = j.find("length"); l != j.end()) {
    clip->length = reader.ReadNumber(*l, "\"length\"");
    if (clip->length <= 0.f) reader.Fail("\"length\" must be above 0 seconds");
    if (last > clip->length) reader.Fail("a key or event lies after the clip's length");
  } else {
    if (last <= 0.f) reader.Fail("the clip needs a \"length\" (its keys and events are all at 0)");
    clip->length = last;
  }
  if (clip->length > kMaxSeconds)
    reader.Fail("the clip lasts " + Seconds(clip->length) + " s, more than " + Seconds(kMaxSeconds));
  return clip;
}

void ClipReader::ReadTrack(const json& j, AnimationClip& clip) const {
  if (!j.is_object()) Fail("a track is an object {\"path\", \"position\", \"rotation\", \"scale\"}");
  ClipTrack track;
  // The JSON object iterates in sorted key order, so "path" is read before "position", "rotation"
  // and "scale", whose error texts use it.
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "path") {
      if (!it->is_string()) Fail("a track's \"path\" must be a string");
      track.path = it->get<std::string>();
      // "." and the empty string both mean the animated object itself.
      if (track.path == ".") track.path.clear();
    } else if (key == "position") {
      track.position = ReadKeys(*it, "track '" + track.path + "' position");
    } else if (key == "rotation") {
      track.rotation = ReadKeys(*it, "track '" + track.path + "' rotation");
    } else if (key == "scale") {
      track.scale = ReadKeys(*it, "track '" + track.path + "' scale");
    } else {
      Fail("unknown track setting '" + key + "'");
    }
  }
  if (!j.contains("path")) Fail("a track needs a \"path\" (\"\" for the animated object)");
  clip.tracks.push_back(std::move(track));
}

std::vector<Vec3Key> ClipReader::ReadKeys(const json& j, const std::string& what) const {
  if (!j.is_array()) Fail(what + ": keys are a list of [seconds, [x, y, z]]");
  std::vector<Vec3Key> keys;
  for (const auto& k : j) {
    if (!k.is_array() || k.size() != 2 || !k[1].is_array() || k[1].size() != 3)
      Fail(what + ": a key is [seconds, [x, y, z]], found " + JsonText::Excerpt(k));
    Vec3Key key;
    key.time = ReadNumber(k[0], what + " key time");
    for (int i = 0; i < 3; ++i) key.value[i] = ReadNumber(k[1][i], what + " key value");
    if (key.time < 0.f) Fail(what + ": key times start at 0");
    // Equal times are allowed and make a jump: with two keys at 1, the value runs up to the first
    // and takes the second from 1 on.
    if (!keys.empty() && key.time < keys.back().time) Fail(what + ": keys must be in time order");
    keys.push_back(key);
  }
  return keys;
}

// Time and method are read first, because the error texts for the other settings name the event.
void ClipReader::ReadEvent(const json& j, AnimationClip& clip) const {
  if (!j.is_object()) Fail("an event is an object {\"time\", \"method\", \"arg\"}");
  ClipEvent event;
  auto method = j.find("method");
  if (method == j.end() || !method->is_string() || method->get<std::string>().empty())
    Fail("an event needs a \"method\" name");
  event.method = method->get<std::string>();
  const std::string what = "event '" + event.method + "'";
  auto time = j.find("time");
  if (time == j.end()) Fail(what + " needs a \"time\"");
  event.time = ReadNumber(*time, what + " time");
  if (event.time < 0.f) Fail(what + ": its time is seconds from 0");
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "time" || it.key() == "method") continue;
    if (it.key() != "arg") Fail(what + ": unknown event setting '" + it.key() + "'");
    const json& a = *it;
    if (a.is_boolean())
      event.arg = a.get<bool>();
    else if (a.is_number_integer())
      event.arg = a.get<int>();
    else if (a.is_number())
      event.arg = ReadNumber(a, what + " arg");
    else if (a.is_string())
      event.arg = a.get<std::string>();
    else if (!a.is_null())
      Fail(what + ": the argument is a number, boolean, string or null");
  }
  if (!AnyComponentHas(event.method))
    Fail(what + " at " + std::to_string(event.time) + " s: no component type has that method");
  clip.events.push_back(std::move(event));
}

}  // namespace engine::animation
