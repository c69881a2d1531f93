// Pictures of the browser build in headless Chromium at a phone's size (390 x 844 points,
// two pixels a point, touch): the loading bar on a slow connection, the main screen, and
// the first floor built by a tap. Run by tools/screenshots-web.sh.
'use strict';
const { chromium } = require(require('path').join(__dirname, '..', 'tests', 'web', 'node_modules', 'playwright-core'));
const [url, out, executablePath] = process.argv.slice(2);
const isRoot = process.getuid && process.getuid() === 0;

(async () => {
  const browser = await chromium.launch({
    executablePath, chromiumSandbox: !isRoot,
    args: ['--disable-background-networking', '--disable-component-update', '--no-first-run',
           '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2,
                                             isMobile: true, hasTouch: true });
  const page = await context.newPage();
  // A slow connection, so that the loading bar is caught half way.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
                 { offline: false, latency: 40, downloadThroughput: 300 * 1024, uploadThroughput: 100 * 1024 });
  const loaded = page.goto(url);
  await page.waitForFunction(() => parseFloat(document.getElementById('fill').style.width) > 40, null,
                             { timeout: 60000 });
  await page.screenshot({ path: `${out}/browser-loading.png` });
  await loaded;
  await page.waitForFunction(() => window.gameState && window.gameState.ready, null, { timeout: 120000 });
  await page.waitForTimeout(1500);
  await page.screenshot({ path: `${out}/browser-phone.png` });
  const at = JSON.parse(await page.evaluate(() => Module.ccall('idlefactory_locate', 'string', ['string'],
                                                                ['Pool/Factory_1_1(Clone)/FactoryUI/Lock/btnUpgrade'])));
  await page.touchscreen.tap(at.x * 390, at.y * 844);
  await page.waitForFunction(() => window.gameState.openWindows.includes('NewFloorWindow'), null, { timeout: 10000 });
  await page.waitForTimeout(1000);
  await page.screenshot({ path: `${out}/browser-new-floor.png` });
  await browser.close();
})().catch(e => { console.error(`screenshots-web: ${e.message}`); process.exit(1); });
