#!/usr/bin/env bash
# Remakes the milestone windows' pictures in docs/screenshots from real headless runs: the
# greeting of a newly built floor, the portal's window for an incomplete and a complete
# first world, and the rating prompt.
#   tools/screenshots-milestones.sh             (builds and runs the game through scripts/play)
#   GAME=build/debug/idlefactory tools/screenshots-milestones.sh   (an already built binary)
# Needs python3 to prepare the saves.
set -euo pipefail
SEED=5
# shellcheck source=tools/screenshot-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/screenshot-lib.sh"
rich="text=Gold=1$(printf '0%.0s' $(seq 1 45))"
portal=Win_MainWindow/Root/Bottom/btnPortal

# The first world with its last building one floor short; that floor's countdown is over.
first_world=()
for id in $(seq 1 29); do first_world+=("FLOOR_LEVEL_${id}_$(((id - 1) / 10 + 1))=1"); done
first_world+=("text=FLOOR_UNLOCK_TIME_30_3=1" "CURRENT_FACTORY_ID_KEY=3" "$rich")

# The portal of the incomplete world: two buildings checked, the enter button covered.
prepare "$work/world" "${first_world[@]}"
printf 'wait 2\ntap %s\nwait 1\nshot %s\n' "$portal" "$out/window-new-world-incomplete.png" >"$work/a.script"
play --seconds 10 --save-dir "$work/world" --script "$work/a.script" >/dev/null 2>&1

# The last floor built by its panel at the top of the tower: its greeting (the tenth
# floor's sheep pen); then the portal of the complete world.
prepare "$work/complete" "${first_world[@]}"
cat >"$work/b.script" <<SCRIPT
wait 2
drag 540 300 540 1600 0.5
wait 1
drag 540 300 540 1600 0.5
wait 1
tap Pool/Factory_1_3(Clone)/FactoryUI/Lock/btnUpgrade
wait 1
shot $out/window-new-floor.png
tap Win_NewFloorWindow/Root/btnOK
wait 6
tap $portal
wait 1
shot $out/window-new-world-complete.png
SCRIPT
play --seconds 30 --save-dir "$work/complete" --script "$work/b.script" >/dev/null 2>&1

# The rating prompt: the first floor levelled from 14 to 15 while the second is unbuilt.
prepare "$work/rate" "FLOOR_LEVEL_1_1=14" "$rich"
level="Pool/Factory_1_1(Clone)/Floors/Floor_Toilet(Clone)/productLineUI/btnUpgrade"
printf 'wait 2\ntap %s\nwait 1\nshot %s\n' "$level" "$out/window-rate.png" >"$work/c.script"
play --seconds 10 --save-dir "$work/rate" --script "$work/c.script" >/dev/null 2>&1
echo "screenshots in $out"
