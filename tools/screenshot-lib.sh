# Shared by the screenshot scripts (sourced, with SEED set first): the folders, the game
# run headless (GAME names an already built binary, else scripts/play builds one), and a
# save folder prepared with keys (see tools/save_keys.py for KEY=VALUE and text=KEY=VALUE).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out="$root/docs/screenshots"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play() {
    if [ -n "${GAME:-}" ]; then "$GAME" --headless --seed "$SEED" "$@"; else "$root/scripts/play" --headless --seed "$SEED" "$@"; fi
}
# prepare DIR KEY=VALUE...: a save folder made by a short run, then the keys stored.
prepare() {
    local dir=$1
    shift
    play --seconds 1 --save-dir "$dir" >/dev/null 2>&1
    python3 "$root/tools/save_keys.py" "$dir" "$@"
}
