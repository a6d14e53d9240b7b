#!/usr/bin/env bash
# The balance table: every level of the build list autoplayed headless with 20 seeds (side by
# side), each from the save a player would plausibly have on reaching it: the gems the bot earned
# in the earlier levels, spent on fortune-wheel turns while a continue's worth stays in hand (see
# `balance` and `profile_for` in scripts/autoplay). Options go to `scripts/autoplay balance`
# (--seeds, --levels, --gems-per-level, --out, --jobs, --rumble).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
exec python3 "$root/scripts/autoplay" balance "$@"
