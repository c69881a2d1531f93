#!/usr/bin/env bash
# The browser build's frames a second at device pixel ratios 2 and 3 (bench/web/fps.cjs):
# builds the browser version (scripts/web) and the desktop game that makes the save
# (build/rel, or GAME=path), serves the site on the loopback address and measures.
#   bench/web/fps.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
scripts/web >/dev/null
if [[ -z "${GAME:-}" ]]; then
  cmake -S . -B build/rel -DCMAKE_BUILD_TYPE=Release -DIDLEFACTORY_TESTS=OFF -DIDLEFACTORY_BENCH=OFF >/dev/null
  cmake --build build/rel -j 4 --target idlefactory >/dev/null
  GAME=$root/build/rel/idlefactory
fi
python3 tools/webserve.py build/web/site --port 0 --run node bench/web/fps.cjs "{url}" "$GAME" "${1:-10}"
