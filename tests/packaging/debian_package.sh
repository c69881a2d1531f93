#!/usr/bin/env bash
# Packages a build with scripts/package and checks the .deb: the program, the assets, the
# menu entry and its icon, the licences, the runtime libraries declared as dependencies,
# and no lintian error (when lintian is installed).
#   tests/packaging/debian_package.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:?usage: debian_package.sh BUILD_DIR}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "debian package: $*" >&2; exit 1; }

deb=$("$root/scripts/package" --build "$build" --output "$tmp")
[[ -f "$deb" ]] || fail "scripts/package named no package file"
[[ $(basename "$deb") == idlefactory_*.deb ]] || fail "unexpected file name $(basename "$deb")"

dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$tmp/files"
for f in /usr/bin/idlefactory \
         /usr/share/idlefactory/refdata/floor \
         /usr/share/idlefactory/ui/ \
         /usr/share/idlefactory/Prefab/ \
         /usr/share/idlefactory/Sound/music_main.ogg \
         /usr/share/idlefactory/fonts/DejaVuSans.ttf \
         /usr/share/idlefactory/fonts/LICENSE-DejaVu.txt \
         /usr/share/applications/idlefactory.desktop \
         /usr/share/icons/hicolor/scalable/apps/idlefactory.svg \
         /usr/share/icons/hicolor/48x48/apps/idlefactory.png \
         /usr/share/icons/hicolor/256x256/apps/idlefactory.png \
         /usr/share/doc/idlefactory/copyright; do
  grep -qxF "$f" "$tmp/files" || fail "the package lacks $f"
done

depends=$(dpkg-deb --field "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libfmt; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends does not name $lib: $depends"
done

mkdir "$tmp/root"
dpkg-deb --extract "$deb" "$tmp/root"
# The entry's place in the package was checked above; here its content.
entry=$(find "$tmp/root" -name idlefactory.desktop -print -quit)
[[ -n "$entry" ]] || fail "the package has no menu entry"
grep -qx "Exec=idlefactory" "$entry" || fail "the menu entry does not start idlefactory"
grep -qx "Icon=idlefactory" "$entry" || fail "the menu entry has not the game's icon"

if command -v lintian >/dev/null; then
  # Errors only; warnings (no manual page, fonts kept with the game) are accepted.
  if ! lintian --fail-on error "$deb" >"$tmp/lintian" 2>&1; then
    cat "$tmp/lintian" >&2
    fail "lintian reports errors"
  fi
fi
echo "debian package: ok ($(basename "$deb"))"
