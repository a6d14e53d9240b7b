// The offline copy of one build. The build writes its version and file list in here, so a new
// build is a new worker: it caches the new files, takes over and drops the old copy; the page
// then offers a reload. Until then every file of the bundle comes from the same build's copy.
var VERSION = '@RUMBLE_VERSION@';
var CACHE = 'rumble-' + VERSION;
var FILES = [
  '@RUMBLE_FILES@',
];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Straight from the server: the browser's HTTP cache may still hold the previous build.
    return cache.addAll(FILES.map(function (file) { return new Request(file, {cache: 'reload'}); }));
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
