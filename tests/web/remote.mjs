// What the two browser drivers share, with nothing but node: the browser started with its remote agent
// on a port of the system's choosing, the agent's address read from what it prints, and one WebSocket
// over which each command is a JSON message answered by its id. What the messages mean is each
// protocol's own (cdp.mjs for Chromium's DevTools, bidi.mjs for WebDriver BiDi).
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

/// A fresh profile folder, removed when the browser is closed.
export function profileFolder(prefix) {
  return mkdtempSync(join(tmpdir(), prefix));
}

/// Starts the browser and waits for the line of its standard error that `listening` matches, whose
/// first group is the agent's address: {child, url}.
export function launch({ program, args, env, listening, name, timeout }) {
  const child = spawn(program, args, { stdio: ["ignore", "ignore", "pipe"], env: env || process.env });
  return new Promise((resolve, reject) => {
    let err = "";
    const timer = setTimeout(() => reject(new Error(name + " did not start: " + err)), timeout);
    child.stderr.on("data", (d) => {
      err += d;
      const m = listening.exec(err);
      if (m) { clearTimeout(timer); resolve({ child, url: m[1] }); }
    });
    child.on("exit", (code) => { clearTimeout(timer); reject(new Error(name + " ended with " + code + ": " + err)); });
  });
}

/// A WebSocket of requests and answers: send() numbers a message and resolves with its answer;
/// every other message goes to the listeners. answerOf(message) says which is which: {id, result} or
/// {id, error} for an answer, null for an event.
export class Connection {
  static async open(url, answerOf) {
    const ws = new WebSocket(url);
    await new Promise((resolve, reject) => { ws.onopen = resolve; ws.onerror = reject; });
    return new Connection(ws, answerOf);
  }

  constructor(ws, answerOf) {
    this.ws = ws;
    this.id = 0;
    this.pending = new Map();
    this.listeners = [];
    ws.onmessage = (event) => {
      const msg = JSON.parse(event.data);
      const answer = answerOf(msg);
      if (answer && this.pending.has(answer.id)) {
        const { resolve, reject } = this.pending.get(answer.id);
        this.pending.delete(answer.id);
        if (answer.error) reject(new Error(answer.error));
        else resolve(answer.result);
      } else if (!answer) {
        for (const l of this.listeners) l(msg);
      }
    };
  }

  send(message) {
    const id = ++this.id;
    this.ws.send(JSON.stringify(Object.assign({ id }, message)));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }

  on(listener) { this.listeners.push(listener); }
}

/// A browser under a driver: its process, its profile and its connection. close() asks it to end by the
/// protocol's own command, waits for it a while, and removes the profile.
export class RemoteBrowser {
  constructor(child, profile, connection) {
    this.child = child;
    this.profile = profile;
    this.connection = connection;
  }

  on(listener) { this.connection.on(listener); }

  async closeBy(command) {
    try { await command(); } catch {}
    await new Promise((resolve) => { if (this.child.exitCode !== null) resolve(); else this.child.on("exit", resolve); setTimeout(resolve, 5000); });
    try { this.child.kill("SIGKILL"); } catch {}
    rmSync(this.profile, { recursive: true, force: true });
  }
}

/// What a page of either driver does alike, given its evaluate().
export class RemotePage {
  /// The middle of an element in CSS pixels of the viewport, whole pixels when asked.
  centre(selector, whole = false) {
    return this.evaluate(`(() => { const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
      const p = [r.left + r.width / 2, r.top + r.height / 2]; return ${whole} ? p.map(Math.round) : p; })()`);
  }

  async waitFor(expression, timeout = 30000) {
    const until = Date.now() + timeout;
    for (;;) {
      if (await this.evaluate(expression)) return;
      if (Date.now() > until) throw new Error("timed out waiting for " + expression);
      await new Promise((r) => setTimeout(r, 50));
    }
  }
}
