// A headless Firefox driven through WebDriver BiDi, its remote agent's own protocol, with nothing but node:
// the browser is started with the agent on a local port, one session is made over a WebSocket, and each
// command is a JSON message answered by its id. The page's side has the methods of cdp.mjs's Page, so
// that one test drives either browser.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// What a test profile needs: no first-run pages, no updates, no requests of the browser's own.
const kPreferences = {
  "browser.shell.checkDefaultBrowser": false,
  "browser.startup.homepage_override.mstone": "ignore",
  "browser.aboutwelcome.enabled": false,
  "app.update.disabledForTesting": true,
  "datareporting.policy.dataSubmissionEnabled": false,
  "toolkit.telemetry.reportingpolicy.firstRun": false,
  "browser.safebrowsing.malware.enabled": false,
  "browser.safebrowsing.phishing.enabled": false,
  "network.captive-portal-service.enabled": false,
  "network.connectivity-service.enabled": false,
  "extensions.update.enabled": false,
  "print.always_print_silent": true,
};

export class Browser {
  static async start() {
    const profile = mkdtempSync(join(tmpdir(), "dxfweb-firefox-"));
    writeFileSync(join(profile, "user.js"),
                  Object.entries(kPreferences).map(([k, v]) => `user_pref(${JSON.stringify(k)}, ${JSON.stringify(v)});\n`).join(""));
    const args = ["--headless", "--no-remote", "--profile", profile, "--remote-debugging-port=0", "about:blank"];
    // The browser on PATH, or the one a setting names.
    const child = spawn(process.env.DXF_FIREFOX || "firefox-esr", args, {
      stdio: ["ignore", "ignore", "pipe"],
      env: Object.assign({}, process.env, { MOZ_CRASHREPORTER_DISABLE: "1" }),
    });
    const url = await new Promise((resolve, reject) => {
      let err = "";
      const timer = setTimeout(() => reject(new Error("firefox did not start: " + err)), 60000);
      child.stderr.on("data", (d) => {
        err += d;
        const m = /WebDriver BiDi listening on (ws:\/\/\S+)/.exec(err);
        if (m) { clearTimeout(timer); resolve(m[1]); }
      });
      child.on("exit", (code) => reject(new Error("firefox ended with " + code + ": " + err)));
    });
    const b = new Browser(child, profile, new WebSocket(url.replace(/\/$/, "") + "/session"));
    await new Promise((resolve, reject) => { b.ws.onopen = resolve; b.ws.onerror = reject; });
    await b.send("session.new", { capabilities: {} });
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
        if (msg.type === "error") reject(new Error(msg.error + ": " + msg.message));
        else resolve(msg.result);
      } else if (msg.type === "event") {
        for (const l of this.listeners) l(msg);
      }
    };
  }

  send(method, params = {}) {
    const id = ++this.id;
    this.ws.send(JSON.stringify({ id, method, params }));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }

  on(listener) { this.listeners.push(listener); }

  async newPage() {
    const { context } = await this.send("browsingContext.create", { type: "tab" });
    const page = new Page(this, context);
    await this.send("session.subscribe", { events: ["network.beforeRequestSent", "log.entryAdded"], contexts: [context] });
    return page;
  }

  async close() {
    try { await this.send("browser.close"); } catch {}
    await new Promise((resolve) => { if (this.child.exitCode !== null) resolve(); else this.child.on("exit", resolve); setTimeout(resolve, 5000); });
    try { this.child.kill("SIGKILL"); } catch {}
    rmSync(this.profile, { recursive: true, force: true });
  }
}

export class Page {
  constructor(browser, context) {
    this.browser = browser;
    this.context = context;
    this.requests = [];
    this.console = [];
    browser.on((msg) => {
      const p = msg.params;
      if (p.context !== context && !(p.source && p.source.context === context)) return;
      if (msg.method === "network.beforeRequestSent") this.requests.push(p.request.url);
      if (msg.method === "log.entryAdded") this.console.push(p.text);
    });
  }

  send(method, params) { return this.browser.send(method, Object.assign({ context: this.context }, params)); }

  async open(url) {
    await this.send("browsingContext.navigate", { url, wait: "complete" });
  }

  /// Evaluates an expression in the page, awaiting a promise; returns its value by JSON.
  async evaluate(expression, timeout = 60000) {
    const call = this.browser.send("script.evaluate", {
      expression: `(async () => { const v = await (${expression}); return v === undefined ? "null" : JSON.stringify(v); })()`,
      target: { context: this.context }, awaitPromise: true, resultOwnership: "none",
    });
    let timer;
    const late = new Promise((_, reject) => { timer = setTimeout(() => reject(new Error("timed out evaluating in the page")), timeout); });
    try {
      const r = await Promise.race([call, late]);
      if (r.type === "exception") throw new Error("in the page: " + (r.exceptionDetails.text || JSON.stringify(r.exceptionDetails)));
      return JSON.parse(r.result.value);
    } finally {
      clearTimeout(timer);
    }
  }

  async setViewport(width, height, scale) {
    await this.send("browsingContext.setViewport", { viewport: { width, height }, devicePixelRatio: scale });
  }

  async setFiles(selector, files) {
    const r = await this.browser.send("script.evaluate", {
      expression: `document.querySelector(${JSON.stringify(selector)})`,
      target: { context: this.context }, awaitPromise: false, resultOwnership: "root",
    });
    await this.browser.send("input.setFiles", { context: this.context, element: { sharedId: r.result.sharedId }, files });
  }

  /// A click of the mouse in the middle of the element, as the user's hand gives it.
  async click(selector) {
    const [x, y] = await this.evaluate(`(() => { const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
      return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; })()`);
    await this.send("input.performActions", { actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" },
      actions: [{ type: "pointerMove", x, y }, { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }] }] });
  }

  /// Pastes text into the element as a user does, Ctrl+V with the text on the clipboard: Firefox gives
  /// a page's made-up paste event no clipboard, so the text is put there by a real Ctrl+C first.
  async paste(selector, text) {
    await this.evaluate(`(() => {
      document.addEventListener("copy", (e) => { e.clipboardData.setData("text/plain", ${JSON.stringify(text)}); e.preventDefault(); }, {once: true});
      document.querySelector(${JSON.stringify(selector)}).focus();
      return true;
    })()`);
    const keys = (key) => [{ type: "keyDown", value: "\uE009" }, { type: "keyDown", value: key }, { type: "keyUp", value: key }, { type: "keyUp", value: "\uE009" }];
    await this.send("input.performActions", { actions: [{ type: "key", id: "keyboard", actions: [...keys("c"), ...keys("v")] }] });
  }

  async screenshot() {
    const shot = await this.send("browsingContext.captureScreenshot", {});
    return Buffer.from(shot.data, "base64");
  }

  /// The page printed to PDF on the page size its CSS asks for: the agent takes the size as given (in
  /// centimetres), so it is read from the page's own @page rule, and nothing is shrunk to fit.
  async print() {
    const size = await this.evaluate(`(() => {
      const m = /size:\\s*([0-9.]+)mm ([0-9.]+)mm/.exec(document.getElementById("page-size").textContent);
      return m ? [Number(m[1]), Number(m[2])] : null;
    })()`);
    const page = size ? { width: size[0] / 10, height: size[1] / 10 } : undefined;
    const pdf = await this.send("browsingContext.print", {
      background: false, margin: { top: 0, bottom: 0, left: 0, right: 0 }, shrinkToFit: false, page,
    });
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
