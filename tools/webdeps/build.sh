#!/usr/bin/env bash
# Builds the libraries the browser build links against (SDL2, SDL2_image with its SVG
# loader, SDL2_mixer with its built-in Ogg decoder, SDL2_ttf with freetype, SQLite and fmt)
# as static WebAssembly libraries, from Debian's own source packages, into one prefix.
#
#   tools/webdeps/build.sh            prints the prefix, building it first when needed
#
# Everything lives in a cache folder outside the checkout (IDLEFACTORY_WEB_CACHE, else
# $XDG_CACHE_HOME/idlefactory-web, else ~/.cache/idlefactory-web). The prefix is keyed by
# this script and the emscripten version, so a change to either builds a new one and an
# unchanged setup reuses the last (SDL2's saved checks change nothing it builds). Sources come from
# `apt-get source` through a private sources list: the system's apt setup is not touched.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export NODE_PATH=/usr/share/nodejs   # emcc's optimiser needs Debian's acorn

cache=${IDLEFACTORY_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/idlefactory-web}
mkdir -p "$cache"
seed="$here/sdl2-checks.cmake"
key=$( { cat "${BASH_SOURCE[0]}"; emcc --version | head -1; } | sha256sum | cut -c1-16)
prefix="$cache/prefix-$key"
if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

log="$cache/build-$key.log"
: >"$log"
step() { echo "web libraries: $*" >&2; }
run() { "$@" >>"$log" 2>&1 || { tail -40 "$log" >&2; echo "web libraries: failed: $* (log: $log)" >&2; exit 1; }; }

# 1. Sources, once per cache.
src="$cache/src"
packages=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype sqlite3 fmtlib)
if [[ ! -f "$src/.complete" ]]; then
  step "fetching the Debian source packages"
  rm -rf "$src" "$cache/apt"
  mkdir -p "$cache/apt/parts" "$cache/apt/lists/partial" "$src"
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$cache/apt/parts/src.sources"
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$cache/apt/parts/src.list"
  fi
  A=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$cache/apt/parts" -o "Dir::State::Lists=$cache/apt/lists")
  run apt-get "${A[@]}" update
  (cd "$src" && run apt-get "${A[@]}" source --download-only "${packages[@]}")
  (cd "$src" && for f in *.orig.tar.*; do run tar xf "$f"; done)
  touch "$src/.complete"
fi
one() {  # the single unpacked folder matching a pattern
  local found=() f
  for f in "$src"/$1; do [[ -d $f ]] && found+=("$f"); done
  [[ ${#found[@]} -eq 1 ]] || { echo "web libraries: expected one source folder $1 in $src" >&2; exit 1; }
  echo "${found[0]}"
}
SDL2=$(one 'SDL2-2.*'); IMG=$(one 'SDL2_image-*'); MIX=$(one 'SDL2_mixer-*'); TTF=$(one 'SDL2_ttf-*')
FT=$(one 'freetype-2.*'); SQL=$(one 'sqlite3-*'); FMT=$(one 'fmtlib-*')

# 2. The libraries, static, into a fresh prefix.
jobs=$(nproc 2>/dev/null || echo 2)
[[ $jobs -gt 8 ]] && jobs=8
rm -rf "$prefix" "$cache/b"
b="$cache/b"
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include" "$prefix/share/cmake" "$b"
C=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_INSTALL_PREFIX=$prefix" "-DCMAKE_PREFIX_PATH=$prefix"
   "-DCMAKE_FIND_ROOT_PATH=$prefix" -DBUILD_SHARED_LIBS=OFF)
build() { run cmake --build "$1" -j "$jobs" --target install; }

step "SDL2 ($(basename "$SDL2"))"
seedopt=()
[[ -f $seed ]] && seedopt=(-C "$seed")
# The page has only a WebGL canvas, touch, a mouse and the Web Audio output: the other
# subsystems and drivers are left out, and so are the parts of the surface code for pixel
# formats the game never makes (palettes, YUV, run-length colour keys) and the software
# renderer, which a WebGL page does not draw with (its blended blits fall back to SDL's
# generic one). Every byte of the library is a byte a first visit waits for.
sdl_lean="-DSDL_VIDEO_RENDER_SW=0 -DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0 -DSDL_HAVE_BLIT_0=0 -DSDL_HAVE_BLIT_1=0"
sdl_lean+=" -DSDL_HAVE_BLIT_A=0 -DSDL_HAVE_BLIT_AUTO=0 -DSDL_HAVE_BLIT_N_RGB565=0"
run emcmake cmake -S "$SDL2" -B "$b/sdl2" "${seedopt[@]}" "${C[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF \
  -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF "-DCMAKE_C_FLAGS=$sdl_lean"
build "$b/sdl2"
if [[ ! -f $seed ]]; then
  # SDL2's configure runs ~160 checks, each a full emcc link: save their results so later
  # configures take a second instead of minutes (regenerate when emscripten or SDL2 change).
  grep -E '^[A-Za-z_0-9]+:INTERNAL=' "$b/sdl2/CMakeCache.txt" | grep -vE '^(CMAKE_|FIND_PACKAGE_|_GNUInstall)' |
    sed -E 's/^([A-Za-z_0-9]+):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/' >"$seed"
  step "saved SDL2's configure checks in $seed"
fi

step "SDL2_image ($(basename "$IMG"))"
run emcmake cmake -S "$IMG" -B "$b/img" "${C[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=OFF -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DCMAKE_C_FLAGS=-DSDL_IMAGE_SAVE_PNG=0   # (the page takes no screenshots of its own)
build "$b/img"

step "SDL2_mixer ($(basename "$MIX"))"
run emcmake cmake -S "$MIX" -B "$b/mix" "${C[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=OFF
build "$b/mix"

step "freetype and SDL2_ttf ($(basename "$FT"), $(basename "$TTF"))"
# Only what draws the game's TrueType fonts: their driver, the font tables, glyph names and
# the anti-aliasing renderer. The fonts carry their own hinting, which the TrueType driver
# runs (the auto-hinter is for fonts without), and the other font formats, their
# compressed files and the other renderers are never asked for; nor are compressed (WOFF)
# or Mac resource-fork fonts, variable fonts, colour and SVG glyphs or BDF properties.
# (SDL_ttf is built with the same settings.)
mkdir -p "$b/ftconfig"
sed -E '/^#define (FT_CONFIG_OPTION_(USE_ZLIB|USE_LZW|MAC_FONTS|GUESSING_EMBEDDED_RFORK|INCREMENTAL|SVG)|TT_CONFIG_OPTION_(GX_VAR_SUPPORT|BDF|COLOR_LAYERS))\b/d' \
  "$FT/include/freetype/config/ftoption.h" >"$b/ftconfig/ftoption-web.h"
ftweb="-I$b/ftconfig -DFT_CONFIG_MODULES_H='<ftmodule-web.h>' -DFT_CONFIG_OPTIONS_H='<ftoption-web.h>'"
cat >"$b/ftconfig/ftmodule-web.h" <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
run emcmake cmake -S "$FT" -B "$b/ft" "${C[@]}" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON "-DCMAKE_C_FLAGS=$ftweb"
build "$b/ft"
run emcmake cmake -S "$TTF" -B "$b/ttf" "${C[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  "-DCMAKE_C_FLAGS=$ftweb"
build "$b/ttf"

# fmt throws its format errors, which the game catches: built with the same WebAssembly
# exception handling as the game.
step "fmt ($(basename "$FMT"))"
run emcmake cmake -S "$FMT" -B "$b/fmt" "${C[@]}" -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON \
  -DCMAKE_CXX_FLAGS=-fwasm-exceptions
build "$b/fmt"

# SQLite: its amalgamation is made on the host from Debian's full source tree. No threads
# and no extension loading in the browser; -Os because it is the largest part of the code.
# The save store asks for none of the SQL functions, statements and interfaces left out
# here; the ones that change the grammar are given to the amalgamation's own generators
# too (OPTS), so its parser is made without them. (Virtual tables stay: SQLite's grammar
# has ALTER TABLE, which the store uses to rebuild an old table, only with them.)
step "SQLite ($(basename "$SQL"))"
mkdir -p "$b/sqlite"
sqlite_omit="-DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_JSON"
sqlite_omit+=" -DSQLITE_OMIT_WINDOWFUNC -DSQLITE_OMIT_EXPLAIN -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_COMPLETE"
sqlite_omit+=" -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_TCL_VARIABLE -DSQLITE_OMIT_AUTHORIZATION"
sqlite_omit+=" -DSQLITE_OMIT_INTROSPECTION_PRAGMAS -DSQLITE_OMIT_DATETIME_FUNCS -DSQLITE_OMIT_TRIGGER"
sqlite_omit+=" -DSQLITE_OMIT_FOREIGN_KEY -DSQLITE_OMIT_INCRBLOB -DSQLITE_OMIT_UTF16"
(cd "$b/sqlite" && run "$SQL/configure" --quiet && run make -s "OPTS=$sqlite_omit" sqlite3.c)
# shellcheck disable=SC2086  # (the options are words)
run emcc -Os -DSQLITE_THREADSAFE=0 $sqlite_omit -DSQLITE_DEFAULT_MEMSTATUS=0 \
  -c "$b/sqlite/sqlite3.c" -o "$b/sqlite/sqlite3.o"
run emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite/sqlite3.o"
cp "$b/sqlite/sqlite3.h" "$b/sqlite/sqlite3ext.h" "$prefix/include/"

# The libraries' CMake builds write pkg-config files only for shared builds; the game finds
# them through pkg-config, so write small ones.
pc() {  # name, requires, library
  cat >"$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1 (static, WebAssembly)
Version: 2
Requires: $2
Libs: -L\${libdir} -l$3
Cflags: -I\${includedir}/SDL2
PC
}
pc SDL2_image sdl2 SDL2_image
pc SDL2_mixer sdl2 SDL2_mixer
pc SDL2_ttf "sdl2 freetype2" SDL2_ttf

# Header-only libraries and their CMake packages go inside the prefix too: emscripten's
# toolchain searches nowhere else.
for dir in nlohmann CLI tweeny; do cp -r "/usr/include/$dir" "$prefix/include/"; done
for dir in nlohmann_json CLI11; do cp -r "/usr/share/cmake/$dir" "$prefix/share/cmake/"; done

rm -rf "$b"
touch "$prefix/.complete"
step "ready in $prefix"
echo "$prefix"
