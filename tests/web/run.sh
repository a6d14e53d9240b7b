#!/usr/bin/env bash
# The browser test (ctest: WebBundleInChromium): brings the web bundle in BUILD_DIR/site up to date
# (scripts/web-build.sh, which installs what is missing), then drives it in headless Chromium
# (web_bundle_test.js). Screenshots and the build's log go to BUILD_DIR/web-test.
#   tests/web/run.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:?usage: tests/web/run.sh BUILD_DIR}" && pwd)"
out="$build/web-test"
mkdir -p "$out"
if ! RUMBLE_BUILD_DIR="$build" "$root/scripts/web-build.sh" >"$out/build.log" 2>&1; then
  tail -n 40 "$out/build.log"
  echo "FAIL the web bundle did not build (whole log: $out/build.log)"
  exit 1
fi
if ! command -v node >/dev/null; then
  echo "FAIL node is not installed: run scripts/deps.sh --web"
  exit 1
fi
# Node 20 speaks WebSocket behind a flag; older ones use Debian's node-ws from NODE_PATH.
flag=""
if node --experimental-websocket -e 0 >/dev/null 2>&1; then flag=--experimental-websocket; fi
export NODE_PATH=/usr/share/nodejs
exec node $flag "$root/tests/web/web_bundle_test.js" "$build/site" "$out"
