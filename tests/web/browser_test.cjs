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

(async () => {
  await threeTimesScreen();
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
  await context.close();

  fs.rmSync(profile, { recursive: true, force: true });
  if (failures) { console.log(`${failures} browser check(s) failed`); process.exit(1); }
  console.log('browser test passed');
})().catch(e => {
  console.log(`FAILED ${e.message}`);
  fs.rmSync(profile, { recursive: true, force: true });
  process.exit(1);
});
