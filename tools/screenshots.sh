#!/usr/bin/env bash
# Remakes the pictures in docs/screenshots from real headless runs of the game (the same
# binary scripts/play builds): a fresh factory, a five-floor factory with queues, a floor
# under construction, a factory switch caught mid-slide, and the world portal.
#   tools/screenshots.sh            (needs python3 for reading the state dump)
set -euo pipefail
SEED=5
# shellcheck source=tools/screenshot-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/screenshot-lib.sh"
floors() {  # built floors and floors under construction of the first factory
    python3 -c 'import json,sys; f=json.load(sys.stdin)["economy"]["factories"][0]["floors"]
print(sum(x["state"]=="Unlock" for x in f), sum(x["state"]=="WaitCutDown" for x in f))'
}

# A fresh game: the first floor is built by its "Free" button, greeted, and starts serving.
printf 'wait 1\ntap Pool/Factory_1_1(Clone)/FactoryUI/Lock/btnUpgrade\nwait 1\ntap Win_NewFloorWindow/Root/btnOK\nwait 29\nshot %s\n' \
    "$out/tower-fresh.png" >"$work/fresh.script"
play --seconds 40 --save-dir "$work/fresh" --script "$work/fresh.script" >/dev/null

# A scripted player builds up the first factory; stop when the fifth floor's countdown runs
# (a picture of it), then go on until five floors are built.
save="$work/five"
state=(0 0)
for _ in $(seq 1 60); do
    read -r -a state < <(play --seconds 60 --autoplay greedy --save-dir "$save" --dump-state 2>/dev/null | floors)
    [ "${state[1]}" -gt 0 ] && break
done
printf 'wait 5\nshot %s\n' "$out/tower-countdown.png" >"$work/shot.script"
play --seconds 10 --save-dir "$save" --script "$work/shot.script" >/dev/null
for _ in $(seq 1 60); do
    [ "${state[0]}" -ge 5 ] && break
    read -r -a state < <(play --seconds 60 --autoplay greedy --save-dir "$save" --dump-state 2>/dev/null | floors)
done
printf 'wait 20\nshot %s\n' "$out/tower-five-floors.png" >"$work/shot.script"
play --seconds 30 --save-dir "$save" --script "$work/shot.script" >/dev/null

# The next factory slides in from the right (a quarter of a second).
printf 'wait 2\ntap %s\nwait 0.1\nshot %s\n' "Win_MainWindow/Root/Bottom/btnNext" "$out/tower-switch.png" \
    >"$work/switch.script"
play --seconds 5 --save-dir "$save" --script "$work/switch.script" >/dev/null
# The world portal, opened from the last factory of the first world.
portal="$work/portal"
play --seconds 1 --save-dir "$portal" >/dev/null
python3 "$root/tools/save_keys.py" "$portal" CURRENT_FACTORY_ID_KEY=3 FLOOR_LEVEL_1_1=1
printf 'wait 2\ntap Win_MainWindow/Root/Bottom/btnPortal\nwait 2\nshot %s\n' "$out/tower-portal.png" >"$work/portal.script"
play --seconds 10 --save-dir "$portal" --script "$work/portal.script" >/dev/null
# The achievement goals, the CEO upgrade window and the mission bars.
"$root/tools/screenshots-content.sh" >/dev/null
GAME="${GAME:-}" "$root/tools/screenshots-legibility.sh" >/dev/null
GAME="${GAME:-}" "$root/tools/screenshots-save.sh" >/dev/null  # export, import and backups
"$root/tools/screenshots-honest.sh"  # prices out of reach, the rocket's timer, the full cash, the Next strip
echo "screenshots in $out"
