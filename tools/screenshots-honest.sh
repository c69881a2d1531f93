#!/usr/bin/env bash
# Remakes the pictures of buttons that look like what they do, in docs/screenshots, from
# real headless runs of prepared saves: prices out of reach in the shop (with where
# diamonds come from), the CEO window, the epic research and on the tower (with a floor at
# the top showing a plain "Max"), the shop's boosts timed on the rocket, the cash shown in
# full with its suffixes, and the "Next:" strip's tap taking the camera to the floor it names.
#   tools/screenshots-honest.sh            (needs python3 for editing the saves)
# A rewarded ad closed early has no picture: headless ads always run to their end (the
# tip it shows is checked by the ad manager's tests).
set -euo pipefail
SEED=5
# shellcheck source=tools/screenshot-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/screenshot-lib.sh"

shot() {  # name, KEY=VALUE... --, then script lines
    local name=$1 save="$work/$1"
    shift
    local keys=()
    while [ "$1" != "--" ]; do keys+=("$1"); shift; done
    shift
    prepare "$save" "${keys[@]}"
    printf '%s\n' "$@" "shot $out/$name.png" >"$work/$name.script"
    play --seconds 30 --save-dir "$save" --script "$work/$name.script" >/dev/null
}
tower=(FLOOR_LEVEL_1_1=25 FLOOR_PRESTIGE_LEVEL_1_1=1 FLOOR_LEVEL_2_1=3 FLOOR_LEVEL_3_1=5 FLOOR_LEVEL_4_1=8
       FLOOR_LEVEL_5_1=2 FirstGuideStep=4)

shot honest-shop-unaffordable "${tower[@]}" text=Gold=25000 text=Diamond=12 -- \
    "wait 1" "tap Win_TopDataWindow/Root/up/BG/Diamond/BtnAdd" "wait 1"
shot honest-ceo-hire-unaffordable "${tower[@]}" HireCEOCount=1 CEOLv_1=2 text=Diamond=3 -- \
    "wait 1" "tap Win_MainWindow/Root/Top/LeftPanel/CEO/Ceo00/BtnCeo" "wait 1"
shot honest-research-epic-unaffordable "${tower[@]}" text=Diamond=3 -- \
    "wait 1" "tap Win_MainWindow/Root/Bottom/btnUpgrade" "wait 1" "tap Win_UpgradeWindow/Root/BG/btnEpic" "wait 0.5"
shot honest-floor-max-and-prices "${tower[@]}" text=Gold=9000 -- "wait 2"
shot honest-rocket-boost-timer "${tower[@]}" text=Diamond=40 -- \
    "wait 1" "tap Win_TopDataWindow/Root/up/BG/Diamond/BtnAdd" "wait 1" "drag 540 1500 540 700 0.5" "wait 1" \
    "tap Win_ShopWindow/Root/Scroll/groups/Boost/plane/item#2/BG/btnBuy" "wait 2.5" \
    "tap Win_TopDataWindow/Root/up/btnClose" "wait 1.5"
shot honest-cash-in-full "${tower[@]}" text=Gold=206000000000000000000000000000000 -- \
    "wait 1" "tap Win_TopDataWindow/Root/up/BG/Coin" "wait 0.5"
shot honest-next-goal-tapped "${tower[@]}" text=Gold=600000 -- \
    "wait 1" "tap Win_MainWindow/Root/Guide/Goal" "wait 1.5"
echo "screenshots in $out"
