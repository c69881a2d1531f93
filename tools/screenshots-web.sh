#!/usr/bin/env bash
# Remakes docs/screenshots/browser-*.png from the browser build in headless Chromium
# (scripts/web builds it; tests/web/run.sh, or npm ci in tests/web, installs playwright-core).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
scripts/web >/dev/null
[[ -d tests/web/node_modules/playwright-core ]] || (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
chromium=${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
[[ -n $chromium ]] || { echo "screenshots-web: no chromium on PATH (scripts/setup --browser)" >&2; exit 1; }
mkdir -p docs/screenshots
python3 tools/webserve.py build/web/site --port 0 --run node tools/screenshots-web.cjs "{url}" docs/screenshots "$chromium"
ls docs/screenshots/browser-*.png
