#!/usr/bin/env bash
# Builds the web bundle: a static site (index.html, rumble.js, rumble.wasm, rumble.data, the
# manifest, the service worker and the icons) in build/site, ready for any static host.
#   --serve [PORT]  then serves it on 127.0.0.1 (port 8080 by default) until stopped
# It installs what is missing (scripts/deps.sh --web), unpacks SQLite and Bullet from Debian's
# source packages into build/wasm-deps once, and builds with emscripten in build/wasm.
# RUMBLE_WEB_JOBS sets the compile jobs (6: the machine is often shared).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${RUMBLE_BUILD_DIR:-$root/build}"
deps="$build/wasm-deps"
tree="$build/wasm"
site="$build/site"
jobs="${RUMBLE_WEB_JOBS:-6}"

serve=0
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1; if [ $# -gt 1 ] && [[ "$2" =~ ^[0-9]+$ ]]; then port="$2"; shift; fi ;;
    *) echo "web-build.sh: unknown option $1 (only --serve [PORT])" >&2; exit 2 ;;
  esac
  shift
done

"$root/scripts/deps.sh" --web
# Debian's emscripten finds its JavaScript helpers (acorn and friends) only here.
export NODE_PATH=/usr/share/nodejs

# Unpacks a Debian source package into a scratch folder under $deps and prints the source
# tree's path; `apt-get source` needs no root.
unpack() {
  local package="$1" scratch="$deps/src-$1"
  rm -rf "$scratch" && mkdir -p "$scratch"
  echo "Fetching the Debian source of $package" >&2
  if ! (cd "$scratch" && apt-get source -qq "$package" >"$scratch/apt.log" 2>&1); then
    cat "$scratch/apt.log" >&2
    echo "web-build.sh: apt-get source $package failed" >&2
    exit 1
  fi
  find "$scratch" -mindepth 1 -maxdepth 1 -type d -name "$package-*" -print -quit
}

mkdir -p "$deps"
if [ ! -f "$deps/sqlite/sqlite3.c" ]; then
  src="$(unpack sqlite3 sqlite)"
  echo "Making the SQLite amalgamation"
  mkdir -p "$src/amalgamation"
  (cd "$src/amalgamation" && ../configure --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
  mkdir -p "$deps/sqlite"
  cp "$src/amalgamation/sqlite3.c" "$src/amalgamation/sqlite3.h" "$deps/sqlite/"
  rm -rf "$deps/src-sqlite3"
fi
if [ ! -f "$deps/bullet/src/btBulletDynamicsAll.cpp" ]; then
  src="$(unpack bullet bullet)"
  rm -rf "$deps/bullet" && mv "$src" "$deps/bullet"
  rm -rf "$deps/src-bullet"
fi

if [ ! -f "$tree/CMakeCache.txt" ]; then
  emcmake cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DRUMBLE_WEB_SOURCES="$deps" \
    -DRUMBLE_WEB_SITE="$site" >/dev/null
fi
cmake --build "$tree" -j "$jobs"
echo "Web bundle: $site"

if [ "$serve" -eq 1 ]; then
  echo "Serving it at http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
fi
