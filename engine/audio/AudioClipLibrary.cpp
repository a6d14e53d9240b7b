/*
 * Finds audio clips by name, building each from its JSON recipe on first use and sharing it
 * through a cache kept per runtime. Get may hand out a clip whose samples are not rendered yet;
 * PrepareNext works such clips off a step at a time, and PrepareWaiting finishes them all.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

#include "engine/audio/Synth.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/core/RuntimeState.h"

namespace engine {

namespace {
// The clips a runtime has made, by content folder and name.
struct ClipCache {
  std::unordered_map<std::string, AudioClipRef> clips;
  bool waiting = false;  // a clip was read since the last PrepareWaiting
};
std::unordered_map<std::string, AudioClipRef>& Cache() { return RuntimeState<ClipCache>().clips; }

// Names come from scene data: they may only name a file inside the audio folder.
bool ValidName(const std::string& name) {
  // Dots and slashes are refused, so a name like "../x" can't leave the folder.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}
}  // namespace

AudioClipRef AudioClipLibrary::Get(const std::string& name, std::string* error) {
  return Get(Runtime::Current().contentDir(), name, error);
}

AudioClipRef AudioClipLibrary::Get(const std::string& contentDir, const std::string& name, std::string* error) {
  // A valid name has no newline, so the last newline in a stored key always separates folder from
  // name.
  const std::string key = contentDir + '\n' + name;
  if (auto it = Cache().find(key); it != Cache().end()) return it->second;
  auto fail = [&](const std::string& why) -> AudioClipRef {
    if (error) *error = why;
    return nullptr;
  };
  if (!ValidName(name)) return fail("'" + name + "' is not an audio clip name (letters, digits, '_' and '-')");
  const std::filesystem::path file = std::filesystem::path(contentDir) / "audio" / (name + ".json");
  // The error_code overload reports a file system error as a missing file instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    return fail("unknown audio clip '" + name + "' (no recipe audio/" + name + ".json)");
  try {
    AudioClipRef clip = Synth::Build(SynthRecipe::Load(file.string(), name));
    // Failures are not cached, so a name that failed is tried again on the next call.
    Cache().emplace(key, clip);
    RuntimeState<ClipCache>().waiting = true;
    return clip;
  } catch (const std::exception& e) {
    return fail(std::string("audio clip '") + name + "': " + e.what());
  }
}

std::vector<std::string> AudioClipLibrary::Names(const std::string& contentDir) {
  std::vector<std::string> names;
  std::error_code ec;
  // A missing folder sets ec and yields no entries, so the result is an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(contentDir) / "audio", ec))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Advances the first unready clip it meets by one step. True means work was done, perhaps the last
// of it; false means nothing was left to do.
bool AudioClipLibrary::PrepareNext() {
  for (const auto& [key, clip] : Cache())
    if (!clip->ready()) {
      clip->PrepareStep();
      return true;
    }
  return false;
}

void AudioClipLibrary::PrepareWaiting() {
  ClipCache& cache = RuntimeState<ClipCache>();
  if (!cache.waiting) return;
  // The flag spares a walk over the whole cache in frames that loaded nothing.
  cache.waiting = false;
  for (const auto& [key, clip] : cache.clips) clip->Prepare();
}

void AudioClipLibrary::ClearCache() { Cache().clear(); }

}  // namespace engine
