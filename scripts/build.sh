#!/usr/bin/env bash
# Configures and builds into build/ (or $RUMBLE_BUILD_DIR) with $RUMBLE_JOBS jobs (default: one
# per core); the arguments go to cmake's configure step. $RUMBLE_BUILD_TARGET builds one target
# (and what it needs) instead of everything.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${RUMBLE_BUILD_DIR:-$root/build}"
jobs="${RUMBLE_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${RUMBLE_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" -j "$jobs" ${RUMBLE_BUILD_TARGET:+--target "$RUMBLE_BUILD_TARGET"}
