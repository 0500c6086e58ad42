// A headless Chromium driven through the DevTools protocol, with nothing but node: the browser is
// started with a remote-debugging pipe on a WebSocket, pages are opened as targets, and each command
// is a JSON message answered by its id.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export class Browser {
  static async start() {
    const profile = mkdtempSync(join(tmpdir(), "dxfweb-"));
    const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--disable-extensions", "--allow-file-access-from-files",
                  "--remote-debugging-port=0", "--user-data-dir=" + profile, "about:blank"];
    // Chromium refuses to start as root with its sandbox; the project's users are not root.
    if (process.getuid?.() === 0) args.unshift("--no-sandbox");
    // The browser on PATH, or the one a setting names: users' browsers are installed in many places.
    const child = spawn(process.env.DXF_CHROMIUM || "chromium", args, { stdio: ["ignore", "ignore", "pipe"] });
    const url = await new Promise((resolve, reject) => {
      let err = "";
      const timer = setTimeout(() => reject(new Error("chromium did not start: " + err)), 30000);
      child.stderr.on("data", (d) => {
        err += d;
        const m = /DevTools listening on (ws:\/\/\S+)/.exec(err);
        if (m) { clearTimeout(timer); resolve(m[1]); }
      });
      child.on("exit", (code) => reject(new Error("chromium ended with " + code + ": " + err)));
    });
    const b = new Browser(child, profile, new WebSocket(url));
    await new Promise((resolve, reject) => { b.ws.onopen = resolve; b.ws.onerror = reject; });
    return b;
  }

  constructor(child, profile, ws) {
    this.child = child;
    this.profile = profile;
    this.ws = ws;
    this.id = 0;
    this.pending = new Map();
    this.listeners = [];
    ws.onmessage = (event) => {
      const msg = JSON.parse(event.data);
      if (msg.id && this.pending.has(msg.id)) {
        const { resolve, reject } = this.pending.get(msg.id);
        this.pending.delete(msg.id);
        if (msg.error) reject(new Error(JSON.stringify(msg.error)));
        else resolve(msg.result);
      } else if (msg.method) {
        for (const l of this.listeners) l(msg);
      }
    };
  }

  send(method, params = {}, sessionId) {
    const id = ++this.id;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.ws.send(JSON.stringify(message));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }

  on(listener) { this.listeners.push(listener); }

  async newPage() {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    return new Page(this, sessionId);
  }

  async close() {
    try { await this.send("Browser.close"); } catch {}
    await new Promise((resolve) => { if (this.child.exitCode !== null) resolve(); else this.child.on("exit", resolve); setTimeout(resolve, 5000); });
    try { this.child.kill("SIGKILL"); } catch {}
    rmSync(this.profile, { recursive: true, force: true });
  }
}

export class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.requests = [];
    this.console = [];
    browser.on((msg) => {
      if (msg.sessionId !== sessionId) return;
      if (msg.method === "Network.requestWillBeSent") this.requests.push(msg.params.request.url);
      if (msg.method === "Runtime.exceptionThrown") this.console.push("exception: " + JSON.stringify(msg.params.exceptionDetails));
      if (msg.method === "Runtime.consoleAPICalled") this.console.push(msg.params.args.map((a) => a.value).join(" "));
      if (msg.method === "Log.entryAdded") this.console.push(msg.params.entry.text);
    });
  }

  send(method, params) { return this.browser.send(method, params, this.sessionId); }

  async open(url) {
    await this.send("Network.enable");
    await this.send("Runtime.enable");
    await this.send("Log.enable");
    await this.send("Page.enable");
    await this.send("Page.navigate", { url });
  }

  /// Evaluates an expression in the page, awaiting a promise; returns its value by JSON.
  async evaluate(expression, timeout = 60000) {
    const r = await this.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true, timeout });
    if (r.exceptionDetails) throw new Error("in the page: " + (r.exceptionDetails.exception?.description || r.exceptionDetails.text));
    return r.result.value;
  }

  /// A desktop window of this size in CSS pixels, at this zoom.
  async setViewport(width, height, scale) {
    await this.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: scale, mobile: false });
  }

  /// Chooses files in a file control, as a user does in the browser's dialog.
  async setFiles(selector, files) {
    const doc = await this.send("DOM.getDocument", {});
    const { nodeId } = await this.send("DOM.querySelector", { nodeId: doc.root.nodeId, selector });
    await this.send("DOM.setFileInputFiles", { nodeId, files });
  }

  /// A click of the mouse in the middle of the element, as the user's hand gives it.
  async click(selector) {
    const [x, y] = await this.evaluate(`(() => { const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
    for (const type of ["mousePressed", "mouseReleased"])
      await this.send("Input.dispatchMouseEvent", { type, x, y, button: "left", clickCount: 1 });
  }

  /// Pastes text into the element as the clipboard's text/plain.
  async paste(selector, text) {
    await this.evaluate(`(() => {
      const data = new DataTransfer();
      data.setData("text/plain", ${JSON.stringify(text)});
      const area = document.querySelector(${JSON.stringify(selector)});
      area.focus();
      area.dispatchEvent(new ClipboardEvent("paste", {clipboardData: data, bubbles: true, cancelable: true}));
      return true;
    })()`);
  }

  async screenshot() {
    const shot = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(shot.data, "base64");
  }

  /// The page printed to PDF as the browser's "Save as PDF" does: on the page size its CSS asks for.
  async print() {
    const pdf = await this.send("Page.printToPDF", { preferCSSPageSize: true, printBackground: false });
    return Buffer.from(pdf.data, "base64");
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
