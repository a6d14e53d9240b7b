// The web bundle in headless Chromium (WebGL 2 through SwiftShader), driven as a phone would be:
// it loads the served site, waits for the first frame, taps to start, steers with the floating
// joystick through DevTools touch events and checks from screenshots that the Arena is drawn and
// the fighter walked. Then a hidden page or a blurred window must silence the game until it is
// back, the canvas must follow a rotation, a value saved through the game's
// settings store must survive a reload, a new build on the server must replace the offline copy,
// the game must load again with the server gone (the service worker's copy), a lost WebGL context
// must come back drawing, and where storage is refused the game must play on, saying so once.
//
//   node web_bundle_test.js SITE_FOLDER OUTPUT_FOLDER
// Screenshots go to OUTPUT_FOLDER. It exits 0 when every check passed, 1 otherwise, naming the check.
'use strict';
const fs = require('fs');
const path = require('path');
const {Cdp} = require('./cdp.js');
const {SiteServer, HeadlessChromium, until} = require('./browser.js');
const png = require('./png.js');
const {arenaProblems, grassTop, lowerBrightness} = require('./picture.js');

const [site, output] = process.argv.slice(2);
if (!site || !output) {
  console.error('usage: node web_bundle_test.js SITE_FOLDER OUTPUT_FOLDER');
  process.exit(2);
}
fs.mkdirSync(output, {recursive: true});

const kWidth = 360, kHeight = 640;  // CSS pixels of a small phone, drawn at twice the pixels
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
let passed = 0;
const failures = [];

function check(name, ok, detail) {
  if (ok) {
    passed++;
    console.log('ok   ' + name);
  } else {
    failures.push(name);
    console.log('FAIL ' + name + (detail ? ': ' + detail : ''));
  }
}

class Page {
  constructor(cdp) {
    this.cdp = cdp;
    this.console = [];
    const receive = cdp.receive.bind(cdp);
    cdp.receive = (message) => {
      if (message.method === 'Runtime.consoleAPICalled')
        this.console.push(message.params.type + ': ' + message.params.args.map((a) => a.value).join(' '));
      if (message.method === 'Runtime.exceptionThrown')
        this.console.push('exception: ' + JSON.stringify(message.params.exceptionDetails.exception || message.params.exceptionDetails.text));
      receive(message);
    };
  }

  async open(width = kWidth, height = kHeight) {
    await this.cdp.send('Page.enable');
    await this.cdp.send('Runtime.enable');
    await this.resize(width, height);
    await this.cdp.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    await this.cdp.send('Emulation.setFocusEmulationEnabled', {enabled: true});
  }

  // A phone or tablet held either way, at twice the pixels (what the canvas then draws at).
  resize(width, height, scale = 2) {
    const type = width > height ? 'landscapePrimary' : 'portraitPrimary';
    return this.cdp.send('Emulation.setDeviceMetricsOverride',
      {width, height, deviceScaleFactor: scale, mobile: true, screenOrientation: {type, angle: width > height ? 90 : 0}});
  }

  evaluate(expression) {
    return this.cdp.evaluate(expression);
  }

  // The game's UI on screen now, in CSS pixels from the top-left (see UiLayoutReport.h).
  async layout() {
    const report = JSON.parse(await this.evaluate('Module.ccall("rumble_ui_layout", "string", [], [])'));
    const css = await this.evaluate('[innerWidth, innerHeight]');
    const scale = css[0] / report.screen[0];
    const box = ([x, y, w, h]) => ({left: x * scale, top: css[1] - (y + h) * scale, width: w * scale, height: h * scale});
    return {
      width: css[0], height: css[1],
      controls: report.controls.map((c) => ({path: c.path, kind: c.kind, alpha: c.alpha, interactable: c.interactable,
                                            rect: box(c.rect), hit: box(c.hit)})),
      labels: report.labels.map((l) => ({path: l.path, text: l.text, alpha: l.alpha, rect: box(l.rect), lineCss: l.linePx * scale})),
    };
  }

  async control(pathEnd) {
    return (await this.layout()).controls.find((c) => c.path.endsWith(pathEnd)) || null;
  }

  async tap(x, y) {
    await this.touch('touchStart', [{x, y, id: 9}]);
    await sleep(60);
    await this.touch('touchEnd', []);
  }

  // Waits until the game draws; throws with the page's own error when it failed to start.
  async running(timeoutMs = 60000) {
    await until('the first frame', async () => {
      const state = await this.evaluate('window.rumble ? window.rumble.state : "none"');
      if (state === 'failed') throw new Error('the page failed: ' + (await this.evaluate('window.rumble.error')));
      return state === 'running';
    }, timeoutMs);
    // The loading screen fades out over the first frames; a picture taken before it has gone
    // shows the fade, not the game.
    await until('the loading screen to fade', () =>
      this.evaluate('getComputedStyle(document.getElementById("loading")).opacity === "0"'), 10000);
  }

  async screenshot(name) {
    const shot = await this.cdp.send('Page.captureScreenshot', {format: 'png'});
    const bytes = Buffer.from(shot.data, 'base64');
    fs.writeFileSync(path.join(output, name + '.png'), bytes);
    return png.decode(bytes);
  }

  touch(type, points) {
    return this.cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
  }
}

async function tapToStart(page, checked = true) {
  const before = await page.screenshot(checked ? '1-loaded' : '9-hud-before');
  const problems = arenaProblems(before);
  if (checked) check('the Arena is drawn at the first frame', problems.length === 0, problems.join('; '));
  // The browser keeps sound suspended until the player touches the page.
  const sound = () => page.evaluate('Object.values(AL.contexts).filter(Boolean).map((c) => c.audioCtx.state).join(",")');
  const soundBefore = await sound();
  await page.touch('touchStart', [{x: kWidth / 2, y: kHeight / 2, id: 1}]);
  await sleep(80);
  await page.touch('touchEnd', []);
  await sleep(200);
  const soundAfter = await sound();
  if (checked)
    check('the first touch unlocks the sound', soundBefore === 'suspended' && soundAfter === 'running',
          'sound was ' + soundBefore + ', then ' + soundAfter);
  // The start screen dims the arena; the tap lifts it.
  let after = null;
  const dimmed = lowerBrightness(before);
  await until('the start screen to go', async () => {
    after = await page.screenshot('2-started');
    return lowerBrightness(after) > dimmed + 8;
  }, 10000).catch(() => {});
  if (checked) check('a tap starts the game', after && lowerBrightness(after) > dimmed + 8,
        'brightness ' + dimmed.toFixed(1) + ' before, ' + (after ? lowerBrightness(after).toFixed(1) : '?') + ' after');
  return after;
}

async function steerForward(page, started) {
  const x = kWidth / 2, from = kHeight * 0.78;
  const startTop = grassTop(started);
  await page.touch('touchStart', [{x, y: from, id: 2}]);
  for (let i = 1; i <= 8; i++) {
    await page.touch('touchMove', [{x, y: from - 10 * i, id: 2}]);
    await sleep(30);
  }
  // A second finger lands and stays put: the first one keeps steering.
  await page.touch('touchStart', [{x, y: from - 80, id: 2}, {x: kWidth * 0.15, y: kHeight * 0.9, id: 3}]);
  let walked = null, moved = 0;
  const end = Date.now() + 10000;
  for (let wiggle = 0; Date.now() < end; wiggle++) {
    await page.touch('touchMove', [{x: x + (wiggle % 2), y: from - 80, id: 2}, {x: kWidth * 0.15, y: kHeight * 0.9, id: 3}]);
    await sleep(150);
    if (wiggle % 4 !== 3) continue;
    walked = await page.screenshot('3-walking');
    moved = grassTop(walked) - startTop;
    if (moved > 0.15) break;
  }
  await page.touch('touchEnd', []);
  check('the joystick walks the fighter forward', moved > 0.15,
        'the far wall came ' + Math.round(moved * 100) + '% of the screen closer (15% wanted)');
  if (walked) {
    const problems = arenaProblems(walked);
    check('the Arena is still drawn while walking', problems.length === 0, problems.join('; '));
  }
}

// The page hidden (another app, the home screen) or the window blurred: the game pauses and its
// sound with it, until the page is back. The browser's events are sent as the page would get them.
async function pausesWhileAway(page) {
  // Looping sounds (the music) only: a short effect may end on its own while the check runs.
  const playing = () => page.evaluate(`Object.values(AL.contexts).filter(Boolean)
    .flatMap((c) => Object.values(c.sources)).filter((s) => s.looping && s.state === 0x1012).length`);
  const hide = (hidden) => page.evaluate(`(() => {
    Object.defineProperty(document, 'hidden', {value: ${hidden}, configurable: true});
    Object.defineProperty(document, 'visibilityState', {value: '${hidden ? 'hidden' : 'visible'}', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
    return true;
  })()`);
  const focus = (type) => page.evaluate(`window.dispatchEvent(new FocusEvent('${type}'))`);
  // A sound still fading in or out after the pause panel closed would change the count mid-check.
  let last = -1;
  await until('the looping sounds to settle', async () => {
    const now = await playing();
    const settled = now === last && now > 0;
    last = now;
    if (!settled) await sleep(400);
    return settled;
  }, 10000).catch(() => {});
  const before = await playing();
  await hide(true);
  const hidden = await playing();
  await hide(false);
  const shown = await playing();
  check('a hidden page silences the game until it shows again', before > 0 && hidden === 0 && shown === before,
        'sounds playing: ' + before + ', hidden ' + hidden + ', shown again ' + shown);
  await focus('blur');
  const blurred = await playing();
  await focus('focus');
  const focused = await playing();
  check('a blurred window silences the game until it has focus again', blurred === 0 && focused === before,
        'sounds playing: ' + before + ', blurred ' + blurred + ', focused ' + focused);
}

// A first visit: the page downloads the bundle once, and the service worker that registers after
// the first frame fills its copy from what the browser already has.
async function downloadsOnce(page, server) {
  await until('the service worker to take over', () =>
    page.evaluate('!!(navigator.serviceWorker && navigator.serviceWorker.controller)'), 30000).catch(() => {});
  const bundle = server.compressedSize();
  const sent = server.bytesSent;
  const fetched = server.requests.filter((r) => r.status === 200).map((r) => r.name);
  check('a first visit costs one download of the bundle', sent > 0 && sent <= 1.1 * bundle,
        'the server sent ' + sent + ' bytes for a ' + bundle + '-byte bundle (at most 1.1 times wanted); ' +
        'full answers: ' + fetched.join(', '));
}

// The browser's back button is the game's Escape: it pauses play, and again closes the pause.
// There is nothing to quit to in a tab, so the pause offers no exit.
async function backPauses(page) {
  const resume = () => page.control('PanelPause/Safe/Frame/Resume');
  await page.evaluate('history.back(), true');
  await until('the pause panel', resume, 10000).catch(() => {});
  check('the back button pauses the game', !!(await resume()));
  const exit = (await page.layout()).controls.find((c) => /PanelPause\/.*Exit$/.test(c.path));
  check('the pause panel has no exit in a browser', !exit, exit && exit.path);
  await page.evaluate('history.back(), true');
  await until('the pause panel to close', async () => !(await resume()), 10000).catch(() => {});
  check('back again closes the pause panel', !(await resume()));
}

// A second tab on the same site waits while the first plays, saving nothing, until the player
// takes over there; the first then stops and saves nothing more.
async function oneTabPlays(first, openSecond, label) {
  const second = await openSecond();
  await until('the second tab to stand aside', async () => (await second.evaluate('rumble.state')) === 'elsewhere', 30000)
    .catch(() => {});
  check(label + ': a second tab says the game is open in another tab',
        (await second.evaluate('rumble.state')) === 'elsewhere' &&
        (await second.evaluate('document.getElementById("elsewhere-text").textContent')) === 'Rumble Rooms is open in another tab.',
        'state ' + (await second.evaluate('rumble.state')));
  check(label + ': the waiting tab refuses to save', (await second.evaluate('rumble.setInt("WebTest_Tabs", 1)')) === false);
  check(label + ': the first tab plays on', (await first.evaluate('rumble.state')) === 'running');
  const gems = 500 + Math.floor(Math.random() * 400);
  const flushes = await first.evaluate('Module.rumble.flushes');
  await first.evaluate('rumble.setInt("WebTest_Tabs", ' + gems + ')');
  await until('the first tab to save', () => first.evaluate('Module.rumble.flushes > ' + flushes + ' && Module.rumble.savesIdle()'), 10000)
    .catch(() => {});

  await second.evaluate('document.getElementById("play-here").click(), true');
  await second.running();
  await until('the first tab to stop', async () => (await first.evaluate('rumble.state')) === 'elsewhere', 10000).catch(() => {});
  check(label + ': taking over stops the first tab', (await first.evaluate('rumble.state')) === 'elsewhere');
  check(label + ': the tab that took over has the first tab\'s saves',
        (await second.evaluate('rumble.getInt("WebTest_Tabs", -1)')) === gems);
  const stoppedFlushes = await first.evaluate('Module.rumble.flushes');
  check(label + ': the stopped tab refuses to save', (await first.evaluate('rumble.setInt("WebTest_Tabs", 111)')) === false);
  await first.evaluate('Module.rumble.flushSaves(), true');
  await sleep(300);
  check(label + ': the stopped tab writes nothing to storage', (await first.evaluate('Module.rumble.flushes')) === stoppedFlushes);
  const before = await second.evaluate('Module.rumble.flushes');
  await second.evaluate('rumble.setInt("WebTest_TabsSecond", 7)');
  await until('the second tab to save', () => second.evaluate('Module.rumble.flushes > ' + before + ' && Module.rumble.savesIdle()'), 10000)
    .catch(() => {});
  await second.close();
  // A closed tab lets go of its lock a moment after it is gone.
  await until('the second tab to let go', () => first.evaluate(
    '!navigator.locks || navigator.locks.query().then((q) => q.held.length === 0)'), 10000).catch(() => {});
  // The first tab plays again through its own button (a fresh start there), with the saves of both.
  await first.evaluate('document.getElementById("play-here").click(), true');
  await until('the first tab to start afresh', async () => (await first.evaluate('rumble.state')) !== 'elsewhere', 20000)
    .catch(() => {});
  await first.running();
  const read = [await first.evaluate('rumble.getInt("WebTest_Tabs", -1)'), await first.evaluate('rumble.getInt("WebTest_TabsSecond", -1)')];
  check(label + ': no tab lost the other\'s saves', read[0] === gems && read[1] === 7, 'read ' + read.join(', ') + ', wanted ' + gems + ', 7');
}

// The panels a player meets, portrait and landscape, phone and tablet: every control inside the
// screen, and at 360 x 640 every touch target at least 44 CSS pixels and every text 14.
const kScreens = [
  {name: 'phone', width: 360, height: 640},
  {name: 'phone-landscape', width: 844, height: 390},
  {name: 'tablet-landscape', width: 1180, height: 820},
];

// `scope` picks the controls and labels of the panel in front (a part of their path).
// Turns the device and waits until the game lays its UI out for the new screen.
async function settle(page, screen) {
  await page.resize(screen.width, screen.height);
  await until('the UI to follow ' + screen.width + 'x' + screen.height, async () => {
    const report = JSON.parse(await page.evaluate('Module.ccall("rumble_ui_layout", "string", [], [])'));
    const css = await page.evaluate('[innerWidth, innerHeight]');
    return css[0] === screen.width && css[1] === screen.height &&
           Math.abs(report.screen[0] / report.screen[1] - screen.width / screen.height) < 0.01;
  }, 10000);
}

async function fitsTheScreen(page, what, screen, shotName, scope = '') {
  await settle(page, screen);
  await sleep(400);  // the panel's own opening motion
  const layout = await page.layout();
  await page.screenshot(shotName);
  const shown = layout.controls.filter((c) => c.alpha > 0.05 && c.path.includes(scope));
  const out = shown.filter((c) => c.rect.left < -1 || c.rect.top < -1 || c.rect.left + c.rect.width > layout.width + 1 ||
                                  c.rect.top + c.rect.height > layout.height + 1);
  const at = what + ' at ' + screen.width + 'x' + screen.height;
  check(at + ': every control is inside the screen', shown.length > 0 && out.length === 0,
        shown.length === 0 ? 'no controls' : out.map((c) => c.path + ' ' + JSON.stringify(c.rect)).join('; '));
  // A control under another (a level under the buttons) cannot be reached; one inside another is
  // part of it.
  const overlap = (a, b) => Math.max(0, Math.min(a.left + a.width, b.left + b.width) - Math.max(a.left, b.left)) *
                            Math.max(0, Math.min(a.top + a.height, b.top + b.height) - Math.max(a.top, b.top));
  const covered = [];
  for (const a of shown)
    for (const b of shown)
      if (a !== b && !b.path.startsWith(a.path + '/') && !a.path.startsWith(b.path + '/') && a.path < b.path &&
          overlap(a.rect, b.rect) > 0.1 * Math.min(a.rect.width * a.rect.height, b.rect.width * b.rect.height))
        covered.push(a.path + ' and ' + b.path);
  check(at + ': no control lies under another', covered.length === 0, covered.join('; '));
  if (screen.width !== 360) return layout;
  // The canvas is a whole number of pixels, at the device's ratio or less while frames run long:
  // what is exactly 44 CSS px by the layout measures up to 1% either way.
  const atLeast = (value, wanted) => value >= wanted * 0.99;
  const small = shown.filter((c) => c.interactable && !(atLeast(c.hit.width, 44) && atLeast(c.hit.height, 44)));
  check(what + ' at 360x640: every touch target is at least 44 CSS px', small.length === 0,
        small.map((c) => c.path + ' ' + Math.round(c.hit.width) + 'x' + Math.round(c.hit.height)).join('; '));
  const tiny = layout.labels.filter((l) => l.alpha > 0.05 && l.path.includes(scope) && !atLeast(l.lineCss, 14));
  check(what + ' at 360x640: every text is at least 14 CSS px', tiny.length === 0,
        tiny.map((l) => l.path + ' "' + l.text + '" ' + l.lineCss.toFixed(1)).join('; '));
  return layout;
}

async function panelsFit(page, server) {
  const visit = async (scene) => {
    await page.cdp.send('Page.navigate', {url: server.url + '?scene=' + encodeURIComponent(scene)});
    await page.running();
  };
  await visit('Home');
  for (const screen of kScreens) await fitsTheScreen(page, 'Home', screen, '7-home-' + screen.name);
  for (const screen of kScreens) {
    await settle(page, screen);
    await sleep(300);  // the safe-area fit follows a frame later
    let settings = null;
    await until('the Settings button', async () => (settings = await page.control('Safe/Settings')), 10000);
    const r = settings.rect;
    await page.tap(r.left + r.width / 2, r.top + r.height / 2);
    await until('the settings panel', () => page.control('PanelSettings/Safe/Frame/Close'), 10000);
    await fitsTheScreen(page, 'Settings', screen, '8-settings-' + screen.name, '/PanelSettings/');
    const close = (await page.control('PanelSettings/Safe/Frame/Close')).rect;
    await page.tap(close.left + close.width / 2, close.top + close.height / 2);
    await until('the settings panel to close', async () => !(await page.control('PanelSettings/Safe/Frame/Close')), 10000);
  }
  await visit('Result Screen');
  for (const screen of kScreens) await fitsTheScreen(page, 'Result', screen, '9-result-' + screen.name);
  await visit('Arena');
  await tapToStart(page, false);
  await fitsTheScreen(page, 'The Arena\'s HUD', kScreens[0], '9-hud-phone');
  await fitsTheScreen(page, 'The Arena\'s HUD', kScreens[1], '9-hud-phone-landscape');
  // The back button opens the pause panel (the first touch armed it).
  await page.evaluate('history.back(), true');
  await until('the pause panel', () => page.control('PanelPause/Safe/Frame/Resume'), 10000);
  for (const screen of kScreens) await fitsTheScreen(page, 'Pause', screen, '9-pause-' + screen.name, '/PanelPause/');
}

async function followsARotation(page) {
  const turn = (width, height, type, angle) => page.cdp.send('Emulation.setDeviceMetricsOverride',
    {width, height, deviceScaleFactor: 2, mobile: true, screenOrientation: {type, angle}});
  await turn(kHeight, kWidth, 'landscapePrimary', 90);
  // Drawn at up to the pixel ratio, less while frames run long (a software GPU), never below one
  // pixel per CSS pixel.
  const size = () => page.evaluate('[canvas.width, canvas.height]');
  const turned = ([w, h]) => w >= kHeight && w <= kHeight * 2 && Math.abs(h - w * kWidth / kHeight) <= 1;
  await until('the canvas to follow the rotation', async () => turned(await size()), 10000).catch(() => {});
  check('the canvas follows a rotation at up to the pixel ratio', turned(await size()), 'canvas ' + (await size()).join('x'));
  // Turning the phone pauses play like any interruption; back resumes it, as a player would.
  if (await page.control('PanelPause/Safe/Frame/Resume')) {
    await page.evaluate('history.back(), true');
    await until('the pause panel to close', async () => !(await page.control('PanelPause/Safe/Frame/Resume')), 10000);
  }
  await sleep(300);
  const problems = arenaProblems(await page.screenshot('3-landscape'));
  check('the Arena is drawn on its side', problems.length === 0, problems.join('; '));
  await turn(kWidth, kHeight, 'portraitPrimary', 0);
  await until('the canvas to turn back', async () => {
    const [w, h] = await size();
    return h > w;
  }, 10000).catch(() => {});
}

async function savesSurviveAReload(page) {
  const value = 1000 + Math.floor(Math.random() * 9000);
  check('the browser keeps the saves', (await page.evaluate('Module.rumble.storage')) === 'kept',
        'storage is ' + (await page.evaluate('Module.rumble.storage')));
  const flushes = await page.evaluate('Module.rumble.flushes');
  check('a value is saved', await page.evaluate('rumble.setInt("WebTest_Reload", ' + value + ')'));
  await until('the save to reach the browser storage', () =>
    page.evaluate('Module.rumble.flushes > ' + flushes + ' && Module.rumble.savesIdle()'), 10000).catch(() => {});
  check('the save is written to IndexedDB after the change', await page.evaluate('Module.rumble.flushes > ' + flushes));
  await page.cdp.send('Page.reload');
  await page.running();
  const read = await page.evaluate('rumble.getInt("WebTest_Reload", -1)');
  check('the saved value is there after a reload', read === value, 'saved ' + value + ', read ' + read);
  return value;
}

// A new build on the server is a new service worker: it takes over, keeps only the new copy and
// the page offers a reload.
async function takesANewBuild(page, server) {
  await until('the service worker to take over', () =>
    page.evaluate('!!(navigator.serviceWorker && navigator.serviceWorker.controller)'), 20000).catch(() => {});
  check('a service worker keeps the bundle', await page.evaluate('!!navigator.serviceWorker.controller'));
  const {installabilityErrors} = await page.cdp.send('Page.getInstallabilityErrors');
  const manifest = await page.cdp.send('Page.getAppManifest');
  check('the browser can install the game', installabilityErrors.length === 0 && manifest.errors.length === 0,
        JSON.stringify(installabilityErrors.concat(manifest.errors)));
  const old = await page.evaluate('caches.keys().then((keys) => keys.join(","))');
  const version = (await page.evaluate('rumble.version')) || '';
  const next = version.split('').reverse().join('');
  server.edit('sw.js', (text) => text.replace("'" + version + "'", "'" + next + "'"));
  await page.cdp.send('Page.reload');
  await page.running();
  let caches = '';
  await until('the new build to replace the offline copy', async () => {
    caches = await page.evaluate('caches.keys().then((keys) => keys.join(","))');
    return caches === 'rumble-' + next;
  }, 20000).catch(() => {});
  check('a new build replaces the offline copy', caches === 'rumble-' + next, 'caches were ' + old + ', now ' + caches);
  await until('the page to offer a reload', () => page.evaluate('rumble.notices.includes("update")'), 5000).catch(() => {});
  check('the page offers the new build', await page.evaluate('rumble.notices.includes("update")'),
        'notices: ' + (await page.evaluate('rumble.notices.join(",")')));
}

async function playsOffline(page, server, value) {
  server.stop();
  await page.cdp.send('Page.reload');
  let started = true;
  await page.running(30000).catch((error) => {
    started = false;
    console.log('     ' + error.message);
  });
  check('the game loads again with the server gone', started);
  if (!started) return;
  const shot = await page.screenshot('4-offline');
  const problems = arenaProblems(shot);
  check('the offline copy draws the Arena', problems.length === 0, problems.join('; '));
  check('the saves are there offline too', (await page.evaluate('rumble.getInt("WebTest_Reload", -1)')) === value);
}

async function survivesALostContext(page) {
  await page.evaluate(`(() => {
    const lose = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    lose.loseContext();
    setTimeout(() => lose.restoreContext(), 500);
    return true;
  })()`);
  await sleep(1500);
  let problems = ['not checked'];
  await until('the restored context to draw', async () => {
    problems = arenaProblems(await page.screenshot('5-restored'));
    return problems.length === 0;
  }, 15000).catch(() => {});
  check('a lost WebGL context comes back drawing the Arena', problems.length === 0, problems.join('; '));
  const notices = await page.evaluate('rumble.notices.join(",")');
  check('the page did not ask for a reload', !notices.includes('contextLost'), 'notices: ' + notices);
}

async function playsOnWithoutStorage(page) {
  // As in a private window that refuses IndexedDB.
  await page.cdp.send('Page.addScriptToEvaluateOnNewDocument',
                      {source: 'Object.defineProperty(window, "indexedDB", {value: undefined, configurable: true});'});
  await page.cdp.send('Page.reload');
  await page.running();
  check('without storage the game still starts', (await page.evaluate('Module.rumble.storage')) === 'refused',
        'storage is ' + (await page.evaluate('Module.rumble.storage')));
  check('a value saved without storage is kept for the session', await page.evaluate(
    'rumble.setInt("WebTest_Memory", 7) && rumble.getInt("WebTest_Memory", 0) === 7'));
  await sleep(500);
  const notices = await page.evaluate('rumble.notices.join(",")');
  check('the page says once that progress will not be kept', notices === 'saves', 'notices: ' + notices);
  const problems = arenaProblems(await page.screenshot('6-no-storage'));
  check('the Arena is drawn without storage', problems.length === 0, problems.join('; '));
}

(async () => {
  const server = await new SiteServer().start(site);
  const chromium = new HeadlessChromium();
  try {
    const page = new Page(await Cdp.connect(await chromium.start()));
    const browser = await Cdp.connect(chromium.browserUrl);
    // Another page in the browser context given (the default one when none is), on the site.
    // `script` runs in it before any page's own.
    const openPage = async (browserContextId, query = '?scene=Arena', script = '') => {
      const {targetId} = await browser.send('Target.createTarget', {url: 'about:blank', browserContextId});
      const other = new Page(await Cdp.connect('ws://127.0.0.1:' + chromium.debugPort + '/devtools/page/' + targetId));
      other.close = () => browser.send('Target.closeTarget', {targetId});
      await other.open();
      if (script) await other.cdp.send('Page.addScriptToEvaluateOnNewDocument', {source: script});
      await other.cdp.send('Page.navigate', {url: server.url + query});
      return other;
    };
    await page.open();
    // The Arena, not the title: the checks look for its grass and walk its fighter.
    await page.cdp.send('Page.navigate', {url: server.url + '?scene=Arena'});
    await page.running();
    const firstFrame = await page.evaluate('rumble.firstFrameMs');
    console.log('     first frame ' + Math.round(firstFrame) + ' ms after the page was opened');
    await downloadsOnce(page, server);
    const started = await tapToStart(page);
    if (started) await steerForward(page, started);
    await backPauses(page);
    await pausesWhileAway(page);
    await followsARotation(page);
    const value = await savesSurviveAReload(page);
    await oneTabPlays(page, () => openPage(undefined), 'Web Locks');
    {
      // A browser without Web Locks: the tabs call the roll on a BroadcastChannel.
      const {browserContextId} = await browser.send('Target.createBrowserContext');
      const noLocks = 'Object.defineProperty(navigator, "locks", {value: undefined, configurable: true});';
      const alone = await openPage(browserContextId, '?scene=Arena', noLocks);
      await alone.running();
      await oneTabPlays(alone, () => openPage(browserContextId, '?scene=Arena', noLocks), 'BroadcastChannel');
      await alone.close();
      await browser.send('Target.disposeBrowserContext', {browserContextId});
    }
    {
      const {browserContextId} = await browser.send('Target.createBrowserContext');
      const fresh = await openPage(browserContextId, '?scene=Home');
      await panelsFit(fresh, server);
      await fresh.close();
    }
    await takesANewBuild(page, server);
    await playsOffline(page, server, value);
    await survivesALostContext(page);
    await playsOnWithoutStorage(page);
    const errors = page.console.filter((line) => /^(error|exception)/.test(line));
    check('the page logged no errors', errors.length === 0, errors.join(' | '));
  } catch (error) {
    failures.push(error.message);
    console.log('FAIL ' + error.message);
  } finally {
    await chromium.stop();
    server.remove();
  }
  console.log(passed + ' passed, ' + failures.length + ' failed');
  console.log('screenshots: ' + output);
  process.exit(failures.length === 0 && passed > 0 ? 0 : 1);
})();
