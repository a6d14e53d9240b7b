#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with. As root it installs what is
# missing; otherwise it prints the exact command and stops.
#   --web  also what the web build and its browser test need (emscripten, Chromium, the tools
#          that turn Debian's source packages of SQLite and Bullet into sources), and the
#          source entries of apt that `apt-get source` reads.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git python3
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri
  libbullet-dev libglm-dev libopenal-dev
  nlohmann-json3-dev libsqlite3-dev libstb-dev fonts-dejavu-core libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format xvfb xauth
  python3-matplotlib
)
WEB_PACKAGES=(emscripten nodejs node-ws chromium dpkg-dev tcl python3 gzip)

web=0
for arg in "$@"; do
  case "$arg" in
    --web) web=1 ;;
    *) echo "deps.sh: unknown option $arg (only --web)" >&2; exit 2 ;;
  esac
done
[ "$web" -eq 1 ] && PACKAGES+=("${WEB_PACKAGES[@]}")

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# `apt-get source` needs deb-src entries: the same archives, suites and keys as the deb ones.
source_list=/etc/apt/sources.list.d/rumble-deb-src.sources
need_sources=0
if [ "$web" -eq 1 ] && ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  need_sources=1
fi

if [ ${#missing[@]} -eq 0 ] && [ "$need_sources" -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages or apt source entries. Run as root:"
  [ ${#missing[@]} -gt 0 ] && echo "  sudo apt-get install -y ${missing[*]}"
  [ "$need_sources" -eq 1 ] && echo "  and add deb-src entries beside the deb ones under /etc/apt/sources.list.d/"
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if [ "$need_sources" -eq 1 ]; then
  echo "Adding deb-src entries: $source_list"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$source_list" ] && sed 's/^Types: deb$/Types: deb-src/' "$f" && echo
  done > "$source_list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list > /etc/apt/sources.list.d/rumble-deb-src.list
  fi
fi
apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get install -y -qq "${missing[@]}"
fi
