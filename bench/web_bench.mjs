// The page's speed in a real browser: how long it takes to be ready, to turn bar lists of 1,000 and
// 10,000 rows into their schedule and preview, to redraw a zoomed preview of 300 rows, and how long the
// page's own thread is held while a 50 MB workbook is read (the median of several runs).
// Usage: node --experimental-websocket bench/web_bench.mjs [--firefox] build/web/dxfsheet.html
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { barsSheet, xlsx } from "../tests/web/zip.mjs";

const argv = process.argv.slice(2);
const firefox = argv[0] === "--firefox";
if (firefox) argv.shift();
const { Browser } = await import(firefox ? "../tests/web/bidi.mjs" : "../tests/web/cdp.mjs");
const page_ = argv[0] || "build/web/dxfsheet.html";

function barList(n) {
  const grades = ["B500SP", "B500SP", "St0S"], diameters = { B500SP: [10, 12, 16, 20], St0S: [6, 8] };
  let csv = "Nr;Średnica [mm];Długość [cm];Ilość [szt];Stal\n";
  for (let i = 1; i <= n; ++i) {
    const g = grades[i % 3];
    csv += `${i};${diameters[g][i % diameters[g].length]};${100 + (i * 37) % 900};${1 + (i % 17)};${g}\n`;
  }
  return csv;
}

const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const shown = (a) => `median ${median(a).toFixed(0)} ms of ${a.map((t) => t.toFixed(0)).join(", ")}`;
const work = mkdtempSync(join(tmpdir(), "dxfweb-bench-"));
const browser = await Browser.start();
try {
  const page = await browser.newPage();
  await page.setViewport(1280, 900, 1);
  const loads = [];
  for (let k = 0; k < 5; ++k) {
    const t = Date.now();
    await page.open("file://" + resolve(page_));
    await page.waitFor("document.body && document.body.dataset.ready === '1'", 30000);
    loads.push(Date.now() - t);
  }
  console.log(`${firefox ? "Firefox" : "Chromium"}: page ready: ${shown(loads)}`);
  for (const [rows, times, options] of [[1000, 7, {}], [10000, 3, { elements: 50 }]]) {
    const runs = await page.evaluate(`(async () => {
      const bytes = new TextEncoder().encode(${JSON.stringify(barList(rows))});
      const times = [];
      let result;
      for (let k = 0; k < ${times}; ++k) {
        const t = performance.now();
        result = await window.dxfsheet.schedule({name: "bars.csv", bytes, kind: "rebar", options: ${JSON.stringify(options)}});
        times.push(performance.now() - t);
      }
      return {times, dxf: result.dxf.length, svg: result.svg.length, errors: result.errors};
    })()`, 300000);
    console.log(`${rows.toLocaleString("en")}-row bar list${options.elements ? " for 50 elements" : ""} to schedule and preview: ` +
                `${shown(runs.times)} (DXF ${runs.dxf} bytes, SVG ${runs.svg} bytes)` + (runs.errors.length ? "; errors: " + runs.errors.join("; ") : ""));
  }

  // Zooming the preview of 300 rows: the picture laid out and painted at its new size.
  const list300 = join(work, "bars300.csv");
  writeFileSync(list300, barList(300));
  await page.evaluate("document.body.dataset.state = ''");
  await page.setFiles("#file", [list300]);
  await page.waitFor("document.body.dataset.state === 'done'", 60000);
  const zoom = await page.evaluate(`(async () => {
    const p = document.getElementById('preview'), img = p.querySelector('img');
    const painted = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    await img.decode();
    await painted();
    const times = [];
    for (const key of ['+', '+', '+', '-', '-', '-', '0', '1', '+']) {
      const t = performance.now();
      p.dispatchEvent(new KeyboardEvent('keydown', {key, bubbles: true, cancelable: true}));
      img.getBoundingClientRect();
      await painted();
      times.push(performance.now() - t);
    }
    return times;
  })()`);
  console.log(`zooming the preview of 300 rows, laid out and painted: ${shown(zoom)}`);

  // The page's own thread while a 50 MB workbook is read in the engine's worker: the longest pause
  // between two ticks of a 10 ms timer.
  const header = ["Średnica [mm]", "Długość [cm]", "Ilość [szt]", "Stal"];
  const rows = [header];
  for (let i = 0; i < 190000; ++i) rows.push([12, 100 + (i % 900), 1 + (i % 17), "B500SP"]);
  const sheet = barsSheet(rows);
  const big = join(work, "big.xlsx");
  writeFileSync(big, xlsx(sheet, { store: true, extra: [{ name: "xl/media/image1.png", store: true,
                                                          data: Buffer.alloc(50 * 1024 * 1024 - sheet.length - 1000, 7) }] }));
  await page.evaluate(`(() => {
    window.gaps = []; let last = performance.now();
    window.ticker = setInterval(() => { const now = performance.now(); window.gaps.push(now - last); last = now; }, 10);
    document.body.dataset.state = '';
    window.started = performance.now();
    return true;
  })()`);
  await page.setFiles("#file", [big]);
  await page.waitFor("document.body.dataset.state === 'done' || document.body.dataset.state === 'failed'", 120000);
  const held = await page.evaluate("(() => { clearInterval(window.ticker); return {longest: Math.max(...window.gaps), took: performance.now() - window.started, errors: window.dxfsheet.shown.errors}; })()");
  console.log(`a 50 MB workbook read in ${held.took.toFixed(0)} ms; the page's thread was held at most ${held.longest.toFixed(0)} ms` +
              ` (${held.errors[0] || "no error"})`);
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
