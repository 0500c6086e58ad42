// The page's speed in a real browser: how long it takes to be ready, and to turn a bar list of 1,000
// rows into its schedule and preview (the median of several runs).
// Usage: node --experimental-websocket bench/web_bench.mjs build/web/dxfsheet.html
import { resolve } from "node:path";
import { Browser } from "../tests/web/cdp.mjs";

const page_ = process.argv[2] || "build/web/dxfsheet.html";
const grades = ["B500SP", "B500SP", "St0S"];
const diameters = { B500SP: [10, 12, 16, 20], St0S: [6, 8] };
let csv = "Nr;Średnica [mm];Długość [cm];Ilość [szt];Stal\n";
for (let i = 1; i <= 1000; ++i) {
  const grade = grades[i % 3];
  const d = diameters[grade][i % diameters[grade].length];
  csv += `${i};${d};${100 + (i * 37) % 900};${1 + (i % 17)};${grade}\n`;
}

const browser = await Browser.start();
try {
  const page = await browser.newPage();
  const loads = [];
  for (let k = 0; k < 5; ++k) {
    const t = Date.now();
    await page.open("file://" + resolve(page_));
    await page.waitFor("document.body && document.body.dataset.ready === '1'", 30000);
    loads.push(Date.now() - t);
  }
  const runs = await page.evaluate(`(async () => {
    const bytes = new TextEncoder().encode(${JSON.stringify(csv)});
    const times = [];
    let result;
    for (let k = 0; k < 7; ++k) {
      const t = performance.now();
      result = await window.dxfsheet.schedule({name: "bars1000.csv", bytes, kind: "rebar"});
      times.push(performance.now() - t);
    }
    return {times, dxf: result.dxf.length, svg: result.svg.length, errors: result.errors};
  })()`, 120000);
  const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
  console.log(`page ready: median ${median(loads)} ms of ${loads.join(", ")}`);
  console.log(`1,000-row bar list to schedule and preview: median ${median(runs.times).toFixed(0)} ms of ` +
              runs.times.map((t) => t.toFixed(0)).join(", ") + ` (DXF ${runs.dxf} bytes, SVG ${runs.svg} bytes)`);
  if (runs.errors.length) console.log("errors: " + runs.errors.join("; "));
} finally {
  await browser.close();
}
