// The offline copy of one build. The build writes its version and file list in here, so a new
// build is a new worker: it caches the new files, takes over and drops the old copy; the page
// then offers a reload. Until then every file of the bundle comes from the same build's copy.
// The page registers the worker once it has drawn, so on a first visit every file is already in
// the browser's HTTP cache: the install asks the server only whether each one is still current.
var VERSION = '@RUMBLE_VERSION@';
var CACHE = 'rumble-' + VERSION;
var FILES = [
  '@RUMBLE_FILES@',
];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Checked with the server, not taken from the HTTP cache on trust: it may still hold the
    // previous build. A file that has not changed costs a "not modified" answer, not its bytes.
    return cache.addAll(FILES.map(function (file) { return new Request(file, {cache: 'no-cache'}); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (key) { return key.indexOf('rumble-') === 0 && key !== CACHE; })
      .map(function (key) { return caches.delete(key); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    // The page's options (?lang=fr) do not make another file.
    return cache.match(request, {ignoreSearch: true}).then(function (hit) { return hit || fetch(request); });
  }));
});
