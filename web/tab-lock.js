// One tab plays at a time: two tabs would each write their own copy of the saves over the other's.
// The tab that holds the lock plays; a second one says the game is open elsewhere and offers to
// play there instead, which takes the lock from the first (and the first stops).
//
// window.RumbleTabLock(onLost) gives {claim(takeOver) -> Promise<bool>}, or null where the browser
// can tell no other tab anything (then every tab plays). Web Locks where the browser has them; else
// a roll call on a BroadcastChannel: a new tab asks, the playing tab answers within a moment.
(function () {
  'use strict';
  var kName = 'rumble-rooms-player';
  var kAnswerMs = 300;

  function WebLock(onLost) {
    this.onLost = onLost;
  }
  WebLock.prototype.claim = function (takeOver) {
    var onLost = this.onLost;
    return new Promise(function (resolve) {
      navigator.locks.request(kName, takeOver ? {steal: true} : {ifAvailable: true}, function (lock) {
        resolve(!!lock);
        // Held for as long as the page lives.
        return lock ? new Promise(function () {}) : undefined;
      }).catch(function (error) {
        // The request of a lock that another tab took over ends with an AbortError.
        if (error && error.name === 'AbortError') onLost();
      });
    });
  };

  function RollCall(onLost) {
    var self = this;
    this.held = false;
    this.answered = false;
    this.channel = new BroadcastChannel(kName);
    this.channel.onmessage = function (event) {
      var kind = event.data && event.data.kind;
      if (kind === 'here') self.answered = true;
      if (!self.held) return;
      if (kind === 'who') self.channel.postMessage({kind: 'here'});
      if (kind === 'take') {
        self.held = false;
        onLost();
      }
    };
  }
  RollCall.prototype.claim = function (takeOver) {
    var self = this;
    if (takeOver) {
      this.channel.postMessage({kind: 'take'});
      this.held = true;
      return Promise.resolve(true);
    }
    this.answered = false;
    this.channel.postMessage({kind: 'who'});
    return new Promise(function (resolve) {
      setTimeout(function () {
        self.held = !self.answered;
        resolve(self.held);
      }, kAnswerMs);
    });
  };

  window.RumbleTabLock = function (onLost) {
    if (navigator.locks && typeof navigator.locks.request === 'function') return new WebLock(onLost);
    if (typeof BroadcastChannel === 'function') return new RollCall(onLost);
    return null;
  };
})();
