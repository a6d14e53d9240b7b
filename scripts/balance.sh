#!/usr/bin/env bash
# The balance table: every level of the build list autoplayed headless with 20 seeds (side by
# side) by the expert bot and by the casual one, each from the save a player of that skill would
# plausibly have on reaching it: the gems the bot earned in the earlier levels, spent on
# fortune-wheel turns while a continue's worth stays in hand (see `balance` and `profile_for` in
# scripts/autoplay), then the balance targets missed. Options go to `scripts/autoplay balance`
# (--seeds, --levels, --skills, --gems-per-level, --out, --plot FILE.png, --check, --jobs, --rumble).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Debian's interpreter first: the plot's matplotlib is its package.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
exec "$python" "$root/scripts/autoplay" balance "$@"
