// Starts what the browser test drives: a static server on 127.0.0.1 for the site and headless
// Chromium drawing WebGL 2 through SwiftShader, each on a free port and stopped by stop().
'use strict';
const {spawn, execFileSync} = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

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

// Serves a copy of the site as a static host would: gzip for whoever accepts it, an ETag on every
// file and "304 Not Modified" for a copy that is still current. It counts what it sends (bodies as
// they go on the wire, compressed), so a test can tell how much a visit downloaded. A test may
// change a file as a new build would.
const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.wasm': 'application/wasm',
  '.png': 'image/png', '.data': 'application/octet-stream',
};

class SiteServer {
  async start(site) {
    if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error('no site in ' + site + ': run scripts/web-build.sh');
    this.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rumble-site-'));
    fs.cpSync(site, this.folder, {recursive: true});
    this.files = new Map();
    this.resetCount();
    this.sockets = new Set();
    this.server = http.createServer((request, response) => this.answer(request, response));
    this.server.on('connection', (socket) => {
      this.sockets.add(socket);
      socket.on('close', () => this.sockets.delete(socket));
    });
    this.port = await freePort();
    await new Promise((resolve, reject) => {
      this.server.once('error', reject);
      this.server.listen(this.port, '127.0.0.1', resolve);
    });
    this.url = 'http://127.0.0.1:' + this.port + '/';
    return this;
  }

  // The file's bytes, gzip -9 and ETag, read once and again after an edit.
  file(name) {
    if (!this.files.has(name)) {
      const at = path.join(this.folder, name);
      if (!at.startsWith(this.folder + path.sep) || !fs.existsSync(at) || !fs.statSync(at).isFile()) return null;
      const bytes = fs.readFileSync(at);
      this.files.set(name, {bytes, gzip: zlib.gzipSync(bytes, {level: 9}),
                            etag: '"' + crypto.createHash('sha1').update(bytes).digest('hex') + '"'});
    }
    return this.files.get(name);
  }

  answer(request, response) {
    const url = new URL(request.url, this.url);
    const name = decodeURIComponent(url.pathname).replace(/^\/+/, '') || 'index.html';
    const file = this.file(name);
    const sent = (status, bytes) => this.requests.push({name, status, bytes});
    if (!file) {
      response.writeHead(404, {'Content-Type': 'text/plain'});
      response.end('not found');
      sent(404, 9);
      return;
    }
    const headers = {'Content-Type': kTypes[path.extname(name)] || 'application/octet-stream', 'ETag': file.etag,
                     'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding'};
    if (request.headers['if-none-match'] === file.etag) {
      response.writeHead(304, headers);
      response.end();
      sent(304, 0);
      return;
    }
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const body = gzip ? file.gzip : file.bytes;
    if (gzip) headers['Content-Encoding'] = 'gzip';
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
    this.bytesSent += request.method === 'HEAD' ? 0 : body.length;
    sent(200, request.method === 'HEAD' ? 0 : body.length);
  }

  resetCount() {
    this.bytesSent = 0;
    this.requests = [];
  }

  // What one download of every file in the site costs, compressed as it is served.
  compressedSize() {
    let total = 0;
    for (const name of fs.readdirSync(this.folder)) {
      const file = this.file(name);
      if (file) total += file.gzip.length;
    }
    return total;
  }

  // Rewrites one file of the served copy.
  edit(file, change) {
    const at = path.join(this.folder, file);
    fs.writeFileSync(at, change(fs.readFileSync(at, 'utf8')));
    this.files.delete(file);
  }

  stop() {
    if (!this.server) return;
    this.server.close();
    for (const socket of this.sockets) socket.destroy();
    this.server = null;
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
