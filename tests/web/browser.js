// Starts what the browser test drives: a static server on 127.0.0.1 for the site and headless
// Chromium drawing WebGL 2 through SwiftShader, each on a free port and stopped by stop().
'use strict';
const {spawn, execFileSync} = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.unref();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

function get(url) {
  return new Promise((resolve, reject) => {
    http.get(url, (response) => {
      let body = '';
      response.on('data', (chunk) => (body += chunk));
      response.on('end', () => resolve({status: response.statusCode, body}));
    }).on('error', reject);
  });
}

async function until(what, probe, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    try {
      const value = await probe();
      if (value) return value;
    } catch (error) {
      if (Date.now() > end) throw new Error(what + ': ' + error.message);
    }
    if (Date.now() > end) throw new Error(what + ' did not happen within ' + timeoutMs + ' ms');
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

function findChromium() {
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', 'command -v ' + name]).toString().trim();
    } catch (error) {
      // try the next name
    }
  }
  throw new Error('Chromium is not installed: run scripts/deps.sh --web');
}

// Serves a copy of the site, so a test may change it as a new build would.
class SiteServer {
  async start(site) {
    if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error('no site in ' + site + ': run scripts/web-build.sh');
    this.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rumble-site-'));
    fs.cpSync(site, this.folder, {recursive: true});
    const folder = this.folder;
    this.port = await freePort();
    this.url = 'http://127.0.0.1:' + this.port + '/';
    this.process = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '--directory', folder, String(this.port)],
                         {stdio: 'ignore'});
    await until('the site server to answer', async () => (await get(this.url + 'bundle.json')).status === 200, 15000);
    return this;
  }

  // Rewrites one file of the served copy.
  edit(file, change) {
    const at = path.join(this.folder, file);
    fs.writeFileSync(at, change(fs.readFileSync(at, 'utf8')));
  }

  stop() {
    if (this.process && this.process.exitCode === null) this.process.kill();
    this.process = null;
  }

  remove() {
    this.stop();
    if (this.folder) fs.rmSync(this.folder, {recursive: true, force: true});
    this.folder = null;
  }
}

class HeadlessChromium {
  async start() {
    const binary = findChromium();
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'rumble-chromium-'));
    this.debugPort = await freePort();
    this.process = spawn(binary, [
      '--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--no-first-run', '--no-default-browser-check', '--disable-extensions', '--mute-audio',
      '--window-size=360,640',
      '--remote-debugging-address=127.0.0.1', '--remote-debugging-port=' + this.debugPort,
      '--user-data-dir=' + this.profile, 'about:blank'], {stdio: ['ignore', 'ignore', 'pipe'], detached: true});
    this.log = '';
    this.process.stderr.on('data', (chunk) => (this.log += chunk));
    const list = 'http://127.0.0.1:' + this.debugPort + '/json/list';
    const pages = await until('Chromium to open its DevTools port', async () => {
      if (this.process.exitCode !== null) throw new Error('Chromium exited: ' + this.log.slice(-2000));
      const targets = JSON.parse((await get(list)).body).filter((t) => t.type === 'page');
      return targets.length ? targets : null;
    }, 30000);
    // The browser's own endpoint, for what a page may not do (new browser contexts).
    this.browserUrl = JSON.parse((await get('http://127.0.0.1:' + this.debugPort + '/json/version')).body).webSocketDebuggerUrl;
    return pages[0].webSocketDebuggerUrl;
  }

  async stop() {
    const browser = this.process;
    this.process = null;
    if (browser && browser.exitCode === null) {
      const exited = new Promise((resolve) => browser.once('exit', resolve));
      // Chromium and its helper processes (renderer, GPU) share the group it was started in.
      try {
        process.kill(-browser.pid, 'SIGKILL');
      } catch (error) {
        browser.kill('SIGKILL');
      }
      await exited;
    }
    if (!this.profile) return;
    try {
      fs.rmSync(this.profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 200});
    } catch (error) {
      console.log('     (the browser profile ' + this.profile + ' stays: ' + error.code + ')');
    }
    this.profile = null;
  }
}

module.exports = {SiteServer, HeadlessChromium, until};
