// The web page in a real browser (headless Chromium through the DevTools protocol, or Firefox through
// WebDriver BiDi): opened from file:// with no network, it is fed the test lists through its own controls
// and through window.dxfsheet.schedule, and what it makes is compared with what the native dxfsheet
// writes for the same input and options; its prints are measured against the renderer's PDF.
//
// Usage: DXF_C_DRAWING=c_drawing node --experimental-websocket page_test.mjs [--firefox] PAGE DXFSHEET OUT_DIR CASES.json
// CASES.json: [{id, input, kind, pageKind?, args: [dxfsheet options], options: {page options}, showsRow?}]
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync, writeFileSync, statSync } from "node:fs";
import { basename, join, resolve } from "node:path";
import { barsSheet, makeZip, xlsx } from "./zip.mjs";

const argv = process.argv.slice(2);
const firefox = argv[0] === "--firefox";
if (firefox) argv.shift();
const [pagePath, dxfsheet, outDirBase, casesPath] = argv;
const { Browser } = await import(firefox ? "./bidi.mjs" : "./cdp.mjs");
const browserName = firefox ? "firefox" : "chromium";
const outDir = resolve(outDirBase, browserName);
const cases = JSON.parse(readFileSync(casesPath, "utf-8"));
const casesDir = resolve(casesPath, "..");
mkdirSync(outDir, { recursive: true });
let failures = 0;
function check(ok, what) {
  if (!ok) { failures++; console.log("FAIL [" + browserName + "] " + what); } else console.log("ok   [" + browserName + "] " + what);
}

// The native program's file, warnings and errors for a list.
function native(kind, input, args = [], extra = []) {
  const out = join(outDir, "native-" + basename(input) + ".dxf");
  const r = spawnSync(dxfsheet, [kind, input, "-o", out, ...args, ...extra], { encoding: "utf-8", env: { ...process.env, LC_ALL: "", LC_MESSAGES: "", LANG: "C" } });
  const warnings = [], errors = [];
  for (const line of r.stderr.split("\n")) {
    if (line.startsWith("dxfsheet: warning: ")) warnings.push(line.substring("dxfsheet: warning: ".length));
    else if (line.startsWith("dxfsheet: ") && r.status !== 0) errors.push(line.substring("dxfsheet: ".length));
  }
  return { dxf: r.status === 0 ? readFileSync(out) : Buffer.alloc(0), out, warnings, errors, status: r.status };
}

// What the page makes of bytes through window.dxfsheet.schedule.
async function pageSchedule(page, name, bytes, kind, options = {}) {
  const got = await page.evaluate(`(async () => {
    const bytes = Uint8Array.from(atob(${JSON.stringify(Buffer.from(bytes).toString("base64"))}), (ch) => ch.charCodeAt(0));
    const r = await window.dxfsheet.schedule({name: ${JSON.stringify(name)}, bytes, kind: ${JSON.stringify(kind)},
                                               options: ${JSON.stringify(options)}});
    let s = ""; for (const b of r.dxf) s += String.fromCharCode(b);
    return {dxf: btoa(s), svg: r.svg, warnings: r.warnings, errors: r.errors, tables: r.tables, warningsAt: r.warningsAt};
  })()`, 120000);
  got.dxf = Buffer.from(got.dxf, "base64");
  return got;
}

// The page's result and native dxfsheet's agree: the same file, the same warnings and errors (the native
// messages name the path given, the page's the name alone).
function compare(what, got, want, input, name) {
  const plain = (list) => list.map((m) => m.split(input).join(name));
  check(Buffer.compare(got.dxf, want.dxf) === 0, what + ": the DXF is byte for byte native dxfsheet's (" + got.dxf.length + " bytes)");
  check(JSON.stringify(plain(got.warnings)) === JSON.stringify(plain(want.warnings)),
        what + ": the same warnings\n     page:   " + JSON.stringify(plain(got.warnings)) + "\n     native: " + JSON.stringify(plain(want.warnings)));
  check(JSON.stringify(plain(got.errors)) === JSON.stringify(plain(want.errors)),
        what + ": the same errors\n     page:   " + JSON.stringify(plain(got.errors)) + "\n     native: " + JSON.stringify(plain(want.errors)));
}

// A PDF page as grey pixels, and the box of its ink in millimetres.
function inkOfPdf(pdf, dpi) {
  const base = pdf.replace(/\.pdf$/, "-ink");
  execFileSync("pdftoppm", ["-gray", "-r", String(dpi), "-singlefile", pdf, base]);
  const pgm = readFileSync(base + ".pgm");
  const header = /^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/.exec(pgm.subarray(0, 50).toString("latin1"));
  const [w, h] = [Number(header[1]), Number(header[2])];
  const data = pgm.subarray(header[0].length);
  let x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (let y = 0; y < h; ++y) for (let x = 0; x < w; ++x) {
    if (data[y * w + x] < 160) { if (x < x0) x0 = x; if (x > x1) x1 = x; if (y < y0) y0 = y; if (y > y1) y1 = y; }
  }
  const mm = 25.4 / dpi;
  return { page: [w * mm, h * mm], box: [x0 * mm, y0 * mm, (x1 + 1) * mm, (y1 + 1) * mm] };
}

function pdfPage(pdf) {
  const info = spawnSync("pdfinfo", [pdf], { encoding: "utf-8" }).stdout;
  const m = /Page size:\s+([0-9.]+) x ([0-9.]+) pts/.exec(info);
  const pages = /Pages:\s+(\d+)/.exec(info);
  return { mm: m ? [Number(m[1]) * 25.4 / 72, Number(m[2]) * 25.4 / 72] : [0, 0], pages: pages ? Number(pages[1]) : 0 };
}

// The number of SVG files native dxfsheet wrote beside a DXF: one, or one for each sheet (name-1.svg ...).
function svgFilesOf(dxf) {
  let k = 0;
  while (existsSync(dxf.replace(/\.dxf$/, "-" + (k + 1) + ".svg"))) ++k;
  return k || 1;
}

// A bar list of n rows, as the benchmark makes it.
function barList(n) {
  const grades = ["B500SP", "B500SP", "St0S"], diameters = { B500SP: [10, 12, 16, 20], St0S: [6, 8] };
  let csv = "Nr;Średnica [mm];Długość [cm];Ilość [szt];Stal\n";
  for (let i = 1; i <= n; ++i) {
    const g = grades[i % 3];
    csv += `${i};${diameters[g][i % diameters[g].length]};${100 + (i * 37) % 900};${1 + (i % 17)};${g}\n`;
  }
  return csv;
}

async function chooseFile(page, path) {
  await page.evaluate("document.body.dataset.state = ''");
  await page.setFiles("#file", [path]);
  await page.waitFor("document.body.dataset.state === 'done' || document.body.dataset.state === 'failed'", 60000);
  return page.evaluate("document.body.dataset.state");
}

// The lists the page is given through its file control, written before the browser starts.
const listsDir = join(outDir, "lists");
mkdirSync(listsDir, { recursive: true });
writeFileSync(join(listsDir, "bars30.csv"), barList(30));
writeFileSync(join(listsDir, "bars100.csv"), barList(100));
// 300 rows, the 180th of a grade written in an older name, which dxfsheet warns of by its cell; a column it
// does not read, warned of by its header.
writeFileSync(join(listsDir, "bars300.csv"), barList(300).split("\n").map((line, i) =>
  i === 0 ? line + ";Kolor" : i === 180 ? line.replace(/;[^;]*$/, ";A0") : line).join("\n"));

const browser = await Browser.start();
let consoleOf = () => [];
try {
  const page = await browser.newPage();
  consoleOf = () => page.console;
  // A desktop window at 125 % zoom, as an engineer's office screen shows it.
  await page.setViewport(1280, 900, 1.25);
  const started = Date.now();
  await page.open("file://" + resolve(pagePath));
  await page.waitFor("document.body && document.body.dataset.ready === '1'", 30000);
  console.log("page ready in " + (Date.now() - started) + " ms");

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
    const want = native(c.kind, input, c.args);
    const got = await pageSchedule(page, basename(input), bytes, c.pageKind ?? c.kind, c.options || {});
    writeFileSync(join(outDir, "page-" + c.id + ".dxf"), got.dxf);
    compare(c.id, got, want, input, basename(input));
  }

  // Damaged and hostile workbooks: the page says what dxfsheet says, in its words, and draws what it draws.
  const header = ["Średnica [mm]", "Długość [cm]", "Ilość [szt]", "Stal"];
  const bars = [header, [12, 350, 8, "B500SP"], [8, 120, 20, "St0S"]];
  const hostile = [
    ["a member whose CRC is wrong", "crc.xlsx", xlsx(barsSheet(bars), { wrongCrc: true })],
    ["a DOCTYPE with entities", "doctype.xlsx",
     xlsx(barsSheet([header, [12, 350, 8, "&grade;"]], '<!DOCTYPE worksheet [<!ENTITY grade "B500SP">]>'))],
    ["a part not well-formed", "broken.xlsx", xlsx(barsSheet(bars).replace("</sheetData>", "</sheetDat>"))],
    ["a zip with no directory", "cut.xlsx", xlsx(barsSheet(bars)).subarray(0, 200)],
    ["a member declaring more than 64 MB", "large.xlsx", (() => {
      const z = xlsx(barsSheet(bars));
      for (let at = 0; (at = z.indexOf("xl/worksheets/sheet1.xml", at + 1)) > 0;) {
        if (z.readUInt32LE(at - 30) === 0x04034b50) z.writeUInt32LE(70 << 20, at - 30 + 22);
        if (z.readUInt32LE(at - 46) === 0x02014b50) z.writeUInt32LE(70 << 20, at - 46 + 24);
      }
      return z;
    })()],
    ["a member declaring less than it inflates to", "bomb.xlsx", (() => {
      const z = xlsx(barsSheet(bars) + " ".repeat(4 << 20));
      // The sheet part's declared size, in its local and directory records, made 2,000 bytes.
      for (let at = 0; (at = z.indexOf("xl/worksheets/sheet1.xml", at + 1)) > 0;) {
        if (z.readUInt32LE(at - 30) === 0x04034b50) z.writeUInt32LE(2000, at - 30 + 22);
        if (z.readUInt32LE(at - 46) === 0x02014b50) z.writeUInt32LE(2000, at - 46 + 24);
      }
      return z;
    })()],
  ];
  mkdirSync(join(outDir, "hostile"), { recursive: true });
  for (const [what, name, bytes] of hostile) {
    const path = join(outDir, "hostile", name);
    writeFileSync(path, bytes);
    compare(what, await pageSchedule(page, name, bytes, "rebar"), native("rebar", path), path, name);
  }
  // One text of 32,000 characters in 50,000 cells: whatever the reader's budget, the
  // page ends with one message, never the engine's raw text or a lost page.
  {
    const many = ['<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'];
    for (let r = 1; r <= 50000; ++r) many.push(`<row r="${r}"><c r="A${r}" t="s"><v>0</v></c></row>`);
    many.push("</sheetData></worksheet>");
    const ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"';
    const z = makeZip([
      { name: "xl/workbook.xml", data: `<workbook ${ns} xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="A" sheetId="1" r:id="rId1"/></sheets></workbook>` },
      { name: "xl/_rels/workbook.xml.rels", data: '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>' },
      { name: "xl/sharedStrings.xml", data: `<sst ${ns}><si><t>${"x".repeat(32000)}</t></si></sst>` },
      { name: "xl/worksheets/sheet1.xml", data: many.join("") },
    ]);
    const got = await pageSchedule(page, "shared.xlsx", z, "rebar");
    check(got.errors.length === 1 && got.dxf.length === 0 && !/bad_alloc|Invalid string length|RuntimeError|Aborted/.test(got.errors[0]),
          "a shared text in 50,000 cells (" + z.length + " bytes) ends with one message: " + got.errors[0].substring(0, 160));
  }

  // The box of a warning's row in a schedule of an element and in the profile schedule holds that row's
  // texts, as the SVG letters them, and no other row's.
  {
    const lists = [
      ["elements.csv", "Element;Średnica [mm];Długość [cm];Ilość [szt];Stal\nB-1;12;350;4;B500SP\nB-1;8;120;10;B500SP\n" +
       "S-2;16;400;6;B500SP\nS-2;10;777;8;A0\nS-2;12;300;2;B500SP\n", { concrete: "C30/37" }, 5, ["777", "8", "62.16"], ["400", "300"]],
      ["profiles.csv", "Lp.;Profil;Ilość;Długość [mm];Ciężar [kg/mb];Materiał;Ciężar ogólny [kg]\n1;HEB 200;4;3500;61,3;S235JR;858,2\n" +
       "2;IPE 300;2;6000;42,2;S355J2;506,4\n3;IPE 160;6;2500;15,8;S235JR;300\n4;UPN 100;8;1200;10,6;S235JR;101,76\n",
       { class: "EXC2" }, 4, ["IPE 160", "2500.00", "237.00"], ["IPE 300", "UPN 100"]],
    ];
    for (const [name, text, options, line, want, others] of lists) {
      const got = await pageSchedule(page, name, Buffer.from(text), "", options);
      const at = got.warningsAt.find((p) => p && p.line === line);
      const texts = at && at.box ? await page.evaluate(`(() => {
        const box = ${JSON.stringify(at.box)}, inside = [];
        for (const t of new DOMParser().parseFromString(${JSON.stringify(got.svg)}, 'image/svg+xml').querySelectorAll('text')) {
          const m = t.transform.baseVal.consolidate();
          if (m && m.matrix.e > box[0] && m.matrix.e < box[2] && m.matrix.f > box[1] && m.matrix.f < box[3]) inside.push(t.textContent);
        }
        return inside;
      })()`) : [];
      check(want.every((t) => texts.includes(t)) && !others.some((t) => texts.includes(t)),
            "the box of the warned row " + line + " of " + name + " holds its texts alone: " + JSON.stringify(texts));
    }
  }

  // The office's sheet: a workbook with the title block's fields gives the whole sheet, as dxfsheet's
  // sheet description of that workbook and those fields does.
  {
    const workbook = resolve(casesDir, "../data/dxfsheet/bars_pl.xlsx");
    const title = { drawing_title: "Stopa fundamentowa S-1", drawing_number: "K-07", designer_surname: "Żak" };
    const description = join(listsDir, "office.json");
    writeFileSync(description, JSON.stringify({ rebar: { csv: workbook, concrete: "C30/37" }, title_block: { fields: title } }));
    const want = native("sheet", description);
    const got = await pageSchedule(page, "bars_pl.xlsx", readFileSync(workbook), "", { concrete: "C30/37", title });
    check(want.status === 0 && Buffer.compare(got.dxf, want.dxf) === 0,
          "a workbook with the title block's fields gives dxfsheet's whole sheet of it (" + got.dxf.length + " bytes)");
  }

  // Through the page's own controls: the file input, as a user chooses a file.
  const first = cases.find((c) => c.id === "bars-csv");
  let state = await chooseFile(page, resolve(casesDir, first.input));
  const shown = await page.evaluate(`({dxf: !!document.getElementById('download-dxf').href,
    name: document.getElementById('download-dxf').download, img: !!document.querySelector('#preview img')})`);
  check(state === "done" && shown.dxf && shown.name.endsWith(".dxf") && shown.img, "the file control gives a DXF to download (" + shown.name + ")");
  writeFileSync(join(outDir, "page.png"), await page.screenshot());

  // The rows as the engine read them: the file's own rows under a header of its columns, numbers as written.
  const rows = await page.evaluate(`(() => {
    const t = document.querySelector('#rows table');
    return t ? {head: [...t.tHead.rows[0].cells].map((c) => c.firstChild.textContent),
                matched: [...t.tHead.rows[0].cells].slice(1).map((c) => (c.querySelector('.matched') || {}).textContent || ""),
                rows: [...t.tBodies[0].rows].map((r) => [...r.cells].map((c) => c.textContent)),
                caption: document.querySelector('.rows-caption').textContent} : null;
  })()`);
  const csvLines = readFileSync(resolve(casesDir, first.input), "utf-8").trim().split("\n");
  check(rows && rows.head.length === csvLines[0].split(",").length + 1 && rows.rows.length === csvLines.length &&
        rows.rows[2].slice(1).join(",") === csvLines[2],
        "the rows table shows the list as read: " + JSON.stringify(rows && rows.rows[2]) + " for " + csvLines[2]);
  check(rows && rows.matched.join() === "diameter,length,count,grade",
        "the rows table's header gives the column each of the file's became: " + JSON.stringify(rows && rows.matched));

  // The preview is the schedule: its ink, drawn by the browser from the SVG, lies where the ink of the
  // renderer's PNG of the same DXF lies (their boxes agree to 1 % of the sheet), and it is as dark.
  const png = native(first.kind, resolve(casesDir, first.input), first.args, ["--png"]).out.replace(/\.dxf$/, ".png");
  const ink = await page.evaluate(`(async () => {
    const load = (src) => new Promise((ok, bad) => { const i = new Image(); i.onload = () => ok(i); i.onerror = bad; i.src = src; });
    const png = await load("data:image/png;base64," + ${JSON.stringify(readFileSync(png).toString("base64"))});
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

  // The preview's controls: zoom by key and button, the whole sheet, 1:1; the picture stays the SVG.
  const zoom = await page.evaluate(`(async () => {
    const p = document.getElementById('preview'), img = p.querySelector('img');
    const key = (k) => p.dispatchEvent(new KeyboardEvent('keydown', {key: k, bubbles: true, cancelable: true}));
    const w = () => img.getBoundingClientRect().width, h = () => img.getBoundingClientRect().height;
    const fitted = w();
    key('+'); const larger = w();
    key('-'); key('-'); const smaller = w();
    key('0'); const whole = [w(), h()];
    document.getElementById('actual-size').click(); const real = w();
    document.getElementById('fit-width').click(); const width = w();
    p.dispatchEvent(new WheelEvent('wheel', {deltaY: -300, clientX: 50, clientY: 50, bubbles: true, cancelable: true}));
    const wheeled = w();
    // The picture is the SVG itself, drawn anew at every size.
    const type = img.src === document.getElementById('download-svg').href ? 'image/svg+xml' : img.src.substring(0, 30);
    return {fitted, larger, smaller, whole, box: [p.clientWidth, p.clientHeight], real, width, wheeled, type,
            mm: /([0-9.]+)mm/.exec(document.getElementById('page-size').textContent)[1]};
  })()`).catch((e) => ({ error: String(e) }));
  check(!zoom.error && zoom.larger > zoom.fitted * 1.2 && zoom.smaller < zoom.fitted && zoom.whole[0] <= zoom.box[0] &&
        zoom.whole[1] <= zoom.box[1] && Math.abs(zoom.real - Number(zoom.mm) * 96 / 25.4) < 1 &&
        Math.abs(zoom.width - zoom.fitted) < 1 && zoom.wheeled > zoom.width && zoom.type === "image/svg+xml",
        "the preview zooms by key, button and wheel, shows the whole sheet, the real size and the width: " + JSON.stringify(zoom));
  // A pinch, from a touch screen's two fingers and from a touchpad (the wheel with Ctrl, as the browser
  // sends it), zooms the preview and not the page.
  {
    const width = () => page.evaluate("[document.querySelector('#preview img').getBoundingClientRect().width, visualViewport.scale]");
    const [before] = await width();
    await page.pinch("#preview", 100, 250);
    const [spread, touchScale] = await width();
    await page.pinch("#preview", 250, 100);
    const [closed] = await width();
    await page.ctrlWheel("#preview", -200);
    const [wheeled, wheelScale] = await width();
    check(spread > before * 2 && spread < before * 3 && closed < spread / 2 && wheeled > closed * 1.2 && touchScale === 1 && wheelScale === 1,
          "a pinch zooms the preview, by two fingers and by the touchpad: " + JSON.stringify({ before, spread, closed, wheeled, touchScale, wheelScale }));
  }

  // A message's place on the sheet: choosing the warning of row 180 of 300 zooms and scrolls the preview to
  // that row of the schedule, large enough to read, and outlines it; the picture stays the renderer's SVG.
  {
    await page.evaluate("(() => { document.getElementById('concrete').value = 'C30/37'; return true; })()");
    state = await chooseFile(page, join(listsDir, "bars300.csv"));
    await page.evaluate("(() => { document.getElementById('concrete').value = ''; return true; })()");
    await page.click("#fit-page");
    const seen = await page.evaluate(`(() => {
      const r = window.dxfsheet.shown;
      const i = r.warningsAt.findIndex((p) => p && p.line === 181);
      const b = document.querySelectorAll('#messages li.warning button')[i];
      const p = document.getElementById('preview'), img = p.querySelector('img'), src = img.src;
      const fitted = r.sheet[0] / img.getBoundingClientRect().width;
      b.click();
      const mmPerPx = r.sheet[0] / img.getBoundingClientRect().width;
      const visible = [p.scrollLeft, p.scrollTop, p.scrollLeft + p.clientWidth, p.scrollTop + p.clientHeight].map((v) => v * mmPerPx);
      const ir = img.getBoundingClientRect(), mark = p.querySelector('.row-mark');
      const mr = mark ? mark.getBoundingClientRect() : null;
      const outline = mr ? [mr.left - ir.left, mr.top - ir.top, mr.right - ir.left, mr.bottom - ir.top].map((v) => v * mmPerPx) : null;
      // The row numbers of the schedule's NR column, where the SVG letters them, in its millimetres.
      const svg = new DOMParser().parseFromString(r.svg, 'image/svg+xml');
      const box = r.warningsAt[i] && r.warningsAt[i].box;
      const numbers = {};
      let letterPx = 0;  // the font size of row 180's number on the screen
      for (const t of svg.querySelectorAll('text')) {
        const m = t.transform.baseVal.consolidate();
        if (box && ['179', '180', '181'].includes(t.textContent) && m && m.matrix.e < box[0] + (box[2] - box[0]) * 0.06) {
          numbers[t.textContent] = [m.matrix.e, m.matrix.f];
          if (t.textContent === '180') letterPx = Math.hypot(m.matrix.a, m.matrix.b) * Number(t.getAttribute('font-size')) / mmPerPx;
        }
      }
      return {warning: b.textContent, box, visible, outline, numbers, letterPx, fittedPx: letterPx * mmPerPx / fitted,
              same: img.src === src && src === document.getElementById('download-svg').href};
    })()`);
    const { box, visible, outline, numbers } = seen;
    const inside = (pt) => pt && pt[0] > box[0] && pt[0] < box[2] && pt[1] > box[1] && pt[1] < box[3];
    check(state === "done" && box && inside(numbers["180"]) && !inside(numbers["179"]) && !inside(numbers["181"]),
          "the warning of row 180 of 300 gives the box of its schedule row: " + JSON.stringify({ warning: seen.warning, box, numbers }));
    // Legible: its letters at least 9 CSS pixels, the size of a small screen font.
    check(box && visible[0] <= box[0] && visible[1] <= box[1] && visible[2] >= box[2] && visible[3] >= box[3] && seen.letterPx >= 9,
          "choosing it shows that row whole in the preview, its letters " + (seen.letterPx || 0).toFixed(1) + " px (" +
          (seen.fittedPx || 0).toFixed(1) + " px with the whole sheet shown): " + JSON.stringify({ visible, box }));
    check(outline && outline.every((v, k) => Math.abs(v - box[k]) < 0.5) && seen.same,
          "the row is outlined over the picture, which stays the SVG: " + JSON.stringify({ outline, same: seen.same }));
    writeFileSync(join(outDir, "page-row.png"), await page.screenshot());
    // The header's warning names no drawn row: its outline goes, and the view stays.
    const after = await page.evaluate(`(() => {
      const r = window.dxfsheet.shown, p = document.getElementById('preview');
      const i = r.warningsAt.findIndex((at) => at && at.line === 1);
      const before = [p.scrollLeft, p.scrollTop];
      document.querySelectorAll('#messages li.warning button')[i].click();
      return {box: i >= 0 && r.warningsAt[i].box, mark: !!p.querySelector('.row-mark'), kept: p.scrollLeft === before[0] && p.scrollTop === before[1]};
    })()`);
    check(after.box === undefined && !after.mark && after.kept, "a warning of the header leaves the view and takes the outline away: " + JSON.stringify(after));
  }

  // Prints at 1:1: the printed page is the renderer's sheet, and the table measures on it what it measures
  // in the renderer's PDF of the same DXF (within 0.5 %).
  const prints = [["A4", resolve(casesDir, first.input), 150], ["A3", join(listsDir, "bars30.csv"), 100], ["A1", join(listsDir, "bars100.csv"), 50]];
  for (const [sheet, list, dpi] of prints) {
    state = await chooseFile(page, list);
    const printed = join(outDir, "print-" + sheet + ".pdf");
    writeFileSync(printed, await page.print());
    const rendered = native("rebar", list, [], ["--pdf"]).out.replace(/\.dxf$/, ".pdf");
    const [p, r] = [pdfPage(printed), pdfPage(rendered)];
    const [a, b] = [inkOfPdf(printed, dpi), inkOfPdf(rendered, dpi)];
    const size = (k) => [a.box[k + 2] - a.box[k], b.box[k + 2] - b.box[k]];
    const [w, h] = [size(0), size(1)];
    const off = Math.max(Math.abs(w[0] / w[1] - 1), Math.abs(h[0] / h[1] - 1));
    const shift = Math.max(Math.abs(a.box[0] - b.box[0]), Math.abs(a.box[1] - b.box[1]));
    check(state === "done" && p.pages === 1 && Math.abs(p.mm[0] - r.mm[0]) < 0.5 && Math.abs(p.mm[1] - r.mm[1]) < 0.5 &&
          off < 0.005 && shift < 1,
          sheet + " prints 1:1 on its sheet: page " + p.mm.map((v) => v.toFixed(1)).join(" x ") + " mm (renderer " +
          r.mm.map((v) => v.toFixed(1)).join(" x ") + "), table " + w[0].toFixed(1) + " x " + h[0].toFixed(1) + " mm against " +
          w[1].toFixed(1) + " x " + h[1].toFixed(1) + " (" + (off * 100).toFixed(2) + " %), placed within " + shift.toFixed(2) + " mm");
  }
  // A 300-row list on A3 continues over sheets as dxfsheet --paper A3 does: its DXF, a preview of a sheet at
  // a time with the sheet's size, PageDown to the next, and a print of a page for each sheet.
  {
    const list = join(listsDir, "bars300.csv");
    await page.evaluate("document.getElementById('paper').value = 'A3'");
    state = await chooseFile(page, list);
    const want = native("rebar", list, ["--paper", "A3"], ["--svg"]);
    const nativeSheets = svgFilesOf(want.out);
    const got = await page.evaluate(`(() => { const r = window.dxfsheet.shown; let s = ""; for (const b of r.dxf) s += String.fromCharCode(b);
      return {dxf: btoa(s), warnings: r.warnings, errors: r.errors,
              sizes: (r.sheets || []).map((svg) => /<svg[^>]* width="([0-9.]+)mm" height="([0-9.]+)mm"/.exec(svg).slice(1).map(Number)),
              of: document.getElementById('sheet-of').textContent, tools: !document.getElementById('sheet-tools').hidden}; })()`);
    got.dxf = Buffer.from(got.dxf, "base64");
    compare("300 rows on A3", got, want, list, "bars300.csv");
    const n = got.sizes.length;
    const a3 = (s) => Math.abs(Math.min(...s) - 297) < 0.5 && Math.abs(Math.max(...s) - 420) < 0.5;
    check(state === "done" && n > 1 && n === nativeSheets && got.sizes.every(a3) && got.tools && got.of === "arkusz 1 z " + n,
          "300 rows on A3: " + n + " sheets in the preview (native " + nativeSheets + "), each A3 " + JSON.stringify(got.sizes) + ", \"" + got.of + "\"");
    const next = await page.evaluate(`(() => {
      const p = document.getElementById('preview'), src = () => p.querySelector('img').src;
      const sheets = [...document.querySelectorAll('#print-sheets img')].map((img) => img.src);
      document.getElementById('zoom-in').click();
      const zoom = document.getElementById('zoom-level').textContent;
      p.focus();
      p.dispatchEvent(new KeyboardEvent('keydown', {key: 'PageDown', bubbles: true, cancelable: true}));
      const after = [document.getElementById('sheet-of').textContent, src() === sheets[1], document.getElementById('zoom-level').textContent === zoom,
                     document.getElementById('download-svg').download];
      document.getElementById('sheet-prev').click();
      return [after, document.getElementById('sheet-of').textContent, src() === sheets[0]];
    })()`);
    check(next[0][0] === "arkusz 2 z " + n && next[0][1] && next[0][2] && next[0][3] === "bars300-2.svg" && next[1] === "arkusz 1 z " + n && next[2],
          "PageDown and the previous button move between sheets, the zoom kept, the SVG to download the sheet shown: " + JSON.stringify(next));
    // The warning of row 180 shows the sheet its row is on, the box around that sheet's own NR text 180.
    const row = await page.evaluate(`(() => {
      const r = window.dxfsheet.shown;
      const i = r.warningsAt.findIndex((p) => p && p.line === 181);
      document.querySelectorAll('#messages li.warning button')[i].click();
      const place = r.warningsAt[i], k = (place && place.boxSheet) || 0, box = place && place.box;
      const svg = new DOMParser().parseFromString(r.sheets[k], 'image/svg+xml');
      const numbers = {};
      for (const t of svg.querySelectorAll('text')) {
        const m = t.transform.baseVal.consolidate();
        if (box && ['179', '180', '181'].includes(t.textContent) && m && m.matrix.e < box[0] + (box[2] - box[0]) * 0.06)
          numbers[t.textContent] = [m.matrix.e, m.matrix.f];
      }
      return {k, box, numbers, of: document.getElementById('sheet-of').textContent};
    })()`);
    const inRow = (pt) => pt && row.box && pt[0] > row.box[0] && pt[0] < row.box[2] && pt[1] > row.box[1] && pt[1] < row.box[3];
    check(row.k > 0 && row.of === "arkusz " + (row.k + 1) + " z " + n && inRow(row.numbers["180"]) && !inRow(row.numbers["179"]) &&
          !inRow(row.numbers["181"]), "the warning of row 180 on A3 shows its sheet and its row's box: " + JSON.stringify(row));
    // A sheet the renderer has no name for is refused before the list is read, naming the page's control.
    const wrong = await page.evaluate(`(async () => {
      const r = await window.dxfsheet.schedule({name: 'bars.csv', bytes: new TextEncoder().encode('x'), kind: 'rebar', options: {paper: 'B5'}});
      return {dxf: r.dxf.length, errors: (r.errorValues || []).map((v) => v.pl)};
    })()`);
    check(wrong.dxf === 0 && wrong.errors.length === 1 && wrong.errors[0].startsWith("pole Arkusz: ") && wrong.errors[0].includes("B5"),
          "an unknown sheet is refused by dxfsheet's message, naming the page's field: " + JSON.stringify(wrong));
    writeFileSync(join(outDir, "page-sheets.png"), await page.screenshot());
    const printed = join(outDir, "print-A3-sheets.pdf");
    writeFileSync(printed, await page.print());
    const p = pdfPage(printed);
    check(p.pages === n && a3(p.mm), "the print of 300 rows on A3 has a page for each sheet: " + p.pages + " pages of " +
          p.mm.map((v) => v.toFixed(1)).join(" x ") + " mm");
    await page.evaluate("document.getElementById('paper').value = ''");
  }
  const printedText = spawnSync("pdftotext", [join(outDir, "print-A4.pdf"), "-"], { encoding: "utf-8" }).stdout;
  check(!printedText.includes("dxfsheet") && !printedText.includes("Pobierz"), "the print holds none of the page's controls");

  // A sheet description naming a CSV file asks for it, naming it, and with it given draws dxfsheet's sheet.
  {
    const description = resolve(casesDir, "../data/dxfsheet/sheet.json");
    await chooseFile(page, description);
    const asked = await page.evaluate(`({more: !document.getElementById('more').hidden,
      notes: [...document.querySelectorAll('#messages li.note')].map((n) => n.textContent)})`);
    check(asked.more && asked.notes.some((n) => n.includes("bars.csv")), "a sheet description asks for the file it names: " + asked.notes.join(" "));
    await page.evaluate("document.body.dataset.state = ''");
    await page.setFiles("#more-files", [resolve(casesDir, "../data/dxfsheet/bars.csv")]);
    await page.waitFor("document.body.dataset.state === 'done' || document.body.dataset.state === 'failed'", 60000);
    const drawn = await page.evaluate(`(() => { let s = ""; for (const b of window.dxfsheet.shown.dxf) s += String.fromCharCode(b);
      return {dxf: btoa(s), more: !document.getElementById('more').hidden}; })()`);
    const want = native("sheet", description);
    check(!drawn.more && Buffer.compare(Buffer.from(drawn.dxf, "base64"), want.dxf) === 0,
          "with the file it names given, the sheet description gives dxfsheet's sheet");
  }

  // An option with nothing to apply to says so: a concrete class for a profile list.
  {
    await page.evaluate("(() => { document.getElementById('concrete').value = 'C30/37'; return true; })()");
    await chooseFile(page, resolve(casesDir, "../data/dxfsheet/profiles_pl.csv"));
    const notes = await page.evaluate("[...document.querySelectorAll('#messages li.note')].map((n) => n.textContent)");
    await page.evaluate("(() => { document.getElementById('concrete').value = ''; return true; })()");
    check(notes.length === 1 && /Beton/.test(notes[0]), "a concrete class given for a profile list is said to be left out: " + notes[0]);
  }

  // A warning names its cell; choosing it shows that row of the list as read, the cell marked.
  const warned = cases.find((c) => c.showsRow);
  await chooseFile(page, resolve(casesDir, warned.input));
  // Polish first: the messages' Polish texts and the warnings counted in Polish.
  const polish = await page.evaluate(`({status: document.getElementById('status').textContent,
    messages: [...document.querySelectorAll('#messages li button')].map((b) => b.textContent)})`);
  check(/ (1 ostrzeżenie|[0-9]*[2-4] ostrzeżenia|[0-9]+ ostrzeżeń)\.$/.test(polish.status) && !/warning/.test(polish.status),
        "the status line counts the warnings in Polish (" + polish.status + ")");
  check(polish.messages.some((m) => /arkusz .*, komórka [A-Z]+[0-9]+/.test(m)), "the messages say their place in Polish (" + polish.messages[0] + ")");
  const marked = await page.evaluate(`(() => {
    const b = [...document.querySelectorAll('#messages li button')].find((x) => /komórka [A-Z]+[0-9]+/.test(x.textContent));
    b.focus(); b.click();
    const row = document.querySelector('#rows tr.marked'), cell = document.querySelector('#rows td.marked');
    const column = cell ? document.querySelector('#rows thead tr').cells[cell.cellIndex].firstChild.textContent : null;
    const noted = [...document.querySelectorAll('#rows tr.noted')].map((r) => [r.cells[0].textContent, r.title]);
    return {focused: document.activeElement === b, row: row ? row.cells[0].textContent : null, column, message: b.textContent,
            captions: [...document.querySelectorAll('.rows-caption')].map((c) => c.textContent), noted};
  })()`);
  const wantCell = /komórka ([A-Z]+)([0-9]+)/.exec(marked.message);
  check(marked.focused && marked.row === wantCell[2] && marked.column === wantCell[1] &&
        marked.captions.length === 1 && marked.captions[0].includes(basename(warned.input)),
        "a warning, chosen by keyboard focus and click, marks its cell " + wantCell[1] + wantCell[2] + " (" + marked.column + marked.row +
        ") in the rows of this file alone");
  // The rows the engine left out are marked, and say why.
  const leftOut = marked.noted.find(([line]) => line === "9");
  check(leftOut && /nie odczytano: wiersz bez/.test(leftOut[1]), "a row the engine did not read is marked with why, in Polish: " + JSON.stringify(marked.noted));
  writeFileSync(join(outDir, "page-warnings.png"), await page.screenshot());

  // English by the switch.
  const english = await page.evaluate(`(() => { const s = document.getElementById('language'); s.value = 'en';
    s.dispatchEvent(new Event('change')); return document.querySelector('[data-text=usePaste]').textContent; })()`);
  check(english === "Use the pasted cells", "the language switch gives English (" + english + ")");
  const switched = await page.evaluate(`({status: document.getElementById('status').textContent,
    messages: [...document.querySelectorAll('#messages li button')].map((b) => b.textContent)})`);
  check(/^Done: .* [0-9]+ warnings?\.$/.test(switched.status), "the switch puts the status line in English (" + switched.status + ")");
  check(switched.messages.length === polish.messages.length && switched.messages.some((m) => /sheet .*, cell [A-Z]+[0-9]+/.test(m)),
        "the switch puts the messages in English (" + switched.messages[0] + ")");

  // The schedule reading's messages on the Polish face: each one dxfsheet's own under --lang pl, none with
  // an English body; the English switch gives dxfsheet's English of each.
  const setLanguage = (l) => page.evaluate(`(() => { const s = document.getElementById('language'); s.value = '${l}';
    s.dispatchEvent(new Event('change')); })()`);
  const shownTexts = () => page.evaluate("[...document.querySelectorAll('#messages li button')].map((b) => b.textContent)");
  const nativeSaid = (name, lang) => spawnSync(resolve(dxfsheet), ["rebar", name, "-o", "said.dxf", "--lang", lang],
    { cwd: listsDir, encoding: "utf-8" }).stderr.split("\n").filter((l) => l)
    .map((l) => l.replace(/^dxfsheet: (ostrzeżenie: |warning: )?/, ""));
  const badLists = [
    ["a wrong number", "wrong_number.csv", "diameter;length [cm];count;grade\n12;abc;2;B500SP\n",
     "wrong_number.csv, wiersz 2, kolumna 2 (length [cm]): oczekiwano: długość pręta w cm większa od 0; podano \"abc\""],
    ["a repeated mark", "repeated_mark.csv", "nr;diameter;length [cm];count;grade\n1;12;100;2;B500SP\n1;10;100;2;B500SP\n",
     "repeated_mark.csv, wiersz 3, kolumna 1 (nr): numer \"1\" występuje już wcześniej (wiersz 2); wykaz numeruje " +
     "wiersze 1, 2, 3 ... w kolejności, w jakiej występują"],
    ["a totals mismatch", "totals.csv", "diameter;length [cm];count;grade;mass\n12;100;2;B500SP;1,78\n;;;razem;9,99\n",
     "totals.csv, wiersz 3, kolumna 5 (mass): masa całkowita 9,99 kg różni się od wartości 1.78 kg, którą wykaz " +
     "oblicza dla 1 pręta powyżej"],
    ["a workbook problem", "archive.xlsx", makeZip([{ name: "notes.txt", data: "x" }]),
     "archive.xlsx: archiwum zip, ale nie arkusz .xlsx ani .ods; zapisz listę w jednym z tych formatów albo jako CSV"],
  ];
  for (const [what, name, content, polishText] of badLists) {
    writeFileSync(join(listsDir, name), content);
    await setLanguage("pl");
    await chooseFile(page, join(listsDir, name));
    const pl = await shownTexts();
    await setLanguage("en");
    const en = await shownTexts();
    const nativePl = nativeSaid(name, "pl"), nativeEn = nativeSaid(name, "en");
    const at = nativePl.indexOf(polishText);
    check(at >= 0 && pl.includes(polishText), what + ": the page says it in Polish as dxfsheet does (" + pl.join(" | ") + ")");
    check(at >= 0 && en.includes(nativeEn[at]), what + ": the English switch says dxfsheet's English (" + en.join(" | ") + ")");
    check(pl.length === en.length && pl.every((m, i) => m !== en[i]), what + ": no message keeps an English body on the Polish face");
  }

  // Cells pasted from a spreadsheet program: the clipboard's text/plain (tabs, CR LF, quoted cells) gives
  // native dxfsheet's file of the same text.
  for (const c of cases.filter((x) => x.id.startsWith("paste-") && x.id !== "paste-no-header")) {
    const input = resolve(casesDir, c.input);
    const clip = readFileSync(input, "utf-8");
    await page.evaluate("document.body.dataset.state = ''");
    await page.paste("#paste", clip);
    await page.waitFor("document.body.dataset.state === 'done' || document.body.dataset.state === 'failed'", 30000);
    const got = await page.evaluate(`(async () => {
      const r = window.dxfsheet.shown;
      let s = ""; for (const b of r.dxf) s += String.fromCharCode(b);
      return {dxf: s ? btoa(s) : "", warnings: r.warnings, errors: r.errors};
    })()`);
    got.dxf = Buffer.from(got.dxf, "base64");
    // The page's own options are left as they are: the list alone decides.
    const want = native(c.kind, input);
    compare("pasted " + c.id, got, want, input, "wklejone.txt");
  }

  // Cells pasted without their header row: dxfsheet's error, and the page's word on what to copy.
  {
    await page.evaluate("document.body.dataset.state = ''");
    await page.paste("#paste", readFileSync(resolve(casesDir, "paste_no_header.txt"), "utf-8"));
    await page.waitFor("document.body.dataset.state === 'done' || document.body.dataset.state === 'failed'", 30000);
    const said = await page.evaluate(`({errors: window.dxfsheet.shown.errors,
      notes: [...document.querySelectorAll('#messages li.note')].map((n) => n.textContent)})`);
    check(said.errors.length === 1 && /is missing/.test(said.errors[0]) && said.notes.length === 1 && /header row/.test(said.notes[0]),
          "cells pasted without their header: " + said.errors[0] + " / " + said.notes[0]);
  }

  // The HTML flavour the programs also put on the clipboard, where it says more than its text: a cell with
  // a line break, which this text/plain gives flattened (and its quotes lost), reaches the engine as the
  // cells are, quotes kept; the unknown column is shown as not read, with why.
  {
    const header = ["Lp.", "Profil", "Ilość", "Długość [mm]", "Ciężar [kg/mb]", "Materiał", "Uwagi", "Kolor"];
    const cells = [header, ["1", "HEB 200", "4", "3500", "61,3", "S235JR", "słupy", "szary\nRAL 7035"],
                   ["2", "IPE 300", "2", "6000", "42,2", "S355J2", 'rygle "dach"', ""]];
    const plain = cells.map((r) => r.map((c) => c.replace(/\n/g, " ").replace(/"/g, "")).join("\t")).join("\r\n") + "\r\n";
    const td = (c) => "<td" + (/^[0-9,]+$/.test(c) ? " align=right" : "") + ">" +
      c.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/\n/g, "<br style='mso-data-placement:same-cell'>") + "</td>";
    const html = "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"><head><meta charset=utf-8><style>td {mso-number-format:General}</style></head>" +
      "<body>\n<!--StartFragment-->\n<table border=0 cellpadding=0 cellspacing=0>\n <col width=64 span=8>\n" +
      cells.map((r) => " <tr height=20>\n  " + r.map(td).join("\n  ") + "\n </tr>\n").join("") + "<!--EndFragment-->\n</table></body></html>";
    const file = join(outDir, "paste_html.txt");
    const quoted = (c) => /[\t\n"]/.test(c) ? '"' + c.replace(/"/g, '""') + '"' : c;
    writeFileSync(file, cells.map((r) => r.map(quoted).join("\t")).join("\r\n") + "\r\n");
    await page.evaluate("document.body.dataset.state = ''");
    await page.paste("#paste", plain, html);
    await page.waitFor("document.body.dataset.state === 'done' || document.body.dataset.state === 'failed'", 30000);
    const got = await page.evaluate(`(() => {
      const r = window.dxfsheet.shown;
      let s = ""; for (const b of r.dxf) s += String.fromCharCode(b);
      const head = document.querySelector('#rows thead tr');
      const ignored = [...head.cells].filter((c) => c.classList.contains('ignored')).map((c) => c.firstChild.textContent);
      const why = [...document.querySelectorAll('#rows td.noted')].map((c) => c.textContent + ": " + c.title);
      return {dxf: s ? btoa(s) : "", warnings: r.warnings, errors: r.errors, ignored, why, rows: r.tables[0].rows};
    })()`);
    got.dxf = Buffer.from(got.dxf, "base64");
    compare("pasted cells' HTML", got, native("profiles", file), file, "wklejone.txt");
    check(got.ignored.join() === "8" && got.why.some((w) => w.startsWith("Kolor: ") && /not read/.test(w)) &&
          got.rows[1][1][7][1].includes("RAL 7035") && got.dxf.includes('rygle "dach"'),
          "a column the engine did not read is marked in the header, its cell saying why: " + JSON.stringify({ ...got, dxf: got.dxf.length }));
  }

  // A large workbook is read in the engine's worker: the page answers a click while it is read, a file
  // chosen meanwhile takes its place, and the end is a message in dxfsheet's words.
  const big = join(listsDir, "big.xlsx");
  const bigRows = [header];
  for (let i = 0; i < 190000; ++i) bigRows.push([12, 100 + (i % 900), 1 + (i % 17), "B500SP"]);
  const sheetXml = barsSheet(bigRows);
  // A picture makes up the rest of the 50 MB, as a workbook with a photograph of the site carries one.
  writeFileSync(big, xlsx(sheetXml, { store: true, extra: [{ name: "xl/media/image1.png", store: true,
                                                             data: Buffer.alloc(50 * 1024 * 1024 - sheetXml.length - 1000, 7) }] }));
  const bigWant = native("rebar", big);
  const during = await page.evaluate(`(() => {
    window.clicked = 0;
    document.getElementById('zoom-in').addEventListener('click', () => { window.clicked = window.readEnded ? -1 : 1; }, {once: true});
    window.readEnded = false;
    return true;
  })()`);
  await page.evaluate("document.body.dataset.state = ''");
  await page.setFiles("#file", [big]);
  await page.waitFor("document.body.dataset.state === 'working'", 30000);
  await page.click("#zoom-in");
  const answered = await page.evaluate("window.clicked");
  await page.waitFor("document.body.dataset.state === 'done' || document.body.dataset.state === 'failed'", 120000);
  const bigGot = await page.evaluate("({errors: window.dxfsheet.shown.errors, dxf: window.dxfsheet.shown.dxf.length})");
  check(during && answered === 1, "a click is answered while a 50 MB workbook is read");
  check(JSON.stringify(bigGot.errors.map((m) => m.split(big).join("big.xlsx"))) === JSON.stringify(bigWant.errors.map((m) => m.split(big).join("big.xlsx"))) &&
        bigGot.errors.length === 1, "the 50 MB workbook ends with dxfsheet's message: " + bigGot.errors[0]);
  await page.evaluate("document.body.dataset.state = ''");
  await page.setFiles("#file", [big]);
  await page.waitFor("document.body.dataset.state === 'working'", 30000);
  await page.setFiles("#file", [resolve(casesDir, first.input)]);
  await page.waitFor("document.body.dataset.state === 'done' || document.body.dataset.state === 'failed'", 60000);
  const replaced = await page.evaluate("({name: document.getElementById('download-dxf').download, state: document.body.dataset.state, errors: window.dxfsheet.shown.errors})");
  check(replaced.state === "done" && replaced.name === "bars.dxf" && replaced.errors.length === 0,
        "a file chosen while another is read takes its place (" + replaced.name + ")");

  // The office's sheet template, chosen beside the list: the schedule in its frame and its title block
  // filled from the page's fields (whose inputs the engine's table gave), byte for byte as dxfsheet's
  // sheet description naming the same template does; the preview and the print are the template's A3.
  {
    const workbook = resolve(casesDir, "../data/dxfsheet/bars_pl.xlsx");
    const template = join(listsDir, "office.dxf");
    execFileSync("/usr/bin/python3", [resolve(casesDir, "../import/make_sheet_template.py"), template]);
    const title = { drawing_title: "Strop nad parterem", drawing_number: "K-07" };
    const description = join(listsDir, "office-template.json");
    writeFileSync(description, JSON.stringify({ rebar: { csv: workbook }, title_block: { fields: title }, template: "office.dxf" }));
    const want = native("sheet", description);
    const inputs = await page.evaluate(`(() => {
      const labels = [...document.querySelectorAll('#title-inputs label span')].map((s) => s.textContent);
      for (const [key, value] of Object.entries(${JSON.stringify(title)})) document.getElementById('title-' + key).value = value;
      return labels;
    })()`);
    // In the page's language of the moment.
    check(inputs.length === 18 && (inputs.includes("Tytuł rysunku") && inputs.includes("Sprawdzający: nazwisko") ||
                                   inputs.includes("Drawing title") && inputs.includes("Checker: surname")),
          "the title block's 18 inputs are the engine's: " + inputs.slice(0, 6).join(", ") + " ...");
    await page.setFiles("#template", [template]);
    const state = await chooseFile(page, workbook);
    const got = await page.evaluate(`(() => {
      const r = window.dxfsheet.shown;
      let s = ""; for (const b of r.dxf) s += String.fromCharCode(b);
      return {state: document.body.dataset.state, dxf: btoa(s), sheet: r.sheet, warnings: r.warnings,
              chosen: document.getElementById('template-chosen').textContent};
    })()`);
    writeFileSync(join(outDir, "page-template.png"), await page.screenshot());
    const dxf = Buffer.from(got.dxf, "base64");
    check(state === "done" && want.status === 0 && Buffer.compare(dxf, want.dxf) === 0,
          "a template beside the list gives dxfsheet's sheet on it (" + dxf.length + " bytes, " + got.chosen + ")");
    check(got.sheet && Math.abs(got.sheet[0] - 420) < 0.5 && Math.abs(got.sheet[1] - 297) < 0.5,
          "the preview and the print are the template's A3 sheet: " + JSON.stringify(got.sheet));
    check(got.warnings.some((w) => w.includes("PIECZATKA_BIURA")), "the template's tag that names no field is a warning");
    const latin1 = dxf.toString("latin1");
    check(latin1.includes("Strop nad parterem") && latin1.includes("K-07") && !latin1.includes("PROJEKTOWA:"),
          "its title block is filled and the sheet's own is not drawn");
    // Back to no template and no fields for what follows.
    await page.evaluate(`(() => {
      for (const i of document.querySelectorAll('#title-inputs input')) i.value = "";
      document.getElementById('template-none').click();
    })()`);
  }

  // No raw text of the engine or the browser reaches the engineer.
  const raw = await page.evaluate("[...document.querySelectorAll('#messages li')].map((li) => li.textContent).join('\\n')");
  check(!/bad_alloc|Invalid string length|RuntimeError|Aborted/.test(raw), "no raw engine text is shown");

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
  check(size <= 3 * 1024 * 1024, "the page is at most 3 MB (" + size + " bytes)");
} finally {
  for (const line of consoleOf()) console.log("page console: " + line);
  await browser.close();
}
if (failures) {
  console.log(failures + " checks failed in " + browserName);
  process.exit(1);
}
console.log("all checks passed in " + browserName);
