#!/usr/bin/env bash
# Remakes the pictures of the mission, achievement, shop and spin windows in
# docs/screenshots from real headless runs of the game, from a prepared save: three floors
# built in the first factory (so two missions can be collected), the first achievement at
# its goal, and diamonds to spend.
#   tools/screenshots-feature-windows.sh            (needs python3 for editing the save)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out="${SCREENSHOT_DIR:-$root/docs/screenshots}"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play() { "${IDLEFACTORY_BIN:-$root/scripts/play}" --headless --seed 5 "$@"; }

prepare() {  # a save folder with the prepared progress
    play --seconds 1 --save-dir "$1" >/dev/null
    python3 "$root/tools/save_keys.py" "$1" FLOOR_LEVEL_1_1=3 FLOOR_LEVEL_2_1=1 FLOOR_LEVEL_3_1=1 \
        text=ReachFloor_1=3 text=ReachFloorAny=3 text=Gold=25000 text=Diamond=180 AchievementCurValue_101=200
}

shot() {  # name, then script lines
    local name=$1
    shift
    local save="$work/$name"
    prepare "$save"
    printf '%s\n' "$@" "shot $out/$name.png" >"$work/$name.script"
    play --seconds 60 --ads fill=1,latency=0.5,rewarded-duration=1 --save-dir "$save" --script "$work/$name.script" \
        >/dev/null
}

shot window-missions "wait 1" "tap Win_MainWindow/Root/Bottom/btnMisson" "wait 1"
shot window-mission-slide "wait 1" "tap Win_MainWindow/Root/Bottom/btnMisson" "wait 1" \
    "tap Win_MissionWindow/Root/BG/missions/mission#2/BG/btnCollect" "wait 0.3"
shot window-achievements "wait 1" "tap Win_MainWindow/Root/Bottom/btnAchievement" "wait 1"
shot window-achievement-collected "wait 1" "tap Win_MainWindow/Root/Bottom/btnAchievement" "wait 1" \
    "tap Win_AchievementWindow/Root/BG/achievementBg/Scroll/achievements/achievement#2/BG/btnGet" "wait 0.5"
shot window-shop "wait 1" "tap Win_TopDataWindow/Root/up/BG/Diamond/BtnAdd" "wait 1"
shot window-shop-boosts "wait 1" "tap Win_TopDataWindow/Root/up/BG/Diamond/BtnAdd" "wait 1" \
    "drag 540 1500 540 700 0.5" "wait 1"
shot window-spin "wait 1" "tap Win_MainWindow/Root/Top/btnSpin" "wait 1"
shot window-spin-turning "wait 1" "tap Win_MainWindow/Root/Top/btnSpin" "wait 1" \
    "tap Win_SpinWindow/Root/BG/btnHire" "wait 2.2"
echo "screenshots in $out"
