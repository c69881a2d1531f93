#!/usr/bin/env bash
# Installs a build into a temporary prefix and plays the installed copy as a desktop
# launcher would: started by name from the PATH, in a folder that has nothing of the game.
# It must find its own tables and templates, and a copy with no assets must say where it
# looked and stop.
#   tests/packaging/installed_game.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: installed_game.sh BUILD_DIR}" && pwd)
tmp=$(cd "$(mktemp -d)" && pwd -P)  # as the program sees itself, links resolved
trap 'rm -rf "$tmp"' EXIT
fail() { echo "installed game: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
[[ -x "$tmp/prefix/bin/idlefactory" ]] || fail "no bin/idlefactory in the prefix"
[[ -d "$tmp/prefix/share/idlefactory/refdata" ]] || fail "no share/idlefactory/refdata in the prefix"

mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
export PATH="$tmp/prefix/bin:$PATH"

# Every table and template loads without a problem.
idlefactory --check-data >"$tmp/check.out" 2>&1 || { cat "$tmp/check.out" >&2; fail "--check-data failed"; }

# A few frames of a headless game: the first factory's floors come from the tables and the
# scene's objects from the templates.
idlefactory --headless --frames 30 --save-dir "$tmp/save" --dump-state >"$tmp/state.json" 2>"$tmp/err" ||
  { cat "$tmp/err" >&2; fail "the headless run failed"; }
if grep -q "\[error\]" "$tmp/save/idlefactory.log"; then
  grep "\[error\]" "$tmp/save/idlefactory.log" >&2
  fail "the headless run logged errors"
fi
python3 - "$tmp/state.json" <<'PY' || fail "the game state shows no loaded data"
import json, sys
state = json.load(open(sys.argv[1]))
factories = state["economy"]["factories"]
assert factories and all(f["floors"] for f in factories), "no factories or floors from the tables"
assert any(fl["unlockCost"] > 0 for f in factories for fl in f["floors"]), "floors without prices"
assert state["scene"], "no scene objects from the templates"
PY
[[ ! -e "$tmp/elsewhere/refdata" && -z "$(ls -A "$tmp/elsewhere")" ]] || fail "the run wrote into the current folder"

# The program alone, away from its assets.
mkdir -p "$tmp/lone/bin"
cp "$tmp/prefix/bin/idlefactory" "$tmp/lone/bin/"
set +e
"$tmp/lone/bin/idlefactory" --headless --frames 1 --save-dir "$tmp/save2" >/dev/null 2>"$tmp/lone.err"
code=$?
set -e
[[ $code -eq 1 ]] || fail "a program without assets exited $code, not 1"
grep -q "looked in $tmp/lone/share/idlefactory, $tmp/lone/bin/assets" "$tmp/lone.err" ||
  { cat "$tmp/lone.err" >&2; fail "a program without assets does not say where it looked"; }
echo "installed game: ok"
