#!/usr/bin/env bash
# Remakes the settings panel's pictures in docs/screenshots from real headless runs: the
# panel as a new player finds it (everything on), and after the sound switch was tapped.
#   tools/screenshots-settings.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out="$root/docs/screenshots"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play() { "$root/scripts/play" --headless "$@"; }

cat >"$work/settings.script" <<SCRIPT
wait 2
tap Win_MainWindow/Root/btnSettings
wait 1
expect Win_SettingsWindow/Root/BG/Music/btnSwitch/Text text ON
expect Win_SettingsWindow/Root/BG/txtVersion text Version 1.1.0
shot $out/settings.png
tap Win_SettingsWindow/Root/BG/Music/btnSwitch
wait 0.5
expect Win_SettingsWindow/Root/BG/Music/btnSwitch/Text text OFF
shot $out/settings-sound-off.png
SCRIPT
play --save-dir "$work/save" --script "$work/settings.script" >/dev/null
echo "screenshots in $out"
