// Frames a second of the browser build on a phone-sized page (390 x 844 CSS px, touch) in
// headless Chromium with its software GL, at device pixel ratios 2 and 3, on the main
// screen of a full factory: ten floors of the first building at level 25, their customers
// queuing. The save is made by the desktop game and put into the page's IndexedDB before
// the game opens, as a returning player's would be.
// RATIOS=1,2,3 picks other ratios.
//
//   bench/web/fps.sh                           builds the browser version and the game, runs this
//   node bench/web/fps.cjs URL GAME [SECONDS]  against a served build (tools/webserve.py)
//
// Prints, for each ratio, the canvas's backing store and the fps median (p50) and 5th
// percentile (p5) over SECONDS (default 10) of display frames, from the gaps between
// requestAnimationFrame callbacks; with CPU_THROTTLE=4 the CPU is slowed four times.
// Frame rates on a busy machine say more about the machine than the page, so where the
// frame goes is also told in CPU time, which other work does not inflate: the game's own
// code per frame (its main-loop call), and per display frame the CPU time of the page's
// process (the game, its WebGL calls) and of the GPU process (the software GL's fill and
// the compositing of the page; all its threads).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const root = path.join(__dirname, '..', '..');
const { chromium } = require(path.join(root, 'tests', 'web', 'node_modules', 'playwright-core'));

const [url, game, secondsArg] = process.argv.slice(2);
if (!url || !game) { console.error('usage: node bench/web/fps.cjs URL GAME [SECONDS]'); process.exit(2); }
const seconds = Number(secondsArg || 10);
const isRoot = process.getuid && process.getuid() === 0;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser'])
      if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error('no chromium on PATH');
}

// A full first factory, written by the game itself after its keys are set.
function makeSave() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'idlefactory-fps-'));
  const play = (...args) => execFileSync(game, ['--headless', '--save-dir', dir, ...args], { stdio: 'ignore' });
  play('--seconds', '1');
  const keys = ['text=Gold=5000000000000', 'text=Diamond=500', 'FirstGuideStep=99'];
  for (let floor = 1; floor <= 10; floor++) keys.push(`FLOOR_LEVEL_${floor}_1=25`);
  execFileSync('python3', [path.join(root, 'tools', 'save_keys.py'), dir, ...keys]);
  play('--seconds', '30');
  const bytes = fs.readFileSync(path.join(dir, 'progress.db'));
  fs.rmSync(dir, { recursive: true, force: true });
  return bytes;
}

// Writes the store where the page's save folder (emscripten's IDBFS on /save) keeps it.
async function putSave(page, bytes) {
  await page.evaluate(async (data) => {
    const contents = Uint8Array.from(atob(data), c => c.charCodeAt(0));
    const db = await new Promise((ok, fail) => {
      const req = indexedDB.open('/save', 21);
      req.onupgradeneeded = () => {
        const store = req.result.createObjectStore('FILE_DATA');
        store.createIndex('timestamp', 'timestamp', { unique: false });
      };
      req.onsuccess = () => ok(req.result);
      req.onerror = () => fail(req.error);
    });
    await new Promise((ok, fail) => {
      const tx = db.transaction(['FILE_DATA'], 'readwrite');
      tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100644, contents }, '/save/progress.db');
      tx.oncomplete = ok;
      tx.onerror = () => fail(tx.error);
    });
    db.close();
  }, bytes.toString('base64'));
}

// CPU seconds used so far by a process and all its threads (Linux /proc).
function cpuSeconds(pid) {
  try {
    const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
    return (Number(fields[11]) + Number(fields[12])) / 100;  // utime + stime, in clock ticks
  } catch (e) { return 0; }
}

// The browser's child processes of one type (--type=gpu-process, renderer), by pid.
function childrenOfType(rootPid, type) {
  const found = [];
  const parent = {};
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
      parent[name] = stat[1];
    } catch (e) { /* gone */ }
  }
  const descends = pid => { for (let p = pid; p && p !== '1'; p = parent[p]) if (p === String(rootPid)) return true; return false; };
  for (const pid of Object.keys(parent)) {
    if (!descends(pid)) continue;
    let cmd = '';
    try { cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8'); } catch (e) { continue; }
    if (cmd.includes(`--type=${type}`)) found.push(pid);
  }
  return found;
}

async function measure(browser, ratio, save) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: ratio,
                                             isMobile: true, hasTouch: true });
  const page = await context.newPage();
  page.on('pageerror', e => console.error(`page error: ${e.message}`));
  if (process.env.CPU_THROTTLE) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(process.env.CPU_THROTTLE) });
  }
  await page.goto(url + 'icon.svg');  // the site's origin, without the game
  await putSave(page, save);
  await page.goto(url);
  await page.waitForFunction(() => window.gameState && window.gameState.ready, null, { timeout: 120000 });
  const state = await page.evaluate(() => window.gameState);
  if (state.floors !== 10) throw new Error(`the factory has ${state.floors} floors built, not 10`);
  // The welcome-back offer or a greeting may be up: the main screen is what is measured.
  for (let i = 0; i < 5; i++) {
    const open = await page.evaluate(() => window.gameState.openWindows.filter(w => w !== 'MainWindow' && w !== 'TopDataWindow'));
    if (!open.length) break;
    await page.keyboard.press('Escape');
    await page.waitForTimeout(600);
  }
  await page.waitForTimeout(2000);  // first draws of every sprite are past
  await page.evaluate(() => {
    window.gameMs = [];
    let start = 0;
    Module.preMainLoop = () => { start = performance.now(); };
    Module.postMainLoop = () => { window.gameMs.push(performance.now() - start); };
  });
  const rootPid = process.pid;  // the browser runs as a child of this script
  const gpu = childrenOfType(rootPid, 'gpu-process'), renderers = childrenOfType(rootPid, 'renderer');
  const cpu = pids => pids.reduce((sum, pid) => sum + cpuSeconds(pid), 0);
  const before = { gpu: cpu(gpu), page: cpu(renderers) };
  const result = await page.evaluate(async (ms) => {
    const gaps = [];
    await new Promise(done => {
      let last = 0;
      const end = performance.now() + ms;
      function tick(now) {
        if (last) gaps.push(now - last);
        last = now;
        if (now < end) requestAnimationFrame(tick); else done();
      }
      requestAnimationFrame(tick);
    });
    const c = document.getElementById('canvas');
    const game = window.gameMs.slice().sort((a, b) => a - b);
    return { gaps, game: game[Math.floor(game.length / 2)] || 0, backing: `${c.width}x${c.height}`,
             css: `${c.clientWidth}x${c.clientHeight}` };
  }, seconds * 1000);
  const after = { gpu: cpu(gpu), page: cpu(renderers) };
  await context.close();
  const fps = result.gaps.map(g => 1000 / g).sort((a, b) => a - b);
  const at = q => fps[Math.min(fps.length - 1, Math.floor(q * fps.length))];
  const perFrame = key => 1000 * (after[key] - before[key]) / Math.max(1, fps.length);
  return { ratio, backing: result.backing, css: result.css, frames: fps.length, p50: at(0.5), p5: at(0.05),
           game: result.game, gpu: perFrame('gpu'), page: perFrame('page') };
}

(async () => {
  const save = makeSave();
  const browser = await chromium.launch({
    executablePath: findChromium(), headless: true, chromiumSandbox: !isRoot,
    args: ['--disable-background-networking', '--disable-component-update', '--no-first-run',
           '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  for (const ratio of (process.env.RATIOS || '2,3').split(',').map(Number)) {
    const r = await measure(browser, ratio, save);
    console.log(`dpr ${r.ratio}: canvas ${r.css} CSS px, backing ${r.backing}: ` +
                `fps p50 ${r.p50.toFixed(1)}, p5 ${r.p5.toFixed(1)} (${r.frames} frames); ` +
                `CPU ms a frame: game code ${r.game.toFixed(2)}, page ${r.page.toFixed(1)}, GPU process ${r.gpu.toFixed(1)}`);
  }
  await browser.close();
})().catch(e => { console.error(`fps: ${e.message}`); process.exit(1); });
