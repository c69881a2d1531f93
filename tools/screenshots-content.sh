#!/usr/bin/env bash
# Remakes the pictures of the achievement goals, the CEO upgrade window and the mission
# bars in docs/screenshots from real headless runs of the game: the first world's
# achievements before and after its Cow Shed opens, a CEO's level and skills now and
# next, and the missions with their counts.
#   tools/screenshots-content.sh            (needs python3 for editing the saves)
set -euo pipefail
SEED=5
# shellcheck source=tools/screenshot-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/screenshot-lib.sh"

shot() {  # name, the save's keys up to "--", then script lines
    local name=$1
    shift
    local keys=()
    while [ "$1" != "--" ]; do
        keys+=("$1")
        shift
    done
    shift
    local save="$work/$name"
    prepare "$save" "${keys[@]}"
    printf '%s\n' "$@" "shot $out/$name.png" >"$work/$name.script"
    play --seconds 30 --save-dir "$save" --script "$work/$name.script" >/dev/null
}

# Three Toilet floors, part of the way to the first goals: only the Toilet's and the
# every-building goals are listed while the Cow Shed and the Sheep Pen are not open.
toilet=(FLOOR_LEVEL_1_1=8 FLOOR_LEVEL_2_1=5 FLOOR_LEVEL_3_1=1 AchievementCurValue_101=137 AchievementCurValue_104=140)
shot content-achievements-first-world "${toilet[@]}" -- "wait 1" "tap Win_MainWindow/Root/Bottom/btnAchievement" "wait 1"
# The Cow Shed opened: its goals join the list.
shot content-achievements-cow-shed "${toilet[@]}" FLOOR_LEVEL_11_2=1 AchievementCurValue_101=200 -- "wait 1" \
    "tap Win_MainWindow/Root/Bottom/btnAchievement" "wait 1"
# A CEO at level 3 of 5 with two skills: the level and each skill now and after the next level.
shot content-ceo-upgrade FLOOR_LEVEL_1_1=3 text=Diamond=140 CEOLv_1=1 CEOLv_7=3 HireCEOCount=2 -- "wait 1" \
    "tap Win_MainWindow/Root/Top/LeftPanel/CEO/Ceo00/BtnCeo" "wait 1" \
    "tap Win_CEOWindow/Root/BG/CEOBG/CEOS/CEO#8/BG/icon" "wait 1"
# Missions part-way: each bar says how far it is.
shot content-mission-bars FLOOR_LEVEL_1_1=3 FLOOR_LEVEL_2_1=1 text=ReachFloor_1=2 text=ReachFloorAny=2 -- "wait 1" \
    "tap Win_MainWindow/Root/Bottom/btnMisson" "wait 1"
echo "screenshots in $out"
