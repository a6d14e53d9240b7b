#pragma once
// StateHash: the state of a running game written out as text and hashed, after a frame. Two runs
// of one seed and one input agree frame by frame exactly when their hashes do; the determinism
// test and the replays both use it.
#include <cstdint>
#include <string>

namespace engine {
class Runtime;
}

namespace rumble::replay {

// FNV-1a, 64 bits: stable across processes and builds, unlike std::hash.
std::uint64_t Fnv1a(const std::string& text);
// Every live object in creation order: name, active flag, world position to 1e-4, the health of
// its character status, where its particles are, where it stands on the screen and what it reads
// (interface elements); then the combo, the game manager, and what the runtime's modules hold
// (language, saved progress, input, screen). Read inside the run's runtime, whichever is current.
std::string DescribeState(engine::Runtime& rt);
std::uint64_t HashState(engine::Runtime& rt);

}  // namespace rumble::replay
