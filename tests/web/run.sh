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

out=$(mktemp)
python3 tools/webserve.py build/web/site --port 0 >"$out" &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$out"' EXIT
for _ in $(seq 50); do [[ -s $out ]] && break; sleep 0.1; done
url=$(head -1 "$out")
[[ $url == http://* ]] || { echo "browser test: the server did not start" >&2; exit 1; }
node "$here/browser_test.cjs" "$url"
