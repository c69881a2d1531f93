// Plays the browser build in headless Chromium as a phone would: a portrait screen with
// touch. Opens the page, waits for the main screen, builds the free first floor by a tap,
// waits for coin, collects it and reads the cash the page publishes; then checks that the
// progress is still there after a reload and after the browser is closed and opened again
// on the same profile, that a second tab refuses to run the same save, that a page hidden
// for a while pauses the game and comes back to its offline earnings, and that the first
// tap starts the sound. The phone's own parts: the console's levels at a clean start, the
// back key (closing a window, holding the player on the main screen, then letting go),
// vibration with the settings switch, the keyboard hint, and a phone turned on its side.
// Also that the first visit's loading bar counts every byte and the module compiles as it
// streams, that the page is installable (its manifest and icons, a service worker in
// control) and that, offline, a reload opens the game and plays on.
//
//   node tests/web/browser_test.cjs URL [SERVED_FOLDER]
// Chromium is found on PATH (or CHROMIUM names it); playwright-core drives it.
'use strict';
const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const url = process.argv[2];
// The folder the server serves, which the test may deploy a new build into.
const servedFolder = process.argv[3] || null;
if (!url) { console.error('usage: node tests/web/browser_test.cjs URL [SERVED_FOLDER]'); process.exit(2); }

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

const FACTORY = 'Pool/Factory_1_1(Clone)';
const BUILD_FIRST_FLOOR = FACTORY + '/FactoryUI/Lock/btnUpgrade';
const GREETING_OK = 'Win_NewFloorWindow/Root/btnOK';
const COLLECT = 'Win_MainWindow/Root/Bottom/btnCollect';
const isRoot = process.getuid && process.getuid() === 0;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'idlefactory-browser-'));
const executablePath = findChromium();
let failures = 0;

function check(ok, what) {
  console.log((ok ? 'ok     ' : 'FAILED ') + what);
  if (!ok) failures++;
  return ok;
}

async function openBrowser() {
  return chromium.launchPersistentContext(profile, {
    executablePath,
    headless: true,
    // Chromium's sandbox cannot start as root; anyone else keeps it.
    chromiumSandbox: !isRoot,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
           '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    viewport: { width: 390, height: 780 },
    deviceScaleFactor: 1,
    isMobile: true,
    hasTouch: true,
  });
}

async function state(page) { return page.evaluate(() => window.gameState || null); }

async function waitFor(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await state(page);
    const stopped = await page.evaluate(() => window.gameStopped || null);
    if (stopped) throw new Error(`${what}: the page stopped: ${stopped}`);
    if (last && test(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`${what}: not within ${seconds} s (last state ${JSON.stringify(last)})`);
}

async function locate(page, scenePath) {
  return page.evaluate(p => JSON.parse(Module.ccall('idlefactory_locate', 'string', ['string'], [p])), scenePath);
}

// Taps the object at a scene path where the game draws it, with a finger, once it has
// stopped moving (windows pop open, the tower settles).
async function tap(page, scenePath) {
  let at = await locate(page, scenePath);
  for (let tries = 0; tries < 30; tries++) {
    await page.waitForTimeout(150);
    const again = await locate(page, scenePath);
    if (!at.error && !again.error && again.x === at.x && again.y === at.y) break;
    at = again;
  }
  if (at.error) throw new Error(`cannot tap ${scenePath}: ${at.error}`);
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + at.x * box.width, box.y + at.y * box.height);
}

async function setHidden(page, hidden) {
  await page.evaluate(h => {
    if (h) {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    } else {
      delete document.hidden;
      delete document.visibilityState;
    }
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// A 3x phone screen: the canvas fills it in CSS pixels, its backing store is capped at two
// pixels a CSS pixel (filling 1170 x 2532 every frame halved the frame rate) with no depth
// buffer, and a tap still lands where the game draws what is tapped. A profile of its own:
// a new game.
async function threeTimesScreen() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'idlefactory-browser-3x-'));
  const context = await chromium.launchPersistentContext(dir, {
    executablePath, headless: true, chromiumSandbox: !isRoot,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
           '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  try {
    const page = await openGame(context, 'a 3x screen');
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const gl = Module.ctx && Module.ctx.getContextAttributes();
      return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight,
               depth: gl ? gl.depth : null };
    });
    check(canvas.cssWidth === 390 && canvas.cssHeight === 844 && canvas.width === 780 && canvas.height === 1688,
          `at 3 device pixels a CSS pixel the canvas fills the screen with a 2x backing store ` +
          `(${canvas.cssWidth}x${canvas.cssHeight} CSS px, ${canvas.width}x${canvas.height} pixels)`);
    check(canvas.depth === false, 'the canvas has no depth buffer to clear every frame');
    await tapUntil(page, BUILD_FIRST_FLOOR, 'the new-floor greeting on a 3x screen',
                   st => st.openWindows.includes('NewFloorWindow'));
    check(true, 'a tap on a 3x screen lands on what the game draws there');
  } finally {
    await context.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Taps until the game shows the tap took (the main screen takes its first taps only once
// it has finished opening), at most five times.
async function tapUntil(page, scenePath, what, test) {
  for (let tries = 1; ; tries++) {
    await tap(page, scenePath);
    try {
      return await waitFor(page, what, test, 3);
    } catch (e) {
      if (tries === 5 || /the page stopped/.test(e.message)) throw e;
    }
  }
}

async function openGame(context, what) {
  const page = context.pages()[0] || await context.newPage();
  page.on('pageerror', e => console.log(`page error: ${e.message}`));
  await page.goto(url);
  await waitFor(page, `${what}: the main screen`, s => s.ready, 90);
  return page;
}

// The desktop game and this page carry progress to each other as a code: a late game
// exported by the native binary (--export) is typed into the import window's field on the
// page and replaces the page's game, and the code the page then exports (its download) is
// imported by the native binary (--import); each side's state equals the other's. The
// native binary is build/debug/idlefactory (scripts/test builds it first) or
// IDLEFACTORY_NATIVE; without one this part is skipped.
const NATIVE = process.env.IDLEFACTORY_NATIVE || path.join(__dirname, '..', '..', 'build', 'debug', 'idlefactory');
const IMPORT = 'Win_ImportWindow/Root/';

function native(args) {
  return execFileSync(NATIVE, ['--headless', ...args], {
    encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'],
    env: Object.assign({}, process.env, { ASAN_OPTIONS: 'detect_leaks=0' }),
  });
}

// What the page publishes of a game, and every stored value, from the native game's dump.
function nativeState(saveDir) {
  const dump = JSON.parse(native(['--frames', '1', '--dump-state', '--save-dir', saveDir]));
  const e = dump.economy;
  const current = e.factories.find(f => f.id === e.factory);
  return { economy: { cash: e.cash, diamonds: e.diamonds, world: e.world, factory: e.factory,
                      floors: current ? current.floors.filter(f => f.level > 0).length : 0 },
           values: dump.save.values };
}

function pageEconomy(s) {
  return { cash: s.cash, diamonds: s.diamonds, world: s.world, factory: s.factory, floors: s.floors };
}

async function label(page, scenePath) {
  return page.evaluate(p => JSON.parse(Module.ccall('idlefactory_label', 'string', ['string'], [p])), scenePath);
}

async function waitForLabel(page, scenePath, test, seconds) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await label(page, scenePath);
    if (!last.error && last.active && test(last.text)) return last.text;
    await page.waitForTimeout(100);
  }
  throw new Error(`${scenePath}: not shown within ${seconds} s (last ${JSON.stringify(last)})`);
}

async function openSettingsWindow(page, button, windowName) {
  await tapUntil(page, 'Win_MainWindow/Root/btnSettings', 'the settings panel',
                 st => st.openWindows.includes('SettingsWindow'));
  await tapUntil(page, SETTINGS + button, `the ${windowName}`, st => st.openWindows.includes(windowName));
}

async function saveRoundTrip(page) {
  if (!fs.existsSync(NATIVE)) {
    console.log(`skipped  the desktop <-> browser round trip: no native game at ${NATIVE} (scripts/test builds it first)`);
    return;
  }
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'idlefactory-transfer-'));
  try {
    // The game afresh in this tab, whatever the checks before left it on.
    await page.goto(url);
    await waitFor(page, 'the game for the round trip', st => st.ready, 90);
    // A late game on the desktop: the first building to the top, the second one started.
    const desktop = path.join(work, 'desktop');
    native(['--frames', '1', '--save-dir', desktop]);
    const keys = ['text=Gold=48250000000', 'text=Diamond=1240', 'CURRENT_FACTORY_ID_KEY=2', 'FLOOR_LEVEL_11_2=4'];
    for (let id = 1; id <= 10; id++) keys.push(`FLOOR_LEVEL_${id}_1=25`);
    execFileSync('python3', [path.join(__dirname, '..', '..', 'tools', 'save_keys.py'), desktop, ...keys]);
    const codeFile = path.join(work, 'desktop.txt');
    native(['--save-dir', desktop, '--export', codeFile]);
    const code = fs.readFileSync(codeFile, 'utf8').trim();
    const desktopState = nativeState(desktop);
    const wanted = desktopState.economy;

    // Typed into the import window's field on the page, by touch and keyboard.
    await openSettingsWindow(page, 'btnImport', 'ImportWindow');
    await tap(page, IMPORT + 'BG/btnField');
    await page.waitForSelector('#entry-text', { state: 'visible', timeout: 10000 });
    await page.locator('#entry-text').tap();
    await page.keyboard.insertText(code);
    await page.locator('#entry-ok').tap();
    const cashShown = await waitForLabel(page, IMPORT + 'BG/Summary/txtCash', t => t !== '-', 10);
    check(true, `the page reads the desktop's code: cash ${cashShown}`);
    await tap(page, IMPORT + 'BG/btnReplace');
    await waitForLabel(page, IMPORT + 'Confirm/Box/txtQuestion', t => t === 'Replace this game?', 10);
    // The page opens itself again on the imported game.
    const reloaded = page.waitForEvent('load', { timeout: 30000 });
    await tap(page, IMPORT + 'Confirm/Box/btnYes');
    await reloaded;
    let s = await waitFor(page, 'the page started again with the imported game', st => st.ready, 90);
    check(JSON.stringify(pageEconomy(s)) === JSON.stringify(wanted),
          `the desktop's late game plays on the page (${JSON.stringify(pageEconomy(s))}, desktop ${JSON.stringify(wanted)})`);

    // Exported on the page as a download, imported by the desktop game.
    if (s.openWindows.includes('OfflineWindow')) await tap(page, 'Win_OfflineWindow/Root/BG/btnClose');
    await openSettingsWindow(page, 'btnExport', 'ExportWindow');
    const downloading = page.waitForEvent('download', { timeout: 15000 });
    await tap(page, 'Win_ExportWindow/Root/BG/btnDownload');
    const download = await downloading;
    const name = download.suggestedFilename();
    check(/^idlefactory-save-\d{4}-\d{2}-\d{2}\.txt$/.test(name), `the page's export downloads as ${name}`);
    const pageCode = path.join(work, 'page.txt');
    await download.saveAs(pageCode);
    // Copy puts the same code on the browser's clipboard (the tip of the download takes
    // the first tap while it shows).
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    const downloaded = fs.readFileSync(pageCode, 'utf8');
    let copied = '';
    for (let tries = 0; tries < 5 && copied !== downloaded; tries++) {
      await tap(page, 'Win_ExportWindow/Root/BG/btnCopy');
      await page.waitForTimeout(500);
      copied = await page.evaluate(() => navigator.clipboard.readText().catch(e => 'refused: ' + e));
    }
    check(copied === downloaded, `Copy puts the page's code on the clipboard (${copied.length} characters)`);
    s = await state(page);
    const back = path.join(work, 'back');
    native(['--frames', '1', '--save-dir', back]);
    native(['--save-dir', back, '--import', pageCode]);
    const backState = nativeState(back);
    const got = backState.economy;
    check(JSON.stringify(got) === JSON.stringify(pageEconomy(s)),
          `the page's code imports on the desktop (${JSON.stringify(got)}, page ${JSON.stringify(pageEconomy(s))})`);
    // There and back, every stored value is the desktop's own again, but for what the
    // page's seconds of play moved on: the clock's stamps and play counters, the coin
    // earned, the customers counted towards achievements and missions, the first-time guide.
    const moved = /(Time|Date|Stamp|COIN|Coin|FirstGuideStep|AchievementCurValue|MissionCur|VantoSDK_COUNT)/;
    const before = desktopState.values, after = backState.values;
    const differ = Object.keys(Object.assign({}, before, after))
      .filter(k => !moved.test(k) && JSON.stringify(before[k]) !== JSON.stringify(after[k]));
    check(differ.length === 0, `the desktop's values came back unchanged (${Object.keys(before).length} keys` +
          (differ.length ? `; differing: ${differ.slice(0, 8).map(k => `${k} ${before[k]} -> ${after[k]}`).join(', ')})` : ')'));
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// What the page writes to its console, by kind, and every buzz the game asks for (the
// headless browser has no motor: navigator.vibrate is replaced by a recorder).
async function watchThePhone(context) {
  const lines = [];
  context.on('console', m => lines.push({ type: m.type(), text: m.text() }));
  await context.addInitScript(() => {
    window.buzzes = [];
    Object.defineProperty(navigator, 'vibrate', { configurable: true, value: p => { window.buzzes.push(p); return true; } });
  });
  return lines;
}

function checkConsoleLevels(lines) {
  const errors = lines.filter(l => l.type === 'error').map(l => l.text);
  check(errors.length === 0, `a clean start writes no error to the console (${errors.slice(0, 3).join(' | ') || 'none'})`);
  const info = lines.filter(l => /^\[info\]/.test(l.text));
  check(info.length > 0 && info.every(l => l.type === 'info'), `the game's information lines are the console's info (${info.length})`);
}

// A returning visit draws its first frame from the art the first one rasterised.
function checkKeptArt(lines) {
  const kept = lines.map(l => /Raster cache: (\d+) pieces of art kept from the last visit \((\d+) left out\)/.exec(l.text))
    .filter(Boolean);
  check(kept.length > 0 && Number(kept[kept.length - 1][1]) > 0 && kept[kept.length - 1][2] === '0',
        `a reload draws with the art the first visit kept (${kept.length ? kept[kept.length - 1][0] : 'none kept'})`);
}

async function shown(page, scenePath) { return !(await locate(page, scenePath)).error; }
async function buzzes(page) { return page.evaluate(() => window.buzzes.length); }

// The browser's back, as a phone's back key does it (a pop of the page's history).
async function back(page) {
  await page.evaluate(() => history.back());
}

const FLOOR_LEVEL = FACTORY + '/Floors/Floor_Toilet(Clone)/productLineUI/btnUpgrade';
const GEAR = 'Win_MainWindow/Root/btnSettings';
const SETTINGS = 'Win_SettingsWindow/Root/BG/';

// Collects until the cash reaches `cash`.
async function saveUp(page, cash) {
  let s = await state(page);
  while (s.cash < cash) {
    await waitFor(page, 'coin to collect', st => st.coin > 0, 90);
    const before = s.cash;
    s = await tapUntil(page, COLLECT, 'a collection', st => st.cash > before);
  }
  return s;
}

// A level-up of the first floor (cash must suffice): the cash it took once the tap took.
async function levelUp(page) {
  const before = (await state(page)).cash;
  return tapUntil(page, FLOOR_LEVEL, 'a level-up', st => st.cash < before);
}

async function phoneKeysAndVibration(page) {
  // Level 1 to 2 costs 120, 2 to 3 costs 240 (and a little over for safety).
  await saveUp(page, 400);
  await levelUp(page);
  check(await buzzes(page) === 1, 'a level-up with the vibration switch on asks the phone to buzz once');

  await tapUntil(page, GEAR, 'the settings panel', st => st.openWindows.includes('SettingsWindow'));
  check(!(await shown(page, SETTINGS + 'txtHint')), 'a phone without a keyboard is not told to press M');
  await page.keyboard.press('Shift');
  await page.waitForFunction(() => Module.keyboardSeen);
  let hint = false;
  for (let i = 0; i < 20 && !hint; i++) { hint = await shown(page, SETTINGS + 'txtHint'); if (!hint) await page.waitForTimeout(100); }
  check(hint, 'a key pressed shows the mute key\'s hint');
  await tap(page, SETTINGS + 'Vibrate/btnSwitch');
  await page.waitForTimeout(500);
  const where = page.url();
  await back(page);
  let s = await waitFor(page, 'the back key closing the settings', st => !st.openWindows.includes('SettingsWindow'), 10);
  check(page.url() === where && s.ready, 'the back key closes the settings panel and stays in the game');
  await levelUp(page);
  await page.waitForTimeout(1000);
  check(await buzzes(page) === 1, 'a level-up with the vibration switch off asks for no buzz');

  // On the main screen: a message, still the game; a second back soon after leaves.
  s = await waitFor(page, 'no message up', st => !st.openWindows.includes('MsgTipWindow'), 10);
  await back(page);
  s = await waitFor(page, 'the leave message', st => st.openWindows.includes('MsgTipWindow'), 10);
  check(page.url() === where && await page.evaluate(() => !!(history.state && history.state.idlefactory)),
        'the back key on the main screen stays in the game and says how to leave');
  await back(page);
  let left = false;
  for (let i = 0; i < 50 && !left; i++) { await page.waitForTimeout(100); left = page.url() !== where; }
  check(left, `a second back within two seconds leaves the game (${page.url()})`);
}

// Sideways, a phone shows the turn hint over a paused game; upright again, the game runs on.
async function turnThePhone(page) {
  const frames = async () => (await state(page)).frames;
  await page.setViewportSize({ width: 780, height: 390 });
  let s = await waitFor(page, 'the sideways pause', st => st.turned && st.paused, 10);
  check(await page.locator('#turn').isVisible(), 'a phone on its side shows the hint to turn it');
  const at = await frames();
  await page.waitForTimeout(1000);
  check(await frames() === at, 'the game does not run while the phone is on its side');
  await page.setViewportSize({ width: 390, height: 780 });
  s = await waitFor(page, 'the game running on', st => !st.paused && st.frames > at, 10);
  check(!(await page.locator('#turn').isVisible()), 'upright again, the hint goes and the game runs on');
}

// A back pressed on the turn hint is dropped: the game stays, and turned upright again the
// settings panel it was over is still open (the back is not acted on late). The panel,
// on a phone without a keyboard, has no hole where the mute key's hint would be.
async function backOnTheHint(page) {
  await tapUntil(page, GEAR, 'the settings panel', st => st.openWindows.includes('SettingsWindow'));
  await page.waitForTimeout(500);  // its opening animation
  const music = await locate(page, SETTINGS + 'Music/btnSwitch');
  const vibrate = await locate(page, SETTINGS + 'Vibrate/btnSwitch');
  const exportButton = await locate(page, SETTINGS + 'btnExport');
  check(!music.error && !vibrate.error && !exportButton.error &&
        exportButton.y - vibrate.y < vibrate.y - music.y,
        `without the mute key's hint the panel's rows close up (${JSON.stringify([music.y, vibrate.y, exportButton.y])})`);
  if (process.env.SETTINGS_SCREENSHOT) await page.screenshot({ path: process.env.SETTINGS_SCREENSHOT });
  const where = page.url();
  await page.setViewportSize({ width: 780, height: 390 });
  const at = (await waitFor(page, 'the sideways pause', st => st.turned && st.paused, 10)).frames;
  await back(page);
  await page.waitForFunction(() => !!(history.state && history.state.idlefactory), null, { timeout: 10000 });
  check(page.url() === where && await page.locator('#turn').isVisible(), 'a back on the turn hint stays in the game');
  await page.setViewportSize({ width: 390, height: 780 });
  const s = await waitFor(page, 'the game running on', st => !st.paused && st.frames > at + 30, 10);
  check(s.openWindows.includes('SettingsWindow') && page.url() === where,
        'upright again, the back pressed on the hint is not acted on late: the panel is still open');
  await back(page);
  await waitFor(page, 'the back key closing the settings', st => !st.openWindows.includes('SettingsWindow'), 10);
  check(page.url() === where, 'upright, the back key closes the panel again');
}

// A desktop's wide window keeps the game framed in it, running; the address's options are
// checked as the command line's. A phone opened on its side waits under the hint.
async function desktopAndSideways() {
  const browser = await chromium.launch({
    executablePath, headless: true, chromiumSandbox: !isRoot,
    args: ['--disable-background-networking', '--disable-component-update', '--no-first-run',
           '--use-angle=swiftshader', '--enable-unsafe-swiftshader'] });
  try {
    let page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
    const warnings = [];
    page.on('console', m => { if (m.type() === 'warning') warnings.push(m.text()); });
    await page.goto(url + '?seed=abc&ads=off');
    let s = await waitFor(page, 'a desktop window drawing', st => st.drawing, 90);
    await page.waitForTimeout(500);
    check(!s.paused && !(await page.locator('#turn').isVisible()), 'a wide desktop window shows no turn hint and plays');
    check(warnings.some(w => /seed=abc is not used: --seed: not a whole decimal number/.test(w)),
          'a bad option in the address is a console warning, and the game starts');
    await page.close();

    page = await browser.newPage({ viewport: { width: 780, height: 390 }, isMobile: true, hasTouch: true });
    await page.goto(url);
    await page.waitForFunction(() => window.gameState && window.gameState.paused, null, { timeout: 90000 });
    check(await page.locator('#turn').isVisible() && !(await state(page)).ready,
          'a phone opened on its side shows the hint and waits');
    await page.setViewportSize({ width: 390, height: 780 });
    await waitFor(page, 'upright, the main screen', st => st.ready, 90);
    check(true, 'turned upright, the game starts');
    await page.close();
  } finally {
    await browser.close();
  }
}

// Before the page's own scripts: notes whether the module is compiled as it streams in.
function watchTheModule() {
  const streaming = WebAssembly.instantiateStreaming;
  if (!streaming) return;
  WebAssembly.instantiateStreaming = function (...args) {
    window.moduleStreamed = 'started';
    return streaming.apply(this, args).then(r => { window.moduleStreamed = 'compiled'; return r; });
  };
}

// The first visit's loading: each of the script, the module and the assets fetched once
// (the preloads are the fetches the game uses), the module compiled as it streamed, and
// the bar full only once the last byte of them was in.
async function checkLoading(page) {
  const r = await page.evaluate(() => {
    const files = performance.getEntriesByType('resource')
      .filter(e => /idlefactory\.[0-9a-f]{10}\.(js|wasm|data)$/.test(e.name));
    return { fetched: files.map(e => e.name.split('/').pop()).sort(), lastByte: Math.max(...files.map(e => e.responseEnd)),
             percent: window.loadingPercent, fullAt: loading.fullAt, streamed: window.moduleStreamed || null };
  });
  check(r.fetched.length === 3 && new Set(r.fetched.map(n => n.split('.').pop())).size === 3,
        `the script, the module and the assets are each fetched once (${r.fetched.join(', ')})`);
  check(r.streamed === 'compiled', `the module is compiled as it streams in (${r.streamed})`);
  check(r.percent === 100 && r.fullAt >= r.lastByte - 50,
        `the loading bar is full only once the last byte is in (${Math.round(r.fullAt)} ms, last byte ` +
        `${Math.round(r.lastByte)} ms)`);
}

// The sounds come after the first frame, in a package of their own that the loading bar
// does not count; once it is in, the game plays the music it asked for at the start.
async function checkLateSounds(page) {
  const s = await waitFor(page, 'the music, once the late sounds are in', st => st.music > 0, 60);
  const r = await page.evaluate(() => {
    const late = performance.getEntriesByType('resource').filter(e => /idlefactory-sounds\.[0-9a-f]{10}\.data$/.test(e.name));
    const drawn = performance.getEntriesByName('idlefactory:first-frame')[0];
    return { fetched: late.length, askedAt: late.length ? late[0].startTime : null, drawnAt: drawn ? drawn.startTime : null,
             counted: Object.keys(loading.files).filter(n => /sounds/.test(n)).length, state: Module.lateSoundsState };
  });
  check(r.fetched === 1 && r.counted === 0 && r.state === 'arrived',
        `the sounds come in one package of their own, not counted on the loading bar (fetched ${r.fetched}, ` +
        `counted ${r.counted}, ${r.state})`);
  check(r.drawnAt !== null && r.askedAt >= r.drawnAt,
        `the sounds are asked for only after the first frame (at ${Math.round(r.askedAt)} ms, first frame at ` +
        `${Math.round(r.drawnAt)} ms)`);
  check(s.music > 0, `once they are in, the music plays (${s.music.toFixed(1)} s long)`);

  // A package that does not hold what its list says (cut off, or naming a place outside
  // the assets) is refused whole: not one file of it is written.
  const bad = await page.evaluate(() => {
    const pack = (files, bytes) => {
      const list = new TextEncoder().encode(JSON.stringify(files));
      const out = new Uint8Array(4 + list.length + bytes);
      new DataView(out.buffer).setUint32(0, list.length, true);
      out.set(list, 4);
      return out.buffer;
    };
    const music = '/assets/Sound/music_main.ogg', size = FS.stat(music).size;
    const tries = [pack([{ path: 'Sound/button_tap.ogg', size: 2 }, { path: 'Sound/music_main.ogg', size: 10 }], 5),
                   pack([{ path: 'Sound/music_main.ogg', size: 1 }, { path: '../save/x', size: 1 }], 2),
                   new ArrayBuffer(3)];
    let refused = 0;
    for (const t of tries) try { Module.unpackLateSounds(t); } catch (e) { refused++; }
    return { refused, kept: FS.stat(music).size === size && FS.stat('/assets/Sound/button_tap.ogg').size > 2 };
  });
  check(bad.refused === 3 && bad.kept, `a broken sounds package is refused whole (${bad.refused} of 3, files kept: ${bad.kept})`);
}

// Install readiness: the page links a manifest a phone installs from (standalone, portrait,
// its icons at their sizes), and once the game plays a service worker controls the page
// with the whole build stored.
async function checkInstallable(page) {
  const m = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    if (!link) return { error: 'the page links no manifest' };
    const response = await fetch(link.href);
    const manifest = await response.json();
    const sizeOf = async (href) => {
      const r = await fetch(href);
      if (!r.ok) return `HTTP ${r.status}`;
      const image = await createImageBitmap(await r.blob());
      return `${image.width}x${image.height}`;
    };
    const icons = [];
    for (const icon of manifest.icons || [])
      icons.push({ ...icon, real: icon.type === 'image/png' ? await sizeOf(new URL(icon.src, link.href)) : null });
    const touch = document.querySelector('link[rel=apple-touch-icon]');
    return { type: response.headers.get('content-type'), manifest, icons, base: link.href,
             touch: touch ? await sizeOf(touch.href) : 'none' };
  });
  if (!check(!m.error, `the page links its manifest${m.error ? ': ' + m.error : ''}`)) return;
  const f = m.manifest;
  const within = (u) => new URL(u, m.base).href.startsWith(new URL(f.scope, m.base).href);
  check(/application\/manifest\+json/.test(m.type) && f.name && f.short_name && f.display === 'standalone' &&
        f.orientation === 'portrait' && /^#[0-9a-f]{6}$/i.test(f.theme_color) && within(f.start_url) &&
        !/^[a-z]+:|^\//i.test(f.start_url), `the manifest installs a standalone portrait app ("${f.name}")`);
  const has = (sizes, purpose) => m.icons.some(i => i.sizes === sizes && (i.purpose || 'any').includes(purpose) &&
                                              i.real === sizes);
  check(has('192x192', 'any') && has('512x512', 'any') && has('512x512', 'maskable') &&
        m.icons.every(i => i.real === null || i.real === i.sizes) && m.touch === '180x180',
        `its icons are there at their sizes (${m.icons.map(i => `${i.src} ${i.real || i.type}`).join(', ')}; ` +
        `touch icon ${m.touch})`);

  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller &&
                                   navigator.serviceWorker.controller.state === 'activated', null, { timeout: 60000 });
  const stored = await page.evaluate(async () => {
    const names = (await caches.keys()).filter(n => n.startsWith('idlefactory-'));
    const cache = await caches.open(names[0]);
    const keys = (await cache.keys()).map(r => new URL(r.url).pathname.split('/').pop());
    return { names, keys };
  });
  check(stored.names.length === 1 && ['index.html', 'manifest.webmanifest'].every(n => stored.keys.includes(n)) &&
        ['js', 'wasm', 'data'].every(x => stored.keys.some(k => new RegExp(`^idlefactory\\.[0-9a-f]{10}\\.${x}$`).test(k))),
        `a service worker controls the page and keeps the whole build (${stored.names[0]}: ${stored.keys.length} files)`);
}

// Offline: the network gone, a reload opens the game from the worker's copy, with the
// progress, and it plays on (the office earns coin and COLLECT banks it).
async function checkOffline(context, page, floors, cash) {
  await context.setOffline(true);
  try {
    await page.reload();
    let s = await waitFor(page, 'the main screen offline', st => st.ready, 90);
    check(s.floors === floors && s.cash >= cash, `offline, a reload opens the game with its progress (cash ${s.cash})`);
    await waitFor(page, 'coin offline', st => st.coin > 0, 90);
    const before = s.cash;
    s = await tapUntil(page, COLLECT, 'collecting offline', st => st.cash > before);
    check(true, `and it plays on offline: COLLECT banks the coin (${before} -> ${s.cash})`);
  } finally {
    await context.setOffline(false);
  }
}

// The page reloaded offline took its sounds from the stored build, at the first try.
async function checkSoundsOffline(page) {
  const s = await waitFor(page, 'the music after the offline reload', st => st.music > 0, 30);
  const r = await page.evaluate(() => {
    const late = performance.getEntriesByType('resource').filter(e => /idlefactory-sounds\.[0-9a-f]{10}\.data$/.test(e.name));
    return { fetched: late.length, stored: late.length > 0 && late[0].workerStart > 0, state: Module.lateSoundsState };
  });
  check(r.fetched === 1 && r.stored && r.state === 'arrived' && s.music > 0,
        `offline, the sounds come from the stored build and the music plays (fetched ${r.fetched}, ` +
        `from the worker: ${r.stored}, ${r.state})`);
}

// A new build deployed over the served folder, as a host is updated: the worker and the
// page change (a new version), the page names the same script, module and assets.
function deployNextBuild(folder) {
  const zlib = require('zlib');
  const write = (name, text) => {
    fs.writeFileSync(path.join(folder, name), text);
    fs.writeFileSync(path.join(folder, name + '.br'), zlib.brotliCompressSync(text));
    fs.writeFileSync(path.join(folder, name + '.gz'), zlib.gzipSync(text));
  };
  const worker = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8');
  const version = /"version": "([0-9a-f]+)"/.exec(worker);
  const next = version[1] + 'a';
  write('sw.js', worker.replace(version[0], `"version": "${next}"`));
  const page = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
  write('index.html', page.replace('<head>', `<head>\n<meta name="build" content="${next}">`));
  return next;
}

// Waits until fn (which may be async) holds in the page, for at most that many seconds.
async function until(page, fn, seconds) {
  const end = Date.now() + seconds * 1000;
  while (!(await page.evaluate(fn)) && Date.now() < end) await page.waitForTimeout(100);
}

// The running game finds the new build and stores it whole beside its own, and goes on as
// it was; the next start is the new build alone, old cache gone, progress kept.
async function checkNewBuild(page, folder, floors, cash) {
  const next = deployNextBuild(folder);
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await until(page, async () => !!(await navigator.serviceWorker.getRegistration()).waiting, 60);
  const during = await page.evaluate(async () => ({
    build: (document.querySelector('meta[name=build]') || {}).content || null,
    caches: (await caches.keys()).filter(n => n.startsWith('idlefactory-')),
  }));
  check(during.build === null && during.caches.length === 2 && during.caches.includes(`idlefactory-${next}`),
        `a new build is stored whole beside the running one, which plays on (${during.caches.join(', ')})`);
  await page.reload();
  const s = await waitFor(page, 'the new build', st => st.ready, 90);
  const build = await page.evaluate(() => (document.querySelector('meta[name=build]') || {}).content || null);
  // (the old cache goes as the new worker takes over, while the page loads)
  await until(page, async () => (await caches.keys()).filter(n => n.startsWith('idlefactory-')).length === 1, 15);
  const after = await page.evaluate(async () => (await caches.keys()).filter(n => n.startsWith('idlefactory-')));
  check(build === next && after.length === 1 && after[0] === `idlefactory-${next}` && s.floors === floors &&
        s.cash >= cash,
        `the next start is the new build alone, the old one deleted, progress kept (${build}: ${after.join(', ')})`);
}

// Where the record-and-replay block finds the desktop game: the checkout's debug build.
const nativeGame = path.join(__dirname, '..', '..', 'build', 'debug', 'idlefactory');

// Plays a recording back with the desktop game: its exit code and what it said.
function replayNatively(file) {
  const run = require('child_process').spawnSync(nativeGame, ['--replay', file],
                                                 { encoding: 'utf8', timeout: 180000 });
  return { code: run.status, err: (run.stderr || '') + (run.error ? run.error.message : '') };
}

// Where the first checkpoint's hash starts: after the header (magic, version, build,
// digest, seed, step, clock, interval, screen, origin, store), the checkpoint's token and
// its frame count.
function firstCheckpointHash(bytes) {
  let at = 5;
  const varint = () => { let v = 0, shift = 0, b; do { b = bytes[at++]; v += (b & 0x7f) * 2 ** shift; shift += 7; } while (b & 0x80); return v; };
  const string = () => { const n = varint(); at += n; };
  string(); string(); varint(); at += 8; varint(); varint(); varint(); varint(); string();
  for (let n = varint(); n > 0; n--) {
    string();
    const type = bytes[at++];
    if (type === 0) varint(); else if (type === 1) at += 4; else string();
  }
  if (bytes[at++] !== 0xd3) return -1;
  varint();
  return at;
}

// ?record=1 on a phone: the page records the run and offers it for download as it stands
// (the run goes on), in a corner that covers none of the controls; the desktop game plays
// the download back to the same checkpoints, and refuses it with a checkpoint changed.
async function recordAndReplay() {
  const browser = await chromium.launch({
    executablePath, headless: true, chromiumSandbox: !isRoot,
    args: ['--disable-background-networking', '--disable-component-update', '--no-first-run',
           '--use-angle=swiftshader', '--enable-unsafe-swiftshader'] });
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'idlefactory-recording-'));
  try {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true,
                                               hasTouch: true, acceptDownloads: true });
    const page = await context.newPage();
    page.on('pageerror', e => console.log(`page error: ${e.message}`));
    await page.goto(url + '?record=1');
    await waitFor(page, 'a recorded game: the main screen', st => st.ready, 90);
    const link = page.locator('#recording');
    check(await link.isVisible(), 'with ?record=1 the page offers the recording');
    const box = await link.boundingBox();
    const covered = [];
    for (const scenePath of [COLLECT, BUILD_FIRST_FLOOR]) {
      const at = await locate(page, scenePath);
      if (at.error) continue;
      const x = at.x * 390, y = at.y * 844;
      if (x >= box.x - 4 && x <= box.x + box.width + 4 && y >= box.y - 4 && y <= box.y + box.height + 4)
        covered.push(scenePath);
    }
    check(covered.length === 0, `the recording's link covers no control (${covered.join(', ') || 'none'})`);
    await tapUntil(page, BUILD_FIRST_FLOOR, 'a recorded greeting', st => st.openWindows.includes('NewFloorWindow'));
    let s = await tapUntil(page, GREETING_OK, 'a recorded first floor',
                           st => st.floors === 1 && !st.openWindows.includes('NewFloorWindow'));
    const cashBefore = s.cash;
    await waitFor(page, 'recorded coin', st => st.coin > 0, 90);
    s = await tapUntil(page, COLLECT, 'a recorded collection', st => st.cash > cashBefore);
    await page.screenshot({ path: path.join(dir, 'recording.png') });
    const [download] = await Promise.all([page.waitForEvent('download', { timeout: 30000 }), link.click()]);
    const file = path.join(dir, 'browser.rpl');
    await download.saveAs(file);
    const bytes = fs.readFileSync(file);
    check(bytes.length > 100 && bytes.subarray(0, 4).toString('latin1') === 'IFRP' &&
          /\.rpl$/.test(download.suggestedFilename()),
          `"Download recording" saves the recording (${download.suggestedFilename()}, ${bytes.length} bytes)`);
    await waitFor(page, 'the game playing on after the download', st => st.frames > s.frames + 10, 30);
    check(true, 'the game plays on after the download');
    if (process.env.RECORDING_SCREENSHOT) fs.copyFileSync(path.join(dir, 'recording.png'), process.env.RECORDING_SCREENSHOT);
    await context.close();

    if (!fs.existsSync(nativeGame)) {
      console.log('skipped: no native build (build/debug/idlefactory) to replay the recording with');
      return;
    }
    const played = replayNatively(file);
    check(played.code === 0, `the desktop game replays the browser's recording bit for bit (exit ${played.code})` +
          (played.code === 0 ? '' : `: ${played.err.trim()}`));
    const hash = firstCheckpointHash(bytes);
    if (check(hash > 0, 'the recording starts with a checkpoint')) {
      const changed = Buffer.from(bytes);
      changed[hash] ^= 0x01;
      const damaged = path.join(dir, 'changed.rpl');
      fs.writeFileSync(damaged, changed);
      const refused = replayNatively(damaged);
      check(refused.code === 1 && /differs from the recording at frame 0/.test(refused.err),
            `a byte changed in a checkpoint is a difference (exit ${refused.code})`);
    }
  } finally {
    await browser.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

(async () => {
  await threeTimesScreen();
  await recordAndReplay();
  let context = await openBrowser();
  const consoleLines = await watchThePhone(context);
  await context.addInitScript(watchTheModule);
  let page = await openGame(context, 'first visit');
  checkConsoleLevels(consoleLines);
  await checkLoading(page);
  await checkLateSounds(page);
  let s = await state(page);
  check(s.floors === 0 && s.cash >= 0, `a new game starts with no floor built (cash ${s.cash})`);
  const box = await page.locator('#canvas').boundingBox();
  check(box.width === 390 && box.height === 780, `the canvas fills the phone's screen (${box.width}x${box.height})`);
  // A phone keeps a page's sound suspended until the first touch; headless Chromium lets
  // it play at once, so suspend it as the phone would have.
  check(await page.evaluate(async () => {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (!audio) return false;
    await audio.suspend();
    return audio.state === 'suspended';
  }), 'the game plays its sound through the page\'s audio');

  await tapUntil(page, BUILD_FIRST_FLOOR, 'the new-floor greeting', st => st.openWindows.includes('NewFloorWindow'));
  check(await page.evaluate(() => Module.SDL2.audioContext.state === 'running'), 'the first tap starts the sound');
  s = await tapUntil(page, GREETING_OK, 'the first floor',
                     st => st.floors === 1 && !st.openWindows.includes('NewFloorWindow'));
  check(true, 'a tap builds the first floor and another closes its greeting');
  const cashBefore = s.cash;
  s = await waitFor(page, 'coin in the office', st => st.coin > 0, 90);
  await page.waitForTimeout(1000);
  s = await tapUntil(page, COLLECT, 'the collected coin', st => st.cash > cashBefore);
  const cash = s.cash;
  check(true, `COLLECT banks the office's coin: cash ${cashBefore} -> ${cash}`);

  // A second tab on the same profile would overwrite this one's progress.
  const second = await context.newPage();
  await second.goto(url);
  await second.waitForFunction(() => window.gameStopped, null, { timeout: 15000 });
  const refusal = await second.evaluate(() => window.gameStopped);
  check(/another tab/.test(refusal), `a second tab refuses to play the same save ("${refusal}")`);
  await second.close();

  // Collect again and reload at once: what the last moment earned must survive too.
  await waitFor(page, 'more coin', st => st.coin > 0, 90);
  s = await tapUntil(page, COLLECT, 'the second collection', st => st.cash > cash);
  const lastCash = s.cash;
  await page.reload();
  await waitFor(page, 'after a reload', st => st.ready, 90);
  s = await state(page);
  check(s.floors === 1 && s.cash >= lastCash,
        `a reload straight after collecting keeps the floor and the cash (${lastCash} -> ${s.cash})`);
  checkKeptArt(consoleLines);

  // Installable, and playable without the network.
  await checkInstallable(page);
  await checkOffline(context, page, 1, lastCash);
  await checkSoundsOffline(page);
  if (servedFolder) {
    s = await state(page);
    await checkNewBuild(page, servedFolder, 1, s.cash);
  } else {
    console.log('(no served folder given: the update to a new build is not tried)');
  }

  // Hidden for two hours (headless Chromium never hides a page, so the page is told it is
  // hidden, and its clock moved on): the game loses focus, and shown again it offers what
  // the factory earned meanwhile.
  await setHidden(page, true);
  s = await state(page);
  check(s.visible === false, 'a hidden page pauses the game');
  await page.waitForTimeout(500);
  check((await state(page)).frames === s.frames, 'a hidden page runs no frames (nothing earns twice: in play and as time away)');
  await page.clock.setSystemTime(Date.now() + 2 * 3600 * 1000);
  await setHidden(page, false);
  s = await waitFor(page, 'the welcome-back offer', st => st.openWindows.includes('OfflineWindow'), 10);
  check(s.visible === true, 'shown two hours later, the game resumes with the welcome-back offer');

  await context.close();
  context = await openBrowser();
  await watchThePhone(context);
  page = await openGame(context, 'after a browser restart');
  s = await state(page);
  check(s.floors === 1 && s.cash >= lastCash, `closing and reopening the browser keeps them (${s.cash})`);
  await turnThePhone(page);
  await backOnTheHint(page);
  await phoneKeysAndVibration(page);
  await saveRoundTrip(page);
  await context.close();
  await desktopAndSideways();

  fs.rmSync(profile, { recursive: true, force: true });
  if (failures) { console.log(`${failures} browser check(s) failed`); process.exit(1); }
  console.log('browser test passed');
})().catch(e => {
  console.log(`FAILED ${e.message}`);
  fs.rmSync(profile, { recursive: true, force: true });
  process.exit(1);
});
