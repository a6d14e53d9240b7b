// node web_lighthouse.js SITE [RUNS]: Lighthouse's audit of the web bundle as a phone sees it
// (mobile form factor, simulated throttling: a 4× slower CPU on a slow 4G link), served gzipped
// by the browser test's local server, in Debian's Chromium drawing WebGL 2 through SwiftShader.
// Prints each run's four category scores and load figures, then the median of each.
//
// Lighthouse is not one of the project's dependencies: install the version the figures are kept
// against in a folder of your own (`npm i -E lighthouse@12.2.3`) and name its command in
// RUMBLE_LIGHTHOUSE (that folder's node_modules/.bin/lighthouse); else `lighthouse` on the PATH.
'use strict';
const {execFile} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {SiteServer} = require(path.join(__dirname, '..', 'tests', 'web', 'browser.js'));

const [site, runsText] = process.argv.slice(2);
const runs = Number(runsText || 3);
const command = process.env.RUMBLE_LIGHTHOUSE || 'lighthouse';
const chromeFlags = ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                     '--no-first-run', '--no-default-browser-check', '--disable-extensions', '--mute-audio'];
const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
const figures = [
  ['first-contentful-paint', 'FCP', 'ms'], ['largest-contentful-paint', 'LCP', 'ms'], ['interactive', 'TTI', 'ms'],
  ['total-blocking-time', 'TBT', 'ms'], ['max-potential-fid', 'max FID', 'ms'], ['total-byte-weight', 'bytes', 'KiB'],
];

function audit(url, report) {
  const args = [url, '--quiet', '--output=json', '--output-path=' + report, '--form-factor=mobile',
                '--throttling-method=simulate', '--only-categories=' + categories.join(','),
                '--chrome-flags=' + chromeFlags.join(' ')];
  return new Promise((resolve, reject) => {
    execFile(command, args, {env: Object.assign({CHROME_PATH: findChromium()}, process.env), maxBuffer: 1 << 26},
             (error, stdout, stderr) => {
               if (error) reject(new Error(command + ' failed: ' + (stderr || error.message).slice(-2000)));
               else resolve(JSON.parse(fs.readFileSync(report, 'utf8')));
             });
  });
}

function findChromium() {
  for (const dir of (process.env.PATH || '').split(':'))
    for (const name of ['chromium', 'chromium-browser'])
      if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error('Chromium is not installed: run scripts/deps.sh --web');
}

function summary(result) {
  const row = {};
  for (const category of categories) row[category] = Math.round(result.categories[category].score * 100);
  for (const [id, name, unit] of figures) {
    const value = result.audits[id].numericValue;
    row[name] = unit === 'KiB' ? value / 1024 : value;
  }
  // The main thread's longest tasks, so a regression names its cause.
  const tasks = ((result.audits['long-tasks'] || {}).details || {}).items || [];
  row.longTasks = tasks.slice(0, 4).map((t) => Math.round(t.duration) + ' ms ' + path.basename(String(t.url || '?')));
  // What keeps a category under full marks.
  row.misses = [];
  for (const category of categories.slice(1))
    for (const ref of result.categories[category].auditRefs)
      if (ref.weight > 0 && result.audits[ref.id].score !== null && result.audits[ref.id].score < 1) row.misses.push(ref.id);
  return row;
}

function show(label, row) {
  const scores = categories.map((c) => c + ' ' + row[c]).join(', ');
  const load = figures.map(([, name, unit]) => name + ' ' + Math.round(row[name]) + ' ' + unit).join(', ');
  console.log(label + ': ' + scores + '; ' + load + (row.longTasks ? '; long tasks: ' + row.longTasks.join(', ') : '') +
              (row.misses && row.misses.length ? '; missed: ' + row.misses.join(', ') : ''));
}

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

(async () => {
  const server = await new SiteServer().start(site);
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'rumble-lighthouse-'));
  try {
    const rows = [];
    for (let i = 0; i < runs; i++) {
      rows.push(summary(await audit(server.url, path.join(scratch, 'run' + i + '.json'))));
      show('run ' + (i + 1), rows[rows.length - 1]);
    }
    const middle = {};
    for (const key of categories.concat(figures.map(([, name]) => name))) middle[key] = median(rows.map((r) => r[key]));
    show('median of ' + runs, middle);
  } finally {
    server.remove();
    fs.rmSync(scratch, {recursive: true, force: true});
  }
})().catch((error) => {
  console.error('web_lighthouse: ' + error.message);
  process.exit(1);
});
