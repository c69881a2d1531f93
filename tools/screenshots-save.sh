#!/usr/bin/env bash
# Remakes the pictures of progress carried out and back in, in docs/screenshots, from real
# headless runs: the export window of a late game, the import window showing a pasted code
# of it in a new game and asking before it replaces that game, and the backups window.
#   tools/screenshots-save.sh             (builds and runs the game through scripts/play)
#   GAME=build/debug/idlefactory tools/screenshots-save.sh   (an already built binary)
# Needs python3 to prepare the save.
set -euo pipefail
SEED=7
# shellcheck source=tools/screenshot-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/screenshot-lib.sh"
gear=Win_MainWindow/Root/btnSettings
settings=Win_SettingsWindow/Root/BG

# A game played on: the first building built (the day's backup keeps it at the next
# start), then the second, then the first world's two first buildings to the top and the
# third started. Codes of the last two stages are imported in turn, each import keeping the
# progress it replaces as a backup, so the list holds three stages and the late game plays.
play --seconds 1 --save-dir "$work/late" >/dev/null 2>&1
store() { python3 "$root/tools/save_keys.py" "$work/late" "$@"; }
first=() second=() late=()
for id in $(seq 1 10); do first+=("FLOOR_LEVEL_${id}_1=10"); done
for id in $(seq 11 20); do second+=("FLOOR_LEVEL_${id}_2=8"); done
for id in $(seq 1 20); do late+=("FLOOR_LEVEL_${id}_$(((id - 1) / 10 + 1))=25"); done
store "${first[@]}" "text=Gold=3400000" "text=Diamond=60"
play --seconds 1 --save-dir "$work/late" >/dev/null 2>&1
store "${second[@]}" "CURRENT_FACTORY_ID_KEY=2" "text=Gold=920000000" "text=Diamond=410"
play --save-dir "$work/late" --export "$work/second.txt" >/dev/null 2>&1
store "${late[@]}" "FLOOR_LEVEL_21_3=6" "text=Gold=48250000000" "text=Diamond=1240"
play --save-dir "$work/late" --export "$work/late.txt" >/dev/null 2>&1
sleep 1  # (a backup kept at an import is named by its second)
play --save-dir "$work/late" --import "$work/second.txt" >/dev/null 2>&1
sleep 1
play --save-dir "$work/late" --import "$work/late.txt" >/dev/null 2>&1

cat >"$work/export.script" <<SCRIPT
wait 2
tap $gear
wait 0.5
tap $settings/btnExport
wait 1
shot $out/save-export.png
tap Win_ExportWindow/Root/BG/btnCopy
wait 0.1
clipboard to $work/code.txt
SCRIPT
play --seconds 10 --save-dir "$work/late" --script "$work/export.script" >/dev/null

cat >"$work/backups.script" <<SCRIPT
wait 2
tap $gear
wait 0.5
tap $settings/btnBackups
wait 1
shot $out/save-backups.png
SCRIPT
play --seconds 10 --save-dir "$work/late" --script "$work/backups.script" >/dev/null

play --seconds 1 --save-dir "$work/new" >/dev/null 2>&1
cat >"$work/import.script" <<SCRIPT
wait 2
clipboard from $work/code.txt
tap $gear
wait 0.5
tap $settings/btnImport
wait 1
tap Win_ImportWindow/Root/BG/btnPaste
wait 0.3
shot $out/save-import.png
tap Win_ImportWindow/Root/BG/btnReplace
wait 0.5
shot $out/save-import-confirm.png
SCRIPT
play --seconds 10 --save-dir "$work/new" --script "$work/import.script" >/dev/null
echo "screenshots in $out"
