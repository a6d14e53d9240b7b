// The module's side of the page (linked before the game's code with --pre-js).
//
// Saves: the settings store's file lives under /saves (SettingsStore::DefaultPath with
// XDG_DATA_HOME=/saves), a folder kept in the browser's IndexedDB. It is read in before main runs,
// so the first scene sees the saved values, and written out after each change (the game calls
// Module.rumble.flushSaves). When the browser refuses the storage (private browsing, no quota)
// the game plays on from memory and the page is told once, through Module.rumble.notice('saves').
//
// One tab plays: when another takes the game over (web/tab-lock.js), Module.rumble.stop ends this
// one's frames, sound and saves for good.
//
// Sound: browsers start audio suspended until the player touches the page; the first touch, click
// or key resumes it (iOS only honours touchend, not touchstart).
(function () {
  var rumble = Module['rumble'] = Module['rumble'] || {};
  var savesFolder = '/saves';
  var refused = false;
  var flushing = false;
  var again = false;
  var stopped = false;
  rumble['flushes'] = 0;

  function refuse(error) {
    if (refused) return;
    refused = true;
    rumble['storage'] = 'refused';
    console.warn('rumble: the browser keeps no saves (' + (error && (error.name || error.message) || error) + ')');
    if (typeof rumble['notice'] === 'function') rumble['notice']('saves');
  }

  rumble['flushSaves'] = function () {
    if (refused || stopped) return;
    if (flushing) {
      again = true;
      return;
    }
    flushing = true;
    FS.syncfs(false, function (error) {
      flushing = false;
      if (error) refuse(error);
      else rumble['flushes']++;
      if (again) {
        again = false;
        rumble['flushSaves']();
      }
    });
  };
  rumble['savesIdle'] = function () { return !flushing && !again; };

  rumble['stop'] = function () {
    if (stopped) return;
    stopped = true;
    again = false;
    if (rumble['session']) Module['ccall']('rumble_session_stop', null, ['number'], [rumble['session']]);
    eachSound(function (audio) { audio.suspend(); });
  };
  rumble['stopped'] = function () { return stopped; };

  Module['preRun'] = [].concat(Module['preRun'] || []);
  Module['preRun'].push(function () {
    ENV['XDG_DATA_HOME'] = savesFolder;
    FS.mkdir(savesFolder);
    try {
      if (typeof indexedDB === 'undefined') throw new Error('no IndexedDB');
      FS.mount(IDBFS, {}, savesFolder);
    } catch (error) {
      refuse(error);
      return;
    }
    rumble['storage'] = 'loading';
    addRunDependency('rumble-saves');
    FS.syncfs(true, function (error) {
      if (error) refuse(error);
      else rumble['storage'] = 'kept';
      removeRunDependency('rumble-saves');
    });
  });

  // Starting the browser's audio engine (new AudioContext) holds the page's thread for tens of
  // milliseconds. It is started here in a task of its own before main runs, and the game's sound
  // device is handed that one when it asks for its first context, so the game's own start does
  // not carry the stall as well.
  Module['preRun'].push(function () {
    var name = window.AudioContext ? 'AudioContext' : window.webkitAudioContext ? 'webkitAudioContext' : '';
    if (!name) return;
    addRunDependency('rumble-audio');
    setTimeout(function () {
      var Original = window[name];
      var early = null;
      try {
        early = new Original();
      } catch (error) {
        early = null;  // the game's own try reports what is wrong
      }
      var Handing = function (options) {
        if (early && options === undefined) {
          var made = early;
          early = null;
          return made;
        }
        return options === undefined ? new Original() : new Original(options);
      };
      Handing.prototype = Original.prototype;
      if (early) window[name] = Handing;
      removeRunDependency('rumble-audio');
    }, 0);
  });

  function eachSound(action) {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (var id in AL.contexts) {
      var context = AL.contexts[id];
      if (context && context.audioCtx) action(context.audioCtx);
    }
  }
  function unlockSound() {
    if (stopped) return;
    eachSound(function (audio) { if (audio.state === 'suspended') audio.resume(); });
  }
  ['touchend', 'mouseup', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlockSound, {capture: true, passive: true});
  });
})();
