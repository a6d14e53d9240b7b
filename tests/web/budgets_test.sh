#!/usr/bin/env bash
# The web budgets in ctest (WebBundleBudgets): runs bench/web-budgets.sh with small counts and
# checks that it got to its end and printed every figure. The figures' values are the benchmark's
# business, not the test's.
#   tests/web/budgets_test.sh BUILD_DIR
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:?usage: tests/web/budgets_test.sh BUILD_DIR}" && pwd)"
out="$build/web-test"
mkdir -p "$out"
log="$out/budgets.log"
RUMBLE_WEB_JOBS="${RUMBLE_WEB_JOBS:-4}" RUMBLE_BUILD_DIR="$build" RUMBLE_BUDGET_RUNS=1 RUMBLE_BUDGET_FRAMES=300 RUMBLE_BUDGET_LOADS=1 RUMBLE_BUDGET_AUDITS=1 \
  "$root/bench/web-budgets.sh" >"$log" 2>&1
status=$?
cat "$log"
failed=0
if [ "$status" -ne 0 ]; then
  echo "FAIL bench/web-budgets.sh stopped with status $status"
  failed=1
fi
number='[0-9]+(\.[0-9]+)?'
figures=(
  "rumble\.wasm +[0-9]+ bytes +[0-9]+ compressed|the size of the game's code"
  "all +[0-9]+ compressed \($number MB\)|the whole download"
  "desktop $number us, node $number us|a timed run on each side"
  "node runs at $number of the desktop's speed|the speed ratio"
  "first frame \(median of 1, .*\): [0-9]+ ms|the first frame"
  "the server sent $number times the bundle's compressed size of [0-9]+ bytes|the cold visit's cost"
)
# The audit runs only where Lighthouse is at hand; there it must print its figures too.
if grep -q "^  skipped: no lighthouse" "$log"; then
  echo "skip the Lighthouse audit: no lighthouse here"
else
  figures+=("median of 1: performance [0-9]+, accessibility [0-9]+, best-practices [0-9]+, seo [0-9]+;.* TBT [0-9]+ ms|the Lighthouse audit")
fi
for figure in "${figures[@]}"; do
  pattern="${figure%%|*}"
  if ! grep -Eq "$pattern" "$log"; then
    echo "FAIL no figure for ${figure##*|}"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "ok   every figure printed"
exit "$failed"
