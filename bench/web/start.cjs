// How long the browser build takes to open on a phone's connection: headless Chromium at
// 390 x 844 with touch, the network at 1.6 Mbps down / 750 kbps up with 150 ms latency and
// the CPU four times slower. A cold start is a first visit (a fresh profile); a warm start
// closes the tab and opens the game again in the same profile, with whatever the first
// visit left (HTTP cache, service worker). For each: the first frame (the page's cover
// lifts off the drawn game) and the interactive time (the main screen takes taps), as
// milliseconds from the navigation; the median of the runs.
//
//   node bench/web/start.cjs URL [--runs N] [--detail]
// (scripts/bench-web builds the site, serves it and runs this.) --detail also prints, for
// each run, every file the page fetched: bytes over the wire, when it arrived, and where
// from.
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require(path.join(__dirname, '..', '..', 'tests', 'web', 'node_modules', 'playwright-core'));

const args = process.argv.slice(2);
const url = args.find(a => !a.startsWith('--') && !/^\d+$/.test(a));
const runsAt = args.indexOf('--runs');
const runs = runsAt >= 0 ? parseInt(args[runsAt + 1], 10) : 3;
const detail = args.includes('--detail');
if (!url || !(runs > 0)) { console.error('usage: node bench/web/start.cjs URL [--runs N] [--detail]'); process.exit(2); }

const NETWORK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const CPU_SLOWDOWN = 4;
const isRoot = process.getuid && process.getuid() === 0;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error('no chromium on PATH (scripts/setup --browser installs it)');
}

// Watches the page from its first script on: when the cover (#loading) is hidden and when
// the published game state first says ready. Works with any version of the page.
function watch() {
  window.__start = { firstFrame: null, interactive: null };
  const look = () => {
    const now = performance.now();
    const cover = document.getElementById('loading');
    if (window.__start.firstFrame === null && cover && cover.hidden && window.gameState) window.__start.firstFrame = now;
    if (window.__start.interactive === null && window.gameState && window.gameState.ready) window.__start.interactive = now;
    if (window.__start.interactive === null || window.__start.firstFrame === null) requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

async function throttled(context) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', NETWORK);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
  return page;
}

async function visit(context) {
  const page = await throttled(context);
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  page.on('console', m => { if (/streaming compile failed|falling back to ArrayBuffer/.test(m.text())) errors.push(m.text()); });
  await page.goto(url);
  await page.waitForFunction(() => window.gameStopped || (window.__start.interactive !== null && window.__start.firstFrame !== null),
                             null, { timeout: 120000, polling: 200 });
  const stopped = await page.evaluate(() => window.gameStopped || null);
  if (stopped) throw new Error(`the page stopped: ${stopped}`);
  const result = await page.evaluate(() => ({
    ...window.__start,
    files: performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation')).map(e => ({
      name: e.name.replace(location.origin, ''), wire: e.transferSize, body: e.encodedBodySize,
      end: e.responseEnd, worker: e.workerStart > 0,
    })),
    marks: performance.getEntriesByType('mark').map(m => ({ name: m.name, at: m.startTime })),
  }));
  result.errors = errors;
  return { page, result };
}

// The service worker (where the page has one) has the game stored once it is active.
async function settle(page) {
  await page.evaluate(async () => {
    if (!navigator.serviceWorker) return;
    const reg = await navigator.serviceWorker.getRegistration();
    if (!reg) return;
    await navigator.serviceWorker.ready;
  });
  // What the page copies to IndexedDB once a second, so the next visit opens this game.
  await page.waitForTimeout(1500);
}

function median(values) {
  const v = values.slice().sort((a, b) => a - b);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
}

function show(what, r) {
  console.log(`${what}: first frame ${Math.round(r.firstFrame)} ms, interactive ${Math.round(r.interactive)} ms` +
              (r.errors.length ? `  (${r.errors.join('; ')})` : ''));
  if (!detail) return;
  let wire = 0;
  for (const f of r.files.sort((a, b) => a.end - b.end)) {
    wire += f.wire;
    console.log(`    ${String(Math.round(f.end)).padStart(6)} ms  ${String(f.wire).padStart(8)} B over the wire` +
                `  ${String(f.body).padStart(8)} B body  ${f.worker ? 'via worker ' : ''}${f.name}`);
  }
  console.log(`    ${wire} B over the wire in all`);
  for (const m of r.marks) console.log(`    ${String(Math.round(m.at)).padStart(6)} ms  ${m.name}`);
}

(async () => {
  const browser = await chromium.launch({
    executablePath: findChromium(), headless: true, chromiumSandbox: !isRoot,
    args: ['--disable-background-networking', '--disable-component-update', '--no-first-run',
           '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  const cold = [], warm = [];
  for (let i = 1; i <= runs; i++) {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2,
                                               isMobile: true, hasTouch: true });
    await context.addInitScript(watch);
    const first = await visit(context);
    show(`cold ${i}`, first.result);
    cold.push(first.result);
    await settle(first.page);
    await first.page.close();
    const again = await visit(context);
    show(`warm ${i}`, again.result);
    warm.push(again.result);
    await context.close();
  }
  await browser.close();
  const m = (list, key) => Math.round(median(list.map(r => r[key])));
  console.log(`median of ${runs}: cold first frame ${m(cold, 'firstFrame')} ms, interactive ${m(cold, 'interactive')} ms; ` +
              `warm first frame ${m(warm, 'firstFrame')} ms, interactive ${m(warm, 'interactive')} ms`);
})().catch(e => { console.error(`bench/web/start: ${e.message}`); process.exit(1); });
