// The page around the game: makes sure no other tab plays (tab-lock.js), downloads the bundle
// with a progress bar, starts the module, hides the loading screen at the first frame, shows the
// game's notices, turns the browser's back button into the game's Escape, and after the first
// frame registers the service worker that keeps the game playable offline.
//
// window.rumble tells how far the page got (state: loading, starting, running, failed, ended, or
// elsewhere while another tab plays), when the first frame was shown (firstFrameMs, from the start
// of navigation), and lets the console read and write saved values: rumble.getInt(key, fallback),
// rumble.setInt(key, value) (false, saving nothing, in a tab that does not play).
(function () {
  'use strict';

  var texts = {
    en: {elsewhere: 'Rumble Rooms is open in another tab.', playHere: 'Play here',
         loading: 'Loading…', starting: 'Starting…', saves: 'Progress will not be kept in this browser.',
         contextLost: 'The graphics stopped. Reload the page to play on.',
         update: 'A new version is ready: reload to play it.', failed: 'The game could not start: ',
         download: 'The game could not be downloaded. Check the connection and reload.', ended: 'Thanks for playing!'},
    fr: {elsewhere: 'Rumble Rooms est ouvert dans un autre onglet.', playHere: 'Jouer ici',
         loading: 'Chargement…', starting: 'Démarrage…', saves: 'La progression ne sera pas conservée dans ce navigateur.',
         contextLost: "L'affichage s'est arrêté. Recharge la page pour continuer.",
         update: 'Une nouvelle version est prête : recharge la page.', failed: "Le jeu n'a pas pu démarrer : ",
         download: 'Impossible de télécharger le jeu. Vérifie la connexion et recharge.', ended: "Merci d'avoir joué !"},
    de: {elsewhere: 'Rumble Rooms ist in einem anderen Tab geöffnet.', playHere: 'Hier spielen',
         loading: 'Wird geladen…', starting: 'Startet…', saves: 'Der Fortschritt wird in diesem Browser nicht gespeichert.',
         contextLost: 'Die Grafik ist ausgefallen. Lade die Seite neu, um weiterzuspielen.',
         update: 'Eine neue Version ist bereit: Seite neu laden.', failed: 'Das Spiel konnte nicht starten: ',
         download: 'Das Spiel konnte nicht geladen werden. Verbindung prüfen und neu laden.', ended: 'Danke fürs Spielen!'},
    it: {elsewhere: 'Rumble Rooms è aperto in un\'altra scheda.', playHere: 'Gioca qui',
         loading: 'Caricamento…', starting: 'Avvio…', saves: 'I progressi non verranno salvati in questo browser.',
         contextLost: 'La grafica si è fermata. Ricarica la pagina per continuare.',
         update: 'Una nuova versione è pronta: ricarica la pagina.', failed: 'Il gioco non è partito: ',
         download: 'Impossibile scaricare il gioco. Controlla la connessione e ricarica.', ended: 'Grazie per aver giocato!'},
    es: {elsewhere: 'Rumble Rooms está abierto en otra pestaña.', playHere: 'Jugar aquí',
         loading: 'Cargando…', starting: 'Iniciando…', saves: 'El progreso no se guardará en este navegador.',
         contextLost: 'Los gráficos se detuvieron. Recarga la página para seguir jugando.',
         update: 'Hay una nueva versión: recarga la página.', failed: 'El juego no pudo iniciarse: ',
         download: 'No se pudo descargar el juego. Revisa la conexión y recarga.', ended: '¡Gracias por jugar!'}
  };

  var query = new URLSearchParams(location.search);
  var language = (query.get('lang') || navigator.language || 'en').slice(0, 2).toLowerCase();
  var text = texts[language] || texts.en;
  document.documentElement.lang = texts[language] ? language : 'en';

  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var bar = document.getElementById('progress');
  var status = document.getElementById('status');
  var noticeBox = document.getElementById('notice');
  var page = window.rumble = {state: 'loading', firstFrameMs: null, notices: [], marks: {}};
  function mark(name) { page.marks[name] = Math.round(performance.now()); }
  status.textContent = text.loading;

  var noticeTimer = 0;
  function notice(kind, extra) {
    page.notices.push(kind);
    noticeBox.textContent = (text[kind] || kind) + (extra || '');
    noticeBox.hidden = false;
    clearTimeout(noticeTimer);
    if (kind !== 'contextLost') noticeTimer = setTimeout(function () { noticeBox.hidden = true; }, 6000);
  }

  function fail(message) {
    if (page.state === 'failed') return;
    page.state = 'failed';
    page.error = message;
    loading.classList.add('failed');
    loading.classList.remove('gone');
    status.textContent = message;
  }

  function progress(fraction) {
    var percent = Math.round(Math.max(0, Math.min(1, fraction)) * 100);
    bar.style.width = percent + '%';
    bar.parentNode.setAttribute('aria-valuenow', String(percent));
  }

  // The game brings a lost graphics context back when the browser restores it; a browser that
  // never does leaves a still picture, so the page asks for a reload after a while.
  var restoreTimer = 0;
  canvas.addEventListener('webglcontextlost', function () {
    restoreTimer = setTimeout(function () { notice('contextLost'); }, 5000);
  });
  function contextBack() {
    clearTimeout(restoreTimer);
    if (page.notices[page.notices.length - 1] === 'contextLost') noticeBox.hidden = true;
  }
  canvas.addEventListener('webglcontextrestored', contextBack);

  // No menu, selection, double-tap zoom or pinch on the game.
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });
  document.addEventListener('dblclick', function (e) { e.preventDefault(); }, {passive: false});
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, {passive: false});

  // Registered once the game draws: the worker's install then finds every file in the HTTP cache
  // (it asks the server only whether each is still current) instead of downloading the bundle a
  // second time while the page is still busy with the first.
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    var hadController = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      // The first worker taking over a fresh page changes nothing; a later one brings a new build.
      if (hadController) notice('update');
      hadController = true;
    });
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('rumble: no offline copy (' + error + ')');
    });
  }

  // The back button (Android's above all) must not leave the game: the page keeps one entry of its
  // own on top, and going back from it is the game's Escape (close the top panel, else pause).
  // Browsers skip entries pushed without a user gesture, so the entry is pushed on a touch.
  var backArmed = false;
  function armBack() {
    if (backArmed || page.state !== 'running') return;
    backArmed = true;
    history.pushState({rumble: 'game'}, '');
  }
  ['touchend', 'mouseup', 'keydown'].forEach(function (type) {
    window.addEventListener(type, armBack, {capture: true, passive: true});
  });
  window.addEventListener('popstate', function () {
    if (!backArmed || page.state !== 'running') return;
    backArmed = false;
    Module.ccall('rumble_session_back', null, ['number'], [Module.rumble.session]);
    armBack();
  });

  // Sets a value kept across this tab's reloads (null removes it) and returns the one it replaced;
  // where the browser refuses the storage there is none.
  function remember(key, value) {
    try {
      var was = sessionStorage.getItem(key);
      if (value === null) sessionStorage.removeItem(key);
      else sessionStorage.setItem(key, value);
      return was;
    } catch (error) {
      return null;
    }
  }

  // Another tab took the game over: this one stops where it is and says so.
  var elsewhere = document.getElementById('elsewhere');
  var claimed = false;
  function showElsewhere() {
    page.state = 'elsewhere';
    document.getElementById('elsewhere-text').textContent = text.elsewhere;
    elsewhere.hidden = false;
  }
  function lockLost() {
    page.lockLost = true;
    if (window.Module && Module.rumble && Module.rumble.stop) Module.rumble.stop();
    showElsewhere();
  }
  var playHere = document.getElementById('play-here');
  playHere.textContent = text.playHere;
  playHere.addEventListener('click', function () {
    if (page.lockLost) {
      // This tab's game is stale (the other tab has saved since): it starts afresh, taking over.
      remember('rumble-take-over', '1');
      location.reload();
      return;
    }
    elsewhere.hidden = true;
    claim(true);
  });

  // Downloads one file of the bundle, reporting bytes as they come.
  function download(name, expected, onBytes) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
      if (!response.body || !response.body.getReader) return response.arrayBuffer();
      var reader = response.body.getReader();
      var chunks = [];
      var received = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) {
            var whole = new Uint8Array(received);
            var at = 0;
            chunks.forEach(function (chunk) { whole.set(chunk, at); at += chunk.length; });
            return whole.buffer;
          }
          chunks.push(step.value);
          received += step.value.length;
          onBytes(Math.min(received, expected || received));
          return pump();
        });
      }
      return pump();
    });
  }

  // Compiles the game's code while it downloads, where the browser can; else after.
  function compileGame(name, expected, onBytes) {
    var counted = typeof TransformStream === 'function' && WebAssembly.compileStreaming;
    if (!counted) return download(name, expected, onBytes).then(function (bytes) { return WebAssembly.compile(bytes); });
    return fetch(name).then(function (response) {
      if (!response.ok || !response.body) throw new Error(name + ': HTTP ' + response.status);
      var received = 0;
      var counter = new TransformStream({
        transform: function (chunk, controller) {
          received += chunk.length;
          onBytes(Math.min(received, expected || received));
          controller.enqueue(chunk);
        }
      });
      return WebAssembly.compileStreaming(new Response(response.body.pipeThrough(counter),
                                                       {headers: {'Content-Type': 'application/wasm'}}));
    });
  }

  function addScript(src) {
    return new Promise(function (resolve, reject) {
      var script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = function () { reject(new Error(src + ' did not load')); };
      document.body.appendChild(script);
    });
  }

  function gameArguments() {
    var args = [];
    ['scene', 'lang', 'seed'].forEach(function (key) {
      if (query.get(key)) args.push('--' + key, query.get(key));
    });
    return args;
  }

  function start(code, data) {
    page.state = 'starting';
    status.textContent = text.starting;
    window.Module = {
      canvas: canvas,
      arguments: gameArguments(),
      getPreloadedPackage: function () { return data; },
      instantiateWasm: function (imports, done) {
        WebAssembly.instantiate(code, imports).then(function (instance) { done(instance, code); },
                                                     function (error) { fail(text.failed + error); });
        return {};
      },
      print: function (line) { console.log(line); },
      printErr: function (line) {
        console.warn(line);
        // The game's fatal errors are one line that starts with its name.
        if (page.state === 'starting' && /^rumble: /.test(line)) fail(text.failed + line.slice(8));
      },
      onAbort: function (what) { fail(text.failed + what); },
      onRuntimeInitialized: function () { mark('initialized'); },
      rumble: {
        firstFrame: function () {
          page.firstFrameMs = performance.now();
          mark('firstFrame');
          page.state = 'running';
          loading.classList.add('gone');
          canvas.focus();
          if (query.get('stats') === '1') Module.ccall('rumble_session_stats', null, ['number'], [Module.rumble.session]);
          keepOffline();
        },
        notice: function (kind) { notice(kind); },
        contextLost: function () { notice('contextLost'); },
        contextRestored: contextBack,
        ended: function () {
          page.state = 'ended';
          notice('ended');
        }
      }
    };
    page.getInt = function (key, fallback) {
      return Module.ccall('rumble_settings_get', 'number', ['string', 'number'], [key, fallback || 0]);
    };
    page.setInt = function (key, value) {
      if (page.lockLost) return false;
      return Module.ccall('rumble_settings_set', 'number', ['string', 'number'], [key, value]) === 1;
    };
    page.module = window.Module;
    return addScript('rumble-data.js').then(function () { return addScript('rumble.js'); });
  }

  page.setInt = function () { return false; };  // until the game runs here

  function boot() {
    fetch('bundle.json', {cache: 'no-cache'})
      .then(function (response) {
        if (!response.ok) throw new Error('bundle.json: HTTP ' + response.status);
        return response.json();
      })
      .then(function (bundle) {
        var sizes = bundle.sizes || {};
        var total = (sizes['rumble.wasm'] || 0) + (sizes['rumble.data'] || 0);
        var got = {wasm: 0, data: 0};
        function report() { if (total > 0) progress((got.wasm + got.data) / total); }
        page.version = bundle.version;
        return Promise.all([
          compileGame('rumble.wasm', sizes['rumble.wasm'], function (n) { got.wasm = n; report(); }),
          download('rumble.data', sizes['rumble.data'], function (n) { got.data = n; report(); })
        ]);
      })
      .then(function (files) {
        mark('downloaded');
        progress(1);
        if (page.lockLost) return null;
        return start(files[0], files[1]);
      }, function (error) {
        console.warn('rumble: ' + error);
        fail(text.download);
      })
      .catch(function (error) { fail(text.failed + error); });
  }

  var lock = window.RumbleTabLock ? window.RumbleTabLock(lockLost) : null;
  function claim(takeOver) {
    if (claimed) return;
    if (!lock) {
      claimed = true;
      boot();
      return;
    }
    lock.claim(takeOver).then(function (held) {
      if (!held) {
        showElsewhere();
        return;
      }
      claimed = true;
      page.state = 'loading';
      boot();
    });
  }
  var takeOver = remember('rumble-take-over', null) === '1';
  claim(takeOver);
})();
