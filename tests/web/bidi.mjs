// A headless Firefox driven through WebDriver BiDi, its remote agent's own protocol: the browser is
// started with the agent on a local port (remote.mjs), one session is made over a WebSocket, and each
// command is a JSON message answered by its id. The page's side has the methods of cdp.mjs's Page, so
// that one test drives either browser.
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { Connection, RemoteBrowser, RemotePage, launch, profileFolder } from "./remote.mjs";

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

// WebDriver's code of the Control key.
const kControl = "\uE009";

export class Browser extends RemoteBrowser {
  static async start() {
    const profile = profileFolder("dxfweb-firefox-");
    writeFileSync(join(profile, "user.js"),
                  Object.entries(kPreferences).map(([k, v]) => `user_pref(${JSON.stringify(k)}, ${JSON.stringify(v)});\n`).join(""));
    const args = ["--headless", "--no-remote", "--profile", profile, "--remote-debugging-port=0", "about:blank"];
    // The browser on PATH, or the one a setting names.
    const { child, url } = await launch({
      program: process.env.DXF_FIREFOX || "firefox-esr", args, name: "firefox", timeout: 60000,
      env: Object.assign({}, process.env, { MOZ_CRASHREPORTER_DISABLE: "1" }),
      listening: /WebDriver BiDi listening on (ws:\/\/\S+)/,
    });
    const connection = await Connection.open(url.replace(/\/$/, "") + "/session", (msg) =>
      msg.type === "event" ? null : { id: msg.id, result: msg.result, error: msg.type === "error" && msg.error + ": " + msg.message });
    const b = new Browser(child, profile, connection);
    await b.send("session.new", { capabilities: {} });
    return b;
  }

  send(method, params = {}) { return this.connection.send({ method, params }); }

  async newPage() {
    const { context } = await this.send("browsingContext.create", { type: "tab" });
    const page = new Page(this, context);
    await this.send("session.subscribe", { events: ["network.beforeRequestSent", "log.entryAdded"], contexts: [context] });
    return page;
  }

  close() { return this.closeBy(() => this.send("browser.close")); }
}

export class Page extends RemotePage {
  constructor(browser, context) {
    super();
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
    const [x, y] = await this.centre(selector, true);
    await this.send("input.performActions", { actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" },
      actions: [{ type: "pointerMove", x, y }, { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }] }] });
  }

  /// Two fingers on the middle of the element, moved from apart by `from` to apart by `to` CSS pixels, as a
  /// touch screen gives a pinch: two pointers of the touch kind, moved together tick by tick.
  async pinch(selector, from, to, steps = 5) {
    const [x, y] = await this.centre(selector, true);
    const finger = (id, side) => ({ type: "pointer", id, parameters: { pointerType: "touch" }, actions: [
      { type: "pointerMove", x: Math.round(x + side * from / 2), y }, { type: "pointerDown", button: 0 },
      ...Array.from({ length: steps }, (_, i) => ({ type: "pointerMove", x: Math.round(x + side * (from + (to - from) * (i + 1) / steps) / 2), y, duration: 20 })),
      { type: "pointerUp", button: 0 }] });
    await this.send("input.performActions", { actions: [finger("finger1", -1), finger("finger2", 1)] });
    await this.send("input.releaseActions", {});
  }

  /// A turn of the wheel with Ctrl held over the middle of the element, as the browser sends a touchpad's pinch.
  async ctrlWheel(selector, deltaY) {
    const [x, y] = await this.centre(selector, true);
    await this.send("input.performActions", { actions: [
      { type: "key", id: "keyboard", actions: [{ type: "keyDown", value: kControl }, { type: "pause" }, { type: "keyUp", value: kControl }] },
      { type: "wheel", id: "wheel", actions: [{ type: "pause" }, { type: "scroll", x, y, deltaX: 0, deltaY }, { type: "pause" }] }] });
  }

  /// Pastes into the element as a user does, Ctrl+V with the cells on the clipboard: the text as its
  /// text/plain and html as its text/html when given. Firefox gives a page's made-up paste event no
  /// clipboard, so the flavours are put on the real one by a real Ctrl+C first.
  async paste(selector, text, html) {
    await this.evaluate(`(() => {
      document.addEventListener("copy", (e) => {
        e.clipboardData.setData("text/plain", ${JSON.stringify(text)});
        if (${JSON.stringify(html || "")}) e.clipboardData.setData("text/html", ${JSON.stringify(html || "")});
        e.preventDefault();
      }, {once: true});
      document.querySelector(${JSON.stringify(selector)}).focus();
      return true;
    })()`);
    const keys = (key) => [{ type: "keyDown", value: kControl }, { type: "keyDown", value: key }, { type: "keyUp", value: key }, { type: "keyUp", value: kControl }];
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
}
