// node web_first_frame.js SITE [LOADS]: how long after the page was opened the web bundle shows its
// first frame in headless Chromium, for a first visit (a fresh browser context: nothing cached, no
// service worker), and what that visit cost the server: the bytes it sent until the service worker
// held its offline copy, against one download of the whole bundle as the server compresses it
// (gzip -9). Prints each load's milestones, the median first frame and the worst cost.
'use strict';
const path = require('path');
const tests = path.join(__dirname, '..', 'tests', 'web');
const {Cdp} = require(path.join(tests, 'cdp.js'));
const {SiteServer, HeadlessChromium, until} = require(path.join(tests, 'browser.js'));

const [site, loadsText] = process.argv.slice(2);
const loads = Number(loadsText || 5);

(async () => {
  const server = await new SiteServer().start(site);
  const chromium = new HeadlessChromium();
  const firstFrames = [];
  const costs = [];
  try {
    await chromium.start();
    const browser = await Cdp.connect(chromium.browserUrl);
    const version = await browser.send('Browser.getVersion');
    const debugPort = chromium.debugPort;
    for (let i = 0; i < loads; i++) {
      const {browserContextId} = await browser.send('Target.createBrowserContext');
      const {targetId} = await browser.send('Target.createTarget', {url: 'about:blank', browserContextId});
      const page = await Cdp.connect('ws://127.0.0.1:' + debugPort + '/devtools/page/' + targetId);
      await page.send('Page.enable');
      await page.send('Emulation.setDeviceMetricsOverride', {width: 360, height: 640, deviceScaleFactor: 2, mobile: true});
      server.resetCount();
      await page.send('Page.navigate', {url: server.url});
      await until('the first frame', async () => {
        const state = await page.evaluate('window.rumble ? rumble.state : ""');
        if (state === 'failed') throw new Error(await page.evaluate('rumble.error'));
        return state === 'running';
      }, 60000);
      const marks = await page.evaluate('rumble.marks');
      firstFrames.push(marks.firstFrame);
      await until('the offline copy', () => page.evaluate('!!(navigator.serviceWorker && navigator.serviceWorker.controller)'), 60000);
      costs.push(server.bytesSent / server.compressedSize());
      console.log('load ' + (i + 1) + ': downloaded and compiled ' + marks.downloaded + ' ms, module ready ' + marks.initialized +
                  ' ms, first frame ' + marks.firstFrame + ' ms; the server sent ' + server.bytesSent + ' bytes');
      page.close();
      await browser.send('Target.disposeBrowserContext', {browserContextId});
    }
    firstFrames.sort((a, b) => a - b);
    console.log('first frame (median of ' + loads + ', ' + version.product + '): ' +
                firstFrames[Math.floor(firstFrames.length / 2)] + ' ms after the page was opened');
    console.log('cold visit (worst of ' + loads + '): the server sent ' + Math.max(...costs).toFixed(2) +
                ' times the bundle\'s compressed size of ' + server.compressedSize() + ' bytes (at most 1.10 wanted)');
  } finally {
    await chromium.stop();
    server.remove();
  }
})().catch((error) => {
  console.error('web_first_frame: ' + error.message);
  process.exit(1);
});
