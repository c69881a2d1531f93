#!/usr/bin/env bash
# The browser test: builds the browser version (scripts/web), serves it on the loopback
# address and plays it in headless Chromium (browser_test.cjs). Installs Chromium and
# playwright-core (which drives the system's Chromium and downloads no browser) when missing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
cd "$root"

scripts/setup --browser
scripts/web
want=$(node -p "require('$here/package.json').dependencies['playwright-core']")
have=$(node -p "try { require('$here/node_modules/playwright-core/package.json').version } catch (e) { '' }")
if [[ "$want" != "$have" ]]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi

# The round trip of progress between the desktop game and the page needs a native build:
# scripts/test has made build/debug before this; without it that part says it is skipped.
export IDLEFACTORY_NATIVE=${IDLEFACTORY_NATIVE:-$root/build/debug/idlefactory}
# Served from a copy, into which the test deploys a new build: the built site stays as built.
served=build/web/served
rm -rf "$served"
cp -r build/web/site "$served"
python3 tools/webserve.py "$served" --port 0 --run node "$here/browser_test.cjs" "{url}" "$served"
