#!/usr/bin/env bash
# Builds the scene loader fuzz target with clang into <build>/fuzz and runs it for a bounded time
# over a seed corpus: the game's scene and prefab files plus malformed inputs made here.
# Exits non-zero when the fuzzer finds a crash (the input is kept in <build>/fuzz/artifacts).
#   tests/fuzz/run.sh BUILD_DIR [SECONDS]      (SECONDS defaults to RUMBLE_FUZZ_SECONDS or 30)
# The build takes RUMBLE_JOBS jobs (default: one per core), as scripts/build.sh does.
set -euo pipefail

build_root="${1:?usage: run.sh BUILD_DIR [SECONDS]}"
seconds="${2:-${RUMBLE_FUZZ_SECONDS:-30}}"
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$(mkdir -p "$build_root/fuzz" && cd "$build_root/fuzz" && pwd)"

for tool in clang clang++; do
  if ! command -v "$tool" >/dev/null; then
    echo "SceneLoaderFuzz: $tool is not installed (scripts/deps.sh installs it)" >&2
    exit 1
  fi
done

CC=clang CXX=clang++ cmake -S "$src" -B "$out" -DRUMBLE_FUZZ_ONLY=ON -DRUMBLE_TESTS=OFF -DRUMBLE_BENCH=OFF >/dev/null
cmake --build "$out" -j "${RUMBLE_JOBS:-$(nproc 2>/dev/null || echo 2)}" --target scene_loader_fuzz >/dev/null
fuzzer="$(find "$out" -name scene_loader_fuzz -type f -perm -u+x | head -n 1)"

seeds="$out/seeds"
corpus="$out/corpus"
artifacts="$out/artifacts"
rm -rf "$seeds" "$out/fuzz.log" "$out/seeds.log"
mkdir -p "$seeds" "$corpus" "$artifacts"

# Repeats a string n times.
repeat() { local s="$1" n="$2" out=""; for ((i = 0; i < n; i++)); do out+="$s"; done; printf '%s' "$out"; }

probe='{"objects": [{"name": "Root", "tag": "Player", "layer": 0, "active": true, "position": [1, 2, 3],
  "rotation": [0, 90, 0], "scale": [1, 1, 1],
  "components": [{"type": "FuzzProbe", "enabled": true, "fields": {
    "intValue": 3, "fltValue": 0.5, "isOn": true, "strText": "Régénération", "mode": 1,
    "posFlat": [1, 2], "posOffset": [0, 1, 0], "rotTurn": [10, 20, 30], "color": "#ff8000",
    "goTarget": "Child", "transTarget": "/Root/Child", "probe": {"path": "Child", "component": "FuzzProbe"},
    "arrTargets": ["/Root", null, "Child/.."], "arrNumbers": [1, -2, 3], "arrFlags": [true, false],
    "arrNames": ["a", ""], "onEvent": [{"target": "/Root/Child", "method": "Take", "arg": 2},
      {"target": "Child", "method": "Ping"}, {"target": ".", "method": "Say", "arg": "x"},
      {"target": ".", "method": "Weigh", "arg": 0.25, "component": "FuzzProbe"}],
    "record": {"strName": "r", "intCount": 1, "fltWeight": 2.5, "objTarget": "Child", "arrProbes": ["/Root"]},
    "arrRecords": [{"strName": "q"}, {}]}}],
  "children": [{"name": "Child", "components": [{"type": "FuzzProbe", "fields": {"color": [1, 0, 0, 1], "goTarget": ".."}}]},
    {"prefab": "Missing", "overrides": [{"path": "", "type": "FuzzProbe", "fields": {"intValue": 1}}]}]}]}'
printf '%s' "$probe" > "$seeds/probe.json"
printf '%s' "${probe:0:$(( ${#probe} / 2 ))}" > "$seeds/probe-truncated.json"

n=0
for f in "$src"/content/scenes/*.json "$src"/content/prefabs/*.json; do
  [ -f "$f" ] || continue
  n=$((n + 1))
  cp "$f" "$seeds/content-$n.json"
  size=$(wc -c < "$f")
  head -c $((size / 2)) "$f" > "$seeds/content-$n-truncated.json"
done

# Wrong nesting and wrong kinds.
printf '%s' '{"objects": {"name": "A"}}' > "$seeds/objects-not-a-list.json"
printf '%s' '{"objects": [[{"name": "A"}]]}' > "$seeds/list-in-list.json"
printf '%s' '{"objects": [{"name": "A", "children": {"name": "B"}}]}' > "$seeds/children-not-a-list.json"
printf '%s' '{"objects": [{"name": "A", "components": [{"type": "FuzzProbe", "fields": [1]}]}]}' > "$seeds/fields-not-an-object.json"
printf '%s' '{"objects": [{"name": "A", "components": [{"type": "FuzzProbe", "fields": {"record": [{"strName": 1}], "onEvent": {"target": "."}}}]}]}' > "$seeds/record-kinds.json"
printf '%s' '{"objects": [{"prefab": "../scenes/Demo"}, {"prefab": 7}, {"prefab": ""}]}' > "$seeds/prefab-names.json"
printf '%s' ']}{"objects": [' > "$seeds/brackets.json"
printf '' > "$seeds/empty.json"
printf '%s' 'null' > "$seeds/null.json"
printf '\xff\xfe{"objects": [{"name": "\xc3\x28"}]}' > "$seeds/bad-utf8.json"

# Numbers out of every range.
printf '%s' '{"objects": [{"name": "A", "position": [1e999, 99999999999999999999, -1e999], "layer": 99999999999999999999}]}' > "$seeds/huge-numbers.json"
printf '%s' '{"objects": [{"name": "A", "scale": [1e308, -1e308, 3.4e38], "rotation": [1e38, -1e38, 3.5e38], "layer": -2147483649,
  "components": [{"type": "FuzzProbe", "fields": {"intValue": 2147483648, "fltValue": 1e39, "mode": -99999999999999999999,
  "arrNumbers": [18446744073709551615, -9223372036854775808, 1.5], "color": [1e999, 0, 0, 1]}}]}]}' > "$seeds/range-edges.json"

# Nesting 10000 deep: bare arrays, objects through children, a field value; and a value 60000 deep.
printf '%s' "$(repeat '[' 10000)$(repeat ']' 10000)" > "$seeds/deep-arrays.json"
printf '%s' "{\"objects\": [$(repeat '{"name": "a", "children": [' 10000)$(repeat ']}' 10000)]}" > "$seeds/deep-children.json"
printf '%s' "{\"objects\": [{\"components\": [{\"type\": \"FuzzProbe\", \"fields\": {\"arrNumbers\": $(repeat '[' 10000)$(repeat ']' 10000)}}]}]}" > "$seeds/deep-field.json"
printf '%s' "{\"objects\": [$(repeat '{"name": "a", "children": [' 10000)" > "$seeds/deep-truncated.json"
printf '%s' "{\"objects\": [{\"name\": \"A\", \"position\": $(repeat '[' 60000)$(repeat ']' 60000)}]}" > "$seeds/deep-value.json"

cat > "$out/scene.dict" <<'DICT'
"\"objects\""
"\"name\""
"\"tag\""
"\"layer\""
"\"active\""
"\"position\""
"\"rotation\""
"\"scale\""
"\"components\""
"\"children\""
"\"type\""
"\"enabled\""
"\"fields\""
"\"prefab\""
"\"overrides\""
"\"path\""
"\"component\""
"\"target\""
"\"method\""
"\"arg\""
"\"FuzzProbe\""
"\"FuzzRecord\""
"\"Transform\""
"\"/Root/Child\""
"\"..\""
"\".\""
"null"
"true"
"false"
"1e999"
"-0"
DICT

# Every seed once as it is (the deep ones are larger than what the fuzzer itself makes), then
# fuzzing on short inputs, where it runs fast.
status=0
"$fuzzer" -rss_limit_mb=2048 -timeout=20 -artifact_prefix="$artifacts/" "$seeds"/* > "$out/seeds.log" 2>&1 || status=$?
if [ "$status" -eq 0 ]; then
  echo "SceneLoaderFuzz: $(ls "$seeds" | wc -l) seeds pass; fuzzing for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -max_len=8192 \
    -dict="$out/scene.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
    "$corpus" "$seeds" > "$out/fuzz.log" 2>&1 || status=$?
  tail -n 8 "$out/fuzz.log"
else
  tail -n 40 "$out/seeds.log"
fi
if [ "$status" -ne 0 ]; then
  [ -f "$out/fuzz.log" ] && grep -A 30 -m 1 -E "ERROR|==[0-9]+==|runtime error" "$out/fuzz.log" >&2 || true
  echo "SceneLoaderFuzz: the fuzzer found a crash (exit $status); the inputs are in $artifacts:" >&2
  ls -1 "$artifacts" >&2 || true
  exit 1
fi
echo "SceneLoaderFuzz: no crash"
