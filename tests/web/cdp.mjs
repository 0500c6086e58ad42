// A headless Chromium driven through the DevTools protocol: the browser is started with its remote
// debugging on a WebSocket (remote.mjs), pages are opened as targets, and each command is a JSON message
// answered by its id.
import { Connection, RemoteBrowser, RemotePage, launch, profileFolder } from "./remote.mjs";

export class Browser extends RemoteBrowser {
  static async start() {
    const profile = profileFolder("dxfweb-");
    const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--disable-extensions", "--allow-file-access-from-files",
                  "--remote-debugging-port=0", "--user-data-dir=" + profile, "about:blank"];
    // Chromium refuses to start as root with its sandbox; the project's users are not root.
    if (process.getuid?.() === 0) args.unshift("--no-sandbox");
    // The browser on PATH, or the one a setting names: users' browsers are installed in many places.
    const { child, url } = await launch({ program: process.env.DXF_CHROMIUM || "chromium", args, name: "chromium",
                                          listening: /DevTools listening on (ws:\/\/\S+)/, timeout: 30000 });
    const connection = await Connection.open(url, (msg) =>
      msg.id ? { id: msg.id, result: msg.result, error: msg.error && JSON.stringify(msg.error) } : null);
    return new Browser(child, profile, connection);
  }

  send(method, params = {}, sessionId) {
    const message = { method, params };
    if (sessionId) message.sessionId = sessionId;
    return this.connection.send(message);
  }

  async newPage() {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    return new Page(this, sessionId);
  }

  close() { return this.closeBy(() => this.send("Browser.close")); }
}

export class Page extends RemotePage {
  constructor(browser, sessionId) {
    super();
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
    const [x, y] = await this.centre(selector);
    for (const type of ["mousePressed", "mouseReleased"])
      await this.send("Input.dispatchMouseEvent", { type, x, y, button: "left", clickCount: 1 });
  }

  /// Two fingers on the middle of the element, moved from apart by `from` to apart by `to` CSS pixels, as a
  /// touch screen gives a pinch.
  async pinch(selector, from, to, steps = 5) {
    await this.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 2 });
    const [x, y] = await this.centre(selector);
    const fingers = (d) => [{ x: x - d / 2, y, id: 0 }, { x: x + d / 2, y, id: 1 }];
    await this.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(from) });
    for (let i = 1; i <= steps; ++i)
      await this.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(from + (to - from) * i / steps) });
    await this.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await this.send("Emulation.setTouchEmulationEnabled", { enabled: false });
  }

  /// A turn of the wheel with Ctrl held over the middle of the element, as the browser sends a touchpad's pinch.
  async ctrlWheel(selector, deltaY) {
    const [x, y] = await this.centre(selector);
    await this.send("Input.dispatchMouseEvent", { type: "mouseWheel", x, y, deltaX: 0, deltaY, modifiers: 2 });
  }

  /// Pastes text into the element as the clipboard's text/plain, and html as its text/html when given.
  async paste(selector, text, html) {
    await this.evaluate(`(() => {
      const data = new DataTransfer();
      data.setData("text/plain", ${JSON.stringify(text)});
      if (${JSON.stringify(html || "")}) data.setData("text/html", ${JSON.stringify(html || "")});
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
}
