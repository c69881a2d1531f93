#!/usr/bin/env bash
# Remakes the pictures of the research and CEO windows in docs/screenshots from real
# headless runs of the game: the research window on its Common tab (at the top and
# scrolled to the bottom) and its Epic tab, the CEO window with some CEOs hired, and the
# CEO upgrade window.
#   tools/screenshots-research-ceo.sh     (needs python3 for preparing the saves)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out="$root/docs/screenshots"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# IDLEFACTORY names a game binary already built; by default scripts/play builds one.
play() { "${IDLEFACTORY:-$root/scripts/play}" --headless --seed 5 "$@"; }

# A player with two built floors, some cash and diamonds, research bought here and there
# (one item at its top level) and three CEOs hired.
save="$work/save"
play --seconds 1 --save-dir "$save" >/dev/null
python3 "$root/tools/save_keys.py" "$save" text=Gold=60000 text=Diamond=140 FLOOR_LEVEL_1_1=5 FLOOR_LEVEL_2_1=3 \
    101_UpgradeLv=25 102_UpgradeLv=4 103_UpgradeLv=2 901_UpgradeLv=3 905_UpgradeLv=10 CEOLv_1=3 CEOLv_2=1 CEOLv_3=5 \
    HireCEOCount=3
shots() {  # one run on a copy of the save: the script's lines
    rm -rf "$work/run" && cp -r "$save" "$work/run"
    printf '%s\n' "$@" >"$work/shots.script"
    play --seconds 30 --save-dir "$work/run" --script "$work/shots.script" >/dev/null
}
list="Win_UpgradeWindow/Root/BG/Common/panel"
shots "wait 1" "tap Win_MainWindow/Root/Bottom/btnUpgrade" "wait 1" "shot $out/research-common.png" \
    "drag 540 1600 540 500 0.3" "wait 0.3" "drag 540 1600 540 500 0.3" "wait 0.3" "drag 540 1600 540 500 0.3" \
    "wait 0.3" "drag 540 1600 540 500 0.3" "wait 2" "shot $out/research-common-bottom.png" \
    "tap Win_UpgradeWindow/Root/BG/btnEpic" "wait 1" "shot $out/research-epic.png"
shots "wait 1" "tap Win_MainWindow/Root/Top/LeftPanel/CEO/Ceo00/BtnCeo" "wait 1" "shot $out/ceo-window.png" \
    "tap Win_CEOWindow/Root/BG/CEOBG/CEOS/CEO#2/BG/icon" "wait 1" "shot $out/ceo-upgrade.png"
echo "screenshots in $out"
