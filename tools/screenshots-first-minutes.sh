#!/usr/bin/env bash
# Remakes the pictures of a new player's first minutes in docs/screenshots from real
# headless runs: the first-time guide's four steps and the goal after it, a build panel
# and level buttons the cash does not reach, the longest number on COLLECT at both sizes,
# a factory switch chosen by the scripted player, and landscape and square windows.
#   tools/screenshots-first-minutes.sh             (builds and runs the game through scripts/play)
#   GAME=build/debug/idlefactory tools/screenshots-first-minutes.sh   (an already built binary)
# Needs python3 to prepare the saves.
set -euo pipefail
SEED=11
# shellcheck source=tools/screenshot-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/screenshot-lib.sh"
factory="Pool/Factory_1_1(Clone)"
collect=Win_MainWindow/Root/Bottom/btnCollect

# The guide from a fresh game: each step as the player meets it, then the goal that stays.
cat >"$work/guide.script" <<SCRIPT
wait 1
shot $out/guide-1-build.png
tap $factory/FactoryUI/Lock/btnUpgrade
wait 0.5
tap Win_NewFloorWindow/Root/btnOK
wait 40
shot $out/guide-2-collect.png
tap $collect
wait 0.5
shot $out/guide-3-level.png
tap $factory/Floors/Floor_Toilet(Clone)/productLineUI/btnUpgrade
wait 110
tap $collect
wait 0.5
shot $out/guide-4-next-floor.png
tap $factory/FactoryUI/Lock/btnUpgrade
wait 0.5
tap Win_NewFloorWindow/Root/btnOK
wait 2
shot $out/guide-after-goal.png
SCRIPT
play --seconds 200 --save-dir "$work/guide" --script "$work/guide.script" >/dev/null 2>&1

# Three floors and too little cash: the grey build button and the darker level buttons;
# then the longest number the game shows on COLLECT ("888.8aw"), at both sizes.
long="text=Factory_FACTORY_COIN_KEY1=8888$(printf '0%.0s' $(seq 1 80))"
prepare "$work/short" FLOOR_LEVEL_1_1=3 FLOOR_LEVEL_2_1=1 FirstGuideStep=4 "text=Gold=100" "$long"
printf 'wait 3\nshot %s\n' "$out/cant-afford-longest-collect-1080.png" \
    >"$work/short.script"
cp -r "$work/short" "$work/short540"
play --seconds 5 --save-dir "$work/short" --script "$work/short.script" >/dev/null 2>&1
sed "s|cant-afford-longest-collect-1080|cant-afford-longest-collect-540|" "$work/short.script" >"$work/short540.script"
play --seconds 5 --size 540x960 --save-dir "$work/short540" --script "$work/short540.script" >/dev/null 2>&1

# Other window shapes: the world's scenery around a framed view.
play --seconds 3 --size 1600x900 --save-dir "$work/wide" --screenshot "$out/window-landscape.png" >/dev/null 2>&1
play --seconds 3 --size 1000x1000 --save-dir "$work/square" --screenshot "$out/window-square.png" >/dev/null 2>&1

# The second factory after the scripted player moved there on its own (no slide): only
# its own tower is drawn. The first factory is complete, so the player moves on at once.
complete=()
for id in $(seq 1 10); do complete+=("FLOOR_LEVEL_${id}_1=25"); done
prepare "$work/moved" "${complete[@]}" FirstGuideStep=4 "text=Gold=1000"
play --seconds 20 --autoplay greedy --save-dir "$work/moved" --screenshot "$out/autoplay-second-factory.png" \
    >/dev/null 2>&1
echo "screenshots in $out"
