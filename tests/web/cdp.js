// A small client of Chromium's DevTools protocol over its WebSocket: send(method, params) answers
// with the result, events are waited for with next(method, filter). Node 20 has a WebSocket with
// --experimental-websocket; elsewhere Debian's node-ws stands in.
'use strict';

function socketClass() {
  if (typeof WebSocket === 'function') return WebSocket;
  try {
    return require('ws');
  } catch (error) {
    throw new Error('no WebSocket in this node: run it with --experimental-websocket or install node-ws');
  }
}

class Cdp {
  static connect(url) {
    return new Promise((resolve, reject) => {
      const Socket = socketClass();
      const socket = new Socket(url);
      const cdp = new Cdp(socket);
      socket.onopen = () => resolve(cdp);
      socket.onerror = (event) => reject(new Error('DevTools connection failed: ' + (event.message || event.type)));
    });
  }

  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    this.waiters = [];
    socket.onmessage = (event) => this.receive(JSON.parse(typeof event.data === 'string' ? event.data : event.data.toString()));
  }

  receive(message) {
    if (message.id && this.pending.has(message.id)) {
      const {resolve, reject, method} = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(method + ': ' + message.error.message));
      else resolve(message.result);
      return;
    }
    for (const waiter of this.waiters.slice()) {
      if (waiter.method === message.method && waiter.filter(message.params)) {
        this.waiters.splice(this.waiters.indexOf(waiter), 1);
        waiter.resolve(message.params);
      }
    }
  }

  send(method, params = {}) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({id, method, params}));
    return new Promise((resolve, reject) => this.pending.set(id, {resolve, reject, method}));
  }

  next(method, filter = () => true, timeoutMs = 30000) {
    return new Promise((resolve, reject) => {
      const waiter = {method, filter, resolve};
      this.waiters.push(waiter);
      setTimeout(() => {
        const at = this.waiters.indexOf(waiter);
        if (at >= 0) {
          this.waiters.splice(at, 1);
          reject(new Error('no ' + method + ' within ' + timeoutMs + ' ms'));
        }
      }, timeoutMs);
    });
  }

  // The value of a page expression (awaited when it is a promise).
  async evaluate(expression) {
    const result = await this.send('Runtime.evaluate', {expression, awaitPromise: true, returnByValue: true});
    if (result.exceptionDetails) throw new Error(expression + ' threw: ' + JSON.stringify(result.exceptionDetails.exception || result.exceptionDetails.text));
    return result.result.value;
  }

  close() {
    this.socket.close();
  }
}

module.exports = {Cdp};
