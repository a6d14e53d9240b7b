#!/usr/bin/env bash
# The web build's budgets, measured on this machine:
# - the download of a first visit, compressed as a static host would (gzip -9), file by file;
# - the Arena's frame time under node against the desktop build, both -O3 (Release), timed over
#   the same frames by arena_speed, alternating runs, best of each;
# - the time from opening the page to its first frame in headless Chromium (a first visit), and
#   the bytes that visit cost a local server that counts them, against the compressed bundle;
# - where Lighthouse is at hand (RUMBLE_LIGHTHOUSE names its command, see bench/web_lighthouse.js),
#   its mobile audit: the four scores and the total blocking time, median of RUMBLE_BUDGET_AUDITS.
# RUMBLE_BUDGET_RUNS, RUMBLE_BUDGET_FRAMES and RUMBLE_BUDGET_LOADS set how often each is measured.
# It builds what it needs: the web bundle (scripts/web-build.sh), arena_speed for node, and the
# desktop's arena_speed in build/native-release.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${RUMBLE_BUILD_DIR:-$root/build}"
runs="${RUMBLE_BUDGET_RUNS:-3}"
frames="${RUMBLE_BUDGET_FRAMES:-20000}"
loads="${RUMBLE_BUDGET_LOADS:-5}"
audits="${RUMBLE_BUDGET_AUDITS:-3}"
jobs="${RUMBLE_WEB_JOBS:-6}"

"$root/scripts/web-build.sh" >/dev/null
export NODE_PATH=/usr/share/nodejs
cmake --build "$build/wasm" -j "$jobs" --target arena_speed_node >/dev/null
cmake -S "$root" -B "$build/native-release" -DCMAKE_BUILD_TYPE=Release -DRUMBLE_TESTS=OFF -DRUMBLE_BENCH=ON >/dev/null
cmake --build "$build/native-release" -j "$jobs" --target arena_speed >/dev/null

echo "== Download of a first visit (gzip -9)"
total=0
for file in "$build/site"/*; do
  size=$(gzip -9c "$file" | wc -c)
  total=$((total + size))
  printf "  %-22s %9d bytes  %9d compressed\n" "$(basename "$file")" "$(stat -c %s "$file")" "$size"
done
printf "  %-22s %9s        %9d compressed (%.2f MB)\n" "all" "" "$total" "$(echo "$total / 1000000" | bc -l)"

echo "== Arena frame time, $frames frames after the tap, best of $runs"
us() { sed -n 's/.*: \([0-9.]*\) us a frame.*/\1/p'; }
natives=() nodes=()
for _ in $(seq "$runs"); do
  natives+=("$("$build/native-release/bench/arena_speed" "$frames" "$root/content" | us)")
  nodes+=("$(node --no-experimental-fetch "$build/wasm/app/arena_speed_node.js" "$frames" "$root/content" | us)")
  echo "  desktop ${natives[-1]} us, node ${nodes[-1]} us"
done
best_native=$(printf '%s\n' "${natives[@]}" | sort -g | head -n 1)
best_node=$(printf '%s\n' "${nodes[@]}" | sort -g | head -n 1)
awk -v n="$best_native" -v w="$best_node" \
  'BEGIN { printf "  best: desktop %.1f us, node %.1f us: node runs at %.2f of the desktop'"'"'s speed (0.8 wanted over 100,000 frames)\n", n, w, n / w }'

echo "== First frame in headless Chromium"
flag=""
if node --experimental-websocket -e 0 >/dev/null 2>&1; then flag=--experimental-websocket; fi
node $flag "$root/bench/web_first_frame.js" "$build/site" "$loads" | sed 's/^/  /'

echo "== Lighthouse, mobile (simulated slow 4G, 4x slower CPU)"
lighthouse="${RUMBLE_LIGHTHOUSE:-$(command -v lighthouse || true)}"
if [ -n "$lighthouse" ]; then
  RUMBLE_LIGHTHOUSE="$lighthouse" node "$root/bench/web_lighthouse.js" "$build/site" "$audits" | sed 's/^/  /'
else
  echo "  skipped: no lighthouse (npm i -E lighthouse@12.2.3 in a folder of your own, then RUMBLE_LIGHTHOUSE=that folder's node_modules/.bin/lighthouse)"
fi
