// Plays the browser build in headless Chromium as a phone would: a portrait screen with
// touch. Opens the page, waits for the main screen, builds the free first floor by a tap,
// waits for coin, collects it and reads the cash the page publishes; then checks that the
// progress is still there after a reload and after the browser is closed and opened again
// on the same profile, that a second tab refuses to run the same save, that a page hidden
// for a while pauses the game and comes back to its offline earnings, and that the first
// tap starts the sound.
//
//   node tests/web/browser_test.cjs URL
// Chromium is found on PATH (or CHROMIUM names it); playwright-core drives it.
'use strict';
const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const url = process.argv[2];
if (!url) { console.error('usage: node tests/web/browser_test.cjs URL'); process.exit(2); }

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
const SETTINGS = 'Win_SettingsWindow/Root/BG/';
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

(async () => {
  let context = await openBrowser();
  let page = await openGame(context, 'first visit');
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

  // Hidden for two hours (headless Chromium never hides a page, so the page is told it is
  // hidden, and its clock moved on): the game loses focus, and shown again it offers what
  // the factory earned meanwhile.
  await setHidden(page, true);
  s = await state(page);
  check(s.visible === false, 'a hidden page pauses the game');
  await page.clock.setSystemTime(Date.now() + 2 * 3600 * 1000);
  await setHidden(page, false);
  s = await waitFor(page, 'the welcome-back offer', st => st.openWindows.includes('OfflineWindow'), 10);
  check(s.visible === true, 'shown two hours later, the game resumes with the welcome-back offer');

  await context.close();
  context = await openBrowser();
  page = await openGame(context, 'after a browser restart');
  s = await state(page);
  check(s.floors === 1 && s.cash >= lastCash, `closing and reopening the browser keeps them (${s.cash})`);
  await saveRoundTrip(page);
  await context.close();

  fs.rmSync(profile, { recursive: true, force: true });
  if (failures) { console.log(`${failures} browser check(s) failed`); process.exit(1); }
  console.log('browser test passed');
})().catch(e => {
  console.log(`FAILED ${e.message}`);
  fs.rmSync(profile, { recursive: true, force: true });
  process.exit(1);
});
