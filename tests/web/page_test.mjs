// The web page in a real browser: opened from file:// with no network, it is fed the test lists through
// its own controls and through window.dxfsheet.schedule, and what it makes is compared with what the
// native dxfsheet writes for the same input and options.
//
// Usage: DXF_C_DRAWING=c_drawing node --experimental-websocket page_test.mjs PAGE DXFSHEET OUT_DIR CASES.json
// CASES.json: [{name, input, kind, args: [dxfsheet options], options: {page options}, expect?: "error"}]
import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync, existsSync, statSync } from "node:fs";
import { basename, join, resolve } from "node:path";
import { Browser } from "./cdp.mjs";

const [pagePath, dxfsheet, outDir, casesPath] = process.argv.slice(2);
const cases = JSON.parse(readFileSync(casesPath, "utf-8"));
const casesDir = resolve(casesPath, "..");
mkdirSync(outDir, { recursive: true });
let failures = 0;
function check(ok, what) {
  if (!ok) { failures++; console.log("FAIL " + what); } else console.log("ok   " + what);
}

// The native program's file, warnings and errors for a case.
function native(c, input) {
  const out = join(outDir, "native-" + c.id + ".dxf");
  // Its English texts, which are the page's "en" texts.
  const env = { ...process.env, LC_ALL: "", LC_MESSAGES: "", LANG: "C" };
  const r = spawnSync(dxfsheet, [c.kind, input, "-o", out, ...(c.args || [])], { encoding: "utf-8", env });
  const warnings = [], errors = [];
  for (const line of r.stderr.split("\n")) {
    if (line.startsWith("dxfsheet: warning: ")) warnings.push(line.substring("dxfsheet: warning: ".length));
    else if (line.startsWith("dxfsheet: ") && r.status !== 0) errors.push(line.substring("dxfsheet: ".length));
  }
  return { dxf: r.status === 0 ? readFileSync(out) : Buffer.alloc(0), warnings, errors, status: r.status };
}

const browser = await Browser.start();
try {
  const page = await browser.newPage();
  // A desktop window at 125 % zoom, as an engineer's office screen shows it.
  await page.send("Emulation.setDeviceMetricsOverride", { width: 1280, height: 900, deviceScaleFactor: 1.25, mobile: false });
  const started = Date.now();
  await page.open("file://" + resolve(pagePath));
  await page.waitFor("document.body && document.body.dataset.ready === '1'", 30000);
  const readyMs = Date.now() - started;
  console.log("page ready in " + readyMs + " ms");
  check(readyMs < 2000, "the page is ready in under 2 s (" + readyMs + " ms)");

  for (const c of cases) {
    let input = resolve(casesDir, c.input);
    const bytes = readFileSync(input);
    if (c.options && c.options.title) {
      // The page puts the title block's fields into the sheet description; native dxfsheet reads the same.
      const sheet = JSON.parse(bytes.toString("utf-8"));
      sheet.title_block = sheet.title_block || {};
      sheet.title_block.fields = Object.assign({}, sheet.title_block.fields || {}, c.options.title);
      mkdirSync(join(outDir, "title"), { recursive: true });
      input = join(outDir, "title", basename(input));
      writeFileSync(input, JSON.stringify(sheet, null, 1));
    }
    const want = native(c, input);
    // The page names the file as the user's browser does: by its name alone. The native messages name
    // it by the path given; both are compared with the path taken out.
    const name = basename(input);
    const got = await page.evaluate(`(async () => {
      const bytes = Uint8Array.from(atob(${JSON.stringify(bytes.toString("base64"))}), (ch) => ch.charCodeAt(0));
      const r = await window.dxfsheet.schedule({name: ${JSON.stringify(name)}, bytes, kind: ${JSON.stringify(c.pageKind ?? c.kind)},
                                                 options: ${JSON.stringify(c.options || {})}});
      let s = ""; for (const b of r.dxf) s += String.fromCharCode(b);
      return {dxf: btoa(s), svg: r.svg, warnings: r.warnings, errors: r.errors};
    })()`);
    const dxf = Buffer.from(got.dxf, "base64");
    // The page names its own field where the command line names its option.
    const plain = (list) => list.map((m) => (typeof m === "string" ? m : m.en).split(input).join(name)
      .split("(the Concrete field gives one)").join("(--concrete C30/37 gives one)"));
    const values = [...got.warnings, ...got.errors];
    check(values.every((m) => typeof m === "object" && m.identifier && m.severity && typeof m.pl === "string" && "place" in m),
          c.id + ": every message is a value {identifier, severity, pl, en, place}");
    writeFileSync(join(outDir, "page-" + c.id + ".dxf"), dxf);
    if (got.svg) writeFileSync(join(outDir, "page-" + c.id + ".svg"), got.svg);
    check(Buffer.compare(dxf, want.dxf) === 0, c.id + ": the DXF is byte for byte native dxfsheet's (" + dxf.length + " bytes)");
    check(JSON.stringify(plain(got.warnings)) === JSON.stringify(plain(want.warnings)),
          c.id + ": the same warnings\n     page:   " + JSON.stringify(plain(got.warnings)) + "\n     native: " + JSON.stringify(plain(want.warnings)));
    check(JSON.stringify(plain(got.errors)) === JSON.stringify(plain(want.errors)),
          c.id + ": the same errors\n     page:   " + JSON.stringify(plain(got.errors)) + "\n     native: " + JSON.stringify(plain(want.errors)));
  }

  // Through the page's own controls: the file input, as a user chooses a file.
  const first = cases.find((c) => !c.expectError);
  const doc = await page.send("DOM.getDocument", {});
  const { nodeId } = await page.send("DOM.querySelector", { nodeId: doc.root.nodeId, selector: "#file" });
  await page.evaluate("document.body.dataset.state = ''");
  await page.send("DOM.setFileInputFiles", { nodeId, files: [resolve(casesDir, first.input)] });
  await page.waitFor("document.body.dataset.state === 'done' || document.body.dataset.state === 'failed'", 30000);
  const shown = await page.evaluate(`({state: document.body.dataset.state, dxf: !!document.getElementById('download-dxf').href,
    name: document.getElementById('download-dxf').download, img: !!document.querySelector('#preview img')})`);
  check(shown.state === "done" && shown.dxf && shown.name.endsWith(".dxf"), "the file control gives a DXF to download (" + shown.name + ")");
  const shot = await page.send("Page.captureScreenshot", { format: "png" });
  writeFileSync(join(outDir, "page.png"), Buffer.from(shot.data, "base64"));

  // The preview is the schedule: its ink, drawn by the browser from the SVG, lies where the ink of the
  // renderer's PNG of the same DXF lies (their boxes agree to 1 % of the sheet), and it is as dark.
  const png = join(outDir, "native-preview.dxf");
  spawnSync(dxfsheet, [first.kind, resolve(casesDir, first.input), "-o", png, "--png", ...(first.args || [])]);
  const ink = await page.evaluate(`(async () => {
    const load = (src) => new Promise((ok, bad) => { const i = new Image(); i.onload = () => ok(i); i.onerror = bad; i.src = src; });
    const png = await load("data:image/png;base64," + ${JSON.stringify(readFileSync(png.replace(/\.dxf$/, ".png")).toString("base64"))});
    const svg = await load(document.querySelector("#preview img").src);
    const inkOf = (image) => {
      const c = document.createElement("canvas"); c.width = png.naturalWidth; c.height = png.naturalHeight;
      const g = c.getContext("2d"); g.fillStyle = "#fff"; g.fillRect(0, 0, c.width, c.height); g.drawImage(image, 0, 0, c.width, c.height);
      const d = g.getImageData(0, 0, c.width, c.height).data;
      let x0 = c.width, y0 = c.height, x1 = -1, y1 = -1, dark = 0;
      for (let y = 0; y < c.height; ++y) for (let x = 0; x < c.width; ++x) {
        const k = (y * c.width + x) * 4, v = d[k] + d[k + 1] + d[k + 2];
        if (v < 600) { dark += (765 - v) / 765; if (x < x0) x0 = x; if (x > x1) x1 = x; if (y < y0) y0 = y; if (y > y1) y1 = y; }
      }
      return { box: [x0 / c.width, y0 / c.height, x1 / c.width, y1 / c.height], dark: dark / (c.width * c.height) };
    };
    return { png: inkOf(png), svg: inkOf(svg) };
  })()`);
  const boxOff = Math.max(...ink.png.box.map((v, i) => Math.abs(v - ink.svg.box[i])));
  const darkRatio = ink.svg.dark / ink.png.dark;
  check(boxOff < 0.01 && darkRatio > 0.5 && darkRatio < 2,
        "the preview's ink matches the renderer's PNG (box within " + (boxOff * 100).toFixed(2) + " % of the sheet, ink ratio " + darkRatio.toFixed(2) + ")");

  // A print of the page is the sheet alone, on the A sheet the preview asks for.
  const pdf = await page.send("Page.printToPDF", { preferCSSPageSize: true, printBackground: false });
  writeFileSync(join(outDir, "page.pdf"), Buffer.from(pdf.data, "base64"));
  const info = spawnSync("pdfinfo", [join(outDir, "page.pdf")], { encoding: "utf-8" }).stdout;
  check(/Page size:\s+[0-9.]+ x [0-9.]+ pts \(A[0-4]\)/.test(info) && /Pages:\s+1\n/.test(info),
        "printing the page gives one A sheet: " + (/Page size:.*/.exec(info) || ["?"])[0]);
  const printed = spawnSync("pdftotext", [join(outDir, "page.pdf"), "-"], { encoding: "utf-8" }).stdout;
  check(printed.includes("WYKAZ STALI ZBROJENIOWEJ") && !printed.includes("dxfsheet"),
        "the print holds the schedule's texts and none of the page's controls");

  // A warning names its cell; choosing it shows that row of the list, marked.
  const warned = cases.find((c) => c.showsRow);
  await page.evaluate("document.body.dataset.state = ''");
  await page.send("DOM.setFileInputFiles", { nodeId, files: [resolve(casesDir, warned.input)] });
  await page.waitFor("document.body.dataset.state === 'done'", 30000);
  // Polish first: the messages' Polish texts and a count in Polish.
  const polish = await page.evaluate(`({status: document.getElementById('status').textContent,
    messages: [...document.querySelectorAll('#messages li button')].map((b) => b.textContent)})`);
  check(/ (1 ostrzeżenie|[0-9]*([2-4]) ostrzeżenia|[0-9]+ ostrzeżeń)\.$/.test(polish.status) && !/warning/.test(polish.status),
        "the status line counts the warnings in Polish (" + polish.status + ")");
  check(polish.messages.some((m) => /komórka [A-Z]+[0-9]+/.test(m)), "the messages say their place in Polish (" + polish.messages[0] + ")");
  const marked = await page.evaluate(`(() => {
    const b = [...document.querySelectorAll('#messages li button')].find((x) => /komórka [A-Z]+[0-9]+/.test(x.textContent));
    b.focus(); b.click();
    const row = document.querySelector('#rows tr.marked');
    return {focused: document.activeElement === b, row: row ? row.firstChild.textContent : null, message: b.textContent};
  })()`);
  const wantRow = /komórka [A-Z]+([0-9]+)/.exec(marked.message)[1];
  check(marked.focused && marked.row === wantRow, "a warning, chosen by keyboard focus and click, marks its row " + wantRow + " (" + marked.row + ")");
  const shot2 = await page.send("Page.captureScreenshot", { format: "png" });
  writeFileSync(join(outDir, "page-warnings.png"), Buffer.from(shot2.data, "base64"));

  // English by the switch.
  const english = await page.evaluate(`(() => { const s = document.getElementById('language'); s.value = 'en';
    s.dispatchEvent(new Event('change')); return document.querySelector('[data-text=usePaste]').textContent; })()`);
  check(english === "Use the pasted cells", "the language switch gives English (" + english + ")");
  const switched = await page.evaluate(`({status: document.getElementById('status').textContent,
    messages: [...document.querySelectorAll('#messages li button')].map((b) => b.textContent)})`);
  check(/^Done: .* [0-9]+ warnings?\.$/.test(switched.status), "the switch puts the status line in English (" + switched.status + ")");
  check(switched.messages.length === polish.messages.length && switched.messages.some((m) => /cell [A-Z]+[0-9]+/.test(m)),
        "the switch puts the messages in English (" + switched.messages[0] + ")");

  // Pasted cells: tab-separated text, as a spreadsheet program copies it.
  const paste = readFileSync(resolve(casesDir, first.input), "utf-8").replace(/;/g, "\t");
  await page.evaluate(`document.body.dataset.state = ''; document.getElementById('paste').value = ${JSON.stringify(paste)};
    document.getElementById('use-paste').click()`);
  await page.waitFor("document.body.dataset.state === 'done' || document.body.dataset.state === 'failed'", 30000);
  check(await page.evaluate("document.body.dataset.state") === "done", "pasted cells make a schedule");

  // A damaged workbook is an error, never a frozen page.
  const broken = await page.evaluate(`(async () => {
    const bytes = new Uint8Array([0x50, 0x4b, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9]);
    const r = await window.dxfsheet.schedule({name: "broken.xlsx", bytes});
    return {errors: r.errors, dxf: r.dxf.length};
  })()`);
  check(broken.errors.length === 1 && broken.dxf === 0, "a damaged workbook gives its error: " + JSON.stringify(broken.errors[0]));

  // The library's C interface, called from the page: the same file as the C host writes natively.
  const drawn = await page.evaluate(`(async () => {
    const m = await window.dxfsheet.engine();
    const text = (s) => { const n = m.lengthBytesUTF8(s) + 1, p = m._malloc(n); m.stringToUTF8(s, p, n); return p; };
    const path = text("/c.dxf"), layer = text("KONTUR"), label = text("Przekrój A-A");
    const d = m._dxf_drawing_new(path, layer, 7, 1);
    m._dxf_line(d, 0, 0, 100, 50);
    m._dxf_circle(d, 50, 25, 10);
    m._dxf_text_sized(d, 10, 60, 2.5, label, 0, 4, 0);
    const closed = m._dxf_drawing_close(d);
    for (const p of [path, layer, label]) m._free(p);
    let s = ""; for (const b of m.FS.readFile("/c.dxf")) s += String.fromCharCode(b);
    return {closed, dxf: btoa(s)};
  })()`);
  const cNative = join(outDir, "native-c.dxf");
  execFileSync(process.env.DXF_C_DRAWING, [cNative]);
  check(drawn.closed === 0 && Buffer.compare(Buffer.from(drawn.dxf, "base64"), readFileSync(cNative)) === 0,
        "the C interface in the page writes the native C host's file (close gave " + drawn.closed + ")");

  // The policy that keeps every request in: nothing may be fetched but the page's own WebAssembly.
  const policy = await page.evaluate("document.querySelector('meta[http-equiv=Content-Security-Policy]').content");
  check(/default-src 'none'/.test(policy) && /connect-src data:;/.test(policy) && !/https?:/.test(policy),
        "the page's Content-Security-Policy forbids every request");

  // Nothing but the page itself was fetched.
  const foreign = page.requests.filter((u) => !u.startsWith("file://") && !u.startsWith("data:") && !u.startsWith("blob:"));
  check(foreign.length === 0, "no request left the page" + (foreign.length ? ": " + foreign.join(", ") : ""));
  const size = statSync(pagePath).size;
  check(size <= 2 * 1024 * 1024, "the page is at most 2 MB (" + size + " bytes)");
  for (const line of page.console) console.log("page console: " + line);
} finally {
  await browser.close();
}
if (failures) {
  console.log(failures + " checks failed");
  process.exit(1);
}
console.log("all checks passed");
