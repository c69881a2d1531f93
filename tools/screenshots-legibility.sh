#!/usr/bin/env bash
# Remakes the pictures of the tower's legibility in docs/screenshots from real headless runs
# at 540 x 960: a ten-floor tower seen from its top (the labels keep a readable size), the
# new-floor button hidden while the offer is in view and shown while it is far above, a
# level button held down (levels bought one after another), a window's veil over the
# scenery of a landscape window, tip buttons that keep their places, a long CEO column
# beside the floor labels, and the first-time guide's hand beside what it points at.
#   tools/screenshots-legibility.sh             (builds and runs the game through scripts/play)
#   GAME=build/debug/idlefactory tools/screenshots-legibility.sh   (an already built binary)
# Needs python3 to prepare the saves.
set -euo pipefail
SEED=7
# shellcheck source=tools/screenshot-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/screenshot-lib.sh"
built() {  # the first factory's floors 1 … N built at level 5
    local keys=()
    for id in $(seq 1 "$1"); do keys+=("FLOOR_LEVEL_${id}_1=5"); done
    echo "${keys[@]}"
}
rich="text=Gold=100000000000000000000"

# Ten floors, the camera dragged up to the top: the far floors' labels still read.
# shellcheck disable=SC2046
prepare "$work/ten" $(built 10) FirstGuideStep=4 "text=Gold=100000"
drag='drag 540 300 540 1800 0.5\nwait 0.3\n'
printf "wait 1\n${drag}${drag}${drag}${drag}wait 2\nshot %s\n" "$out/legible-ten-floors-top.png" >"$work/ten.script"
play --seconds 8 --size 540x960 --save-dir "$work/ten" --script "$work/ten.script" >/dev/null 2>&1

# The new-floor button: hidden with two floors (the offer is in view), shown with eight.
# shellcheck disable=SC2046
prepare "$work/two" $(built 2) FirstGuideStep=4 "$rich"
play --seconds 3 --size 540x960 --save-dir "$work/two" --screenshot "$out/legible-new-floor-in-view.png" >/dev/null 2>&1
# shellcheck disable=SC2046
prepare "$work/eight" $(built 8) FirstGuideStep=4 "$rich"
play --seconds 3 --size 540x960 --save-dir "$work/eight" --screenshot "$out/legible-new-floor-far.png" >/dev/null 2>&1

# The first floor's level button held for a second and a half: level after level bought
# (stopping short of level 15, where the rating prompt would cover the picture).
prepare "$work/hold" FLOOR_LEVEL_1_1=1 FirstGuideStep=4 "text=Gold=1000000000000"
button="Pool/Factory_1_1(Clone)/Floors/Floor_Toilet(Clone)/productLineUI/btnUpgrade"
printf 'wait 1\nhold %s 1.5\nwait 0.3\nshot %s\n' "$button" "$out/legible-hold-level.png" >"$work/hold.script"
play --seconds 5 --size 540x960 --save-dir "$work/hold" --script "$work/hold.script" >/dev/null 2>&1

# A landscape window with the missions open: the veil dims the scenery beside the view too.
# shellcheck disable=SC2046
prepare "$work/wide" $(built 3) FirstGuideStep=4
printf 'wait 1\ntap Win_MainWindow/Root/Bottom/btnMisson\nwait 1\nshot %s\n' "$out/legible-landscape-veil.png" \
    >"$work/wide.script"
play --seconds 3 --size 1600x900 --save-dir "$work/wide" --script "$work/wide.script" >/dev/null 2>&1
# Three tips offered on the right; the top one tapped and its window closed: the other two
# keep their places, the top place left empty.
# shellcheck disable=SC2046
prepare "$work/tips" $(built 3) FirstGuideStep=4
tip=Win_MainWindow/Root/Top/LeftPanel/Tip
printf 'wait 200\nshot %s\ntap %s\nwait 1\nback\nwait 1\nshot %s\n' "$out/legible-tips-offered.png" \
    "$tip/tip#2/BtnInformation" "$out/legible-tips-kept-in-place.png" >"$work/tips.script"
play --seconds 205 --size 540x960 --save-dir "$work/tips" --script "$work/tips.script" >/dev/null 2>&1

# Nine hired CEOs down the left: the floor labels stand clear of the column.
ceos=()
for i in $(seq 1 9); do ceos+=("CEOLv_$i=1"); done
# shellcheck disable=SC2046
prepare "$work/ceos" $(built 4) FirstGuideStep=4 "${ceos[@]}" HireCEOCount=9
play --seconds 3 --size 540x960 --save-dir "$work/ceos" --screenshot "$out/legible-ceo-column.png" >/dev/null 2>&1

# The first-time guide: the hand and its hint beside "Free", COLLECT's amount, the level
# price and the next floor's offer, clear of the floor's label and the next factory's price.
factory="Pool/Factory_1_1(Clone)"
collect=Win_MainWindow/Root/Bottom/btnCollect
cat >"$work/guide.script" <<SCRIPT
wait 1
shot $out/legible-guide-1-free.png
tap $factory/FactoryUI/Lock/btnUpgrade
wait 0.5
tap Win_NewFloorWindow/Root/btnOK
wait 40
shot $out/legible-guide-2-collect.png
tap $collect
wait 0.5
shot $out/legible-guide-3-level.png
tap $factory/Floors/Floor_Toilet(Clone)/productLineUI/btnUpgrade
wait 110
tap $collect
wait 0.5
shot $out/legible-guide-4-next-floor.png
SCRIPT
play --seconds 170 --size 540x960 --save-dir "$work/guide" --script "$work/guide.script" >/dev/null 2>&1
echo "screenshots in $out"
