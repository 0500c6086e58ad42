// The page: a bar or profile list in, the schedule drawn at once, its warnings by cell, and the DXF, the
// SVG and a print of the sheet out. Everything runs here; nothing is sent anywhere.
"use strict";

const Texts = {
  pl: {
    tagline: "Wykaz stali zbrojeniowej lub profilowej z arkusza — w przeglądarce, bez instalowania i bez wysyłania czegokolwiek.",
    language: "Język", input: "Lista", drop: "Upuść tu plik .xlsx, .ods, .csv lub .json albo wybierz go:",
    paste: "…albo wklej komórki skopiowane z Excela, Calca lub Arkuszy Google (z wierszem nagłówka):", usePaste: "Użyj wklejonych komórek",
    options: "Opcje", kind: "Rodzaj", kindAuto: "rozpoznaj z nagłówka", kindRebar: "wykaz stali zbrojeniowej",
    kindProfiles: "wykaz stali profilowej", kindSheet: "cały arkusz (JSON)", sheetName: "Arkusz (nazwa)",
    elements: "Liczba elementów", concrete: "Beton", structureClass: "Klasa wykonania", version: "Wersja DXF",
    strict: "Ostrzeżenia jako błędy", total: "Masa całkowita", number: "Numer wykazu profili", titleBlock: "Tabela główna",
    titleHint: "Z wypełnionymi polami lista daje cały arkusz: wykaz i tabelę główną; w opisie arkusza zastępują jego pola.", result: "Wykaz", downloadDxf: "Pobierz DXF", downloadSvg: "Pobierz SVG",
    printPdf: "Drukuj / PDF", waiting: "Wybierz plik z listą prętów lub profili.", working: "Liczę…",
    engineStopped: "lista przerosła pamięć, jaką przeglądarka daje stronie; podziel ją albo zrób wykaz programem dxfsheet",
    zoomIn: "Powiększ", zoomOut: "Pomniejsz", fitWidth: "Do szerokości", fitPage: "Cały arkusz", actualSize: "1:1",
    previewHelp: "Kółko myszy lub + i − powiększają, 0 pokazuje cały arkusz, 1 naturalną wielkość; przeciągnij, by przesunąć.",
    rowsRead: "Wiersze listy, tak jak je odczytano", rowsMore: (n) => "Pokazano pierwsze " + n + " wierszy.",
    line: "Wiersz", unreadable: "nie da się odczytać pliku; wybierz go jeszcze raz",
    notRebar: "Beton i liczba elementów dotyczą wykazu stali zbrojeniowej, którego na tym rysunku nie ma; pominięto je.",
    notProfiles: "Klasa wykonania i numer wykazu dotyczą wykazu stali profilowej, którego na tym rysunku nie ma; pominięto je.",
    missing: (names) => "Opis arkusza wskazuje pliki, których nie podano: " + names + ". Wybierz je poniżej albo upuść razem z opisem.",
    moreFiles: "Pliki wskazane w opisie arkusza:",
    noHeader: "Wklejone komórki zaczynają się od liczb, bez wiersza nagłówka: skopiuj je razem z wierszem nazw kolumn (średnica, długość, ilość, stal).",
    done: (n) => "Gotowe: " + n + ".", failed: "Nie narysowano wykazu.", warnings: "ostrzeżenia", errors: "błędy",
    template: "Szablon arkusza biura (.dxf, też upuszczony razem z listą): jego rama i tabliczka z wypełnionymi polami, wykaz w jego obszarze rysunku:",
    templateNone: "Bez szablonu", templateChosen: (name) => "Szablon: " + name + ".",
    paper: "Arkusz", paperAuto: "dobrany do wykazu", sheetPrev: "Poprzedni arkusz (PageUp)", sheetNext: "Następny arkusz (PageDown)",
    sheetOf: (n, count) => "arkusz " + n + " z " + count,
  },
  en: {
    tagline: "The reinforcement or steel-profile schedule from a workbook, in the browser: nothing to install, nothing sent anywhere.",
    language: "Language", input: "List", drop: "Drop a .xlsx, .ods, .csv or .json file here, or choose it:",
    paste: "…or paste cells copied from Excel, Calc or Google Sheets (with their header row):", usePaste: "Use the pasted cells",
    options: "Options", kind: "Kind", kindAuto: "recognise from the header", kindRebar: "reinforcement schedule",
    kindProfiles: "steel-profile schedule", kindSheet: "whole sheet (JSON)", sheetName: "Sheet (name)",
    elements: "Identical elements", concrete: "Concrete", structureClass: "Execution class", version: "DXF version",
    strict: "Warnings as errors", total: "Total mass", number: "Profile schedule number", titleBlock: "Title block",
    titleHint: "With fields filled in, a list gives the whole sheet: its schedule and the title block; in a sheet description they take the place of its fields.", result: "Schedule", downloadDxf: "Download DXF", downloadSvg: "Download SVG",
    printPdf: "Print / PDF", waiting: "Choose a file with a bar or profile list.", working: "Working…",
    engineStopped: "the list needs more memory than the browser gives the page; split it, or make the schedule with dxfsheet",
    zoomIn: "Zoom in", zoomOut: "Zoom out", fitWidth: "Fit width", fitPage: "Whole sheet", actualSize: "1:1",
    previewHelp: "The wheel or + and − zoom, 0 shows the whole sheet, 1 its real size; drag to move it.",
    rowsRead: "The rows of the list as they were read", rowsMore: (n) => "The first " + n + " rows are shown.",
    line: "Row", unreadable: "the file cannot be read; choose it again",
    notRebar: "The concrete class and the number of elements belong to the reinforcement schedule, which this drawing does not hold; they were left out.",
    notProfiles: "The execution class and the schedule number belong to the steel-profile schedule, which this drawing does not hold; they were left out.",
    missing: (names) => "The sheet description names files that were not given: " + names + ". Choose them below, or drop them together with the description.",
    moreFiles: "The files the sheet description names:",
    noHeader: "The pasted cells begin with numbers, without their header row: copy them together with the row of column names (diameter, length, count, grade).",
    done: (n) => "Done: " + n + ".", failed: "No schedule was drawn.", warnings: "warnings", errors: "errors",
    template: "The office's sheet template (.dxf, also dropped with the list): its frame and title block with the fields filled, the schedule in its drawing area:",
    templateNone: "No template", templateChosen: (name) => "Template: " + name + ".",
    paper: "Sheet", paperAuto: "fitted to the schedule", sheetPrev: "Previous sheet (PageUp)", sheetNext: "Next sheet (PageDown)",
    sheetOf: (n, count) => "sheet " + n + " of " + count,
  },
};

let language = "pl";
function text(key, ...args) {
  const t = Texts[language][key];
  return typeof t === "function" ? t(...args) : t;
}

// The title block's texts by the names a sheet description gives them, with their labels: [key, Polish,
// English], from the library's one table of them, which the engine gives when it is ready.
let TitleFields = [];

// A sheet description with the title block's fields the page was given put in.
function withTitleFields(bytes, fields) {
  if (!Object.keys(fields).length) return bytes;
  let sheet;
  try { sheet = JSON.parse(new TextDecoder("utf-8", { fatal: true }).decode(bytes)); } catch { return bytes; }
  if (!sheet || typeof sheet !== "object" || Array.isArray(sheet)) return bytes;
  sheet.title_block = sheet.title_block && typeof sheet.title_block === "object" ? sheet.title_block : {};
  sheet.title_block.fields = Object.assign({}, sheet.title_block.fields || {}, fields);
  return new TextEncoder().encode(JSON.stringify(sheet, null, 1));
}

// ---- the engine ----

// The engine runs in a worker made from the page's own scripts (the module and web/worker.js), so that a
// large workbook never holds up the page. A run the page no longer wants ends with its worker.
const Engine = (() => {
  let worker = null, ready = null, url = null, nextId = 0;
  const waiting = new Map();  // id: {resolve, name}

  function start() {
    if (!url) {
      const source = document.getElementById("dxfsheet-engine").textContent + "\n" +
                     document.getElementById("dxfsheet-worker").textContent;
      url = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
    }
    worker = new Worker(url);
    let isReady;
    ready = new Promise((resolve) => { isReady = resolve; });
    worker.onmessage = ({ data }) => {
      if (data.ready) return isReady(data.titleFields);
      const w = waiting.get(data.id);
      if (!w) return;
      waiting.delete(data.id);
      if (data.stopped || data.tooLarge) {
        restart();
        return w.resolve(failed(w.name + ": " + text("engineStopped")));
      }
      delete data.id;
      w.resolve(data);
    };
    worker.onerror = (e) => {
      e.preventDefault();
      const stopped = [...waiting.values()];
      waiting.clear();
      restart();
      for (const w of stopped) w.resolve(failed(w.name + ": " + text("engineStopped")));
    };
  }

  function restart() {
    if (worker) worker.terminate();
    worker = null;
    start();
  }

  return {
    ready() { if (!worker) start(); return ready; },
    busy() { return waiting.size > 0; },
    /// Ends the runs under way (their promises give {superseded: true}) and starts afresh.
    cancel() {
      const stopped = [...waiting.values()];
      waiting.clear();
      restart();
      for (const w of stopped) w.resolve({ superseded: true });
    },
    run(request, bytes, files) {
      if (!worker) start();
      const id = ++nextId;
      return new Promise((resolve) => {
        waiting.set(id, { resolve, name: request.name });
        // The worker gets its own copy: the page keeps the file for the next change of an option.
        worker.postMessage({ id, request, bytes, files });
      });
    },
  };
})();

function failed(message) {
  return { dxf: new Uint8Array(0), svg: "", warnings: [], errors: [message], warningsAt: [], errorsAt: [null], tables: [] };
}

let mainEngine = null;
// The module on the page's own thread, for pages that draw their own drawings through the C interface.
function engine() {
  if (!mainEngine) mainEngine = DxfsheetEngine();
  return mainEngine;
}

function stem(name) {
  const base = name.replace(/^.*[\\/]/, "");
  const dot = base.lastIndexOf(".");
  return dot > 0 ? base.substring(0, dot) : base || "wykaz";
}

/// Turns a list into its schedule: {dxf: Uint8Array, svg: string, warnings: string[], errors: string[],
/// notes: string[] (what is worth saying of the schedule, such as a grade's wide group), warningsAt, errorsAt: the place each names ({file, sheet, line, column} or null), tables: the rows of
/// the lists as the engine read them, drew: {rebar, profiles, title}, missing: the files a sheet
/// description names that were not given}; {superseded: true} when a later run of the page's took its
/// place. options.title: the title block's fields, which make a list the whole sheet; files: [{name,
/// bytes}] the lists a sheet description names.
async function schedule({ name, bytes, kind, options, files }) {
  name = name || "wykaz.csv";
  options = Object.assign({}, options || {});
  const title = options.title;
  delete options.title;
  // In a sheet description the fields take the place of its own, as if the engineer had written them
  // there; a list with them becomes the whole sheet, made by the engine.
  if (title) bytes = withTitleFields(bytes, title);
  return Engine.run({ name, kind: kind || "", options, title: title || {} }, bytes, files || []);
}

// engine() gives the WebAssembly module itself: the library's C interface (Module._dxf_line …) and its
// memory file system (Module.FS), for pages that draw their own drawings; shown is what the page shows.
window.dxfsheet = { schedule, engine, shown: null };

// ---- the page's controls ----

const $ = (id) => document.getElementById(id);
let current = null;  // {name, bytes}
let office = null;   // the office's sheet template, {name, bytes}, or null
let shown = null;    // the last result shown, for its rows and messages
const urls = [];

function applyLanguage() {
  document.documentElement.lang = language;
  for (const [key, pl, en] of TitleFields) $("label-" + key).textContent = language === "pl" ? pl : en;
  for (const el of document.querySelectorAll("[data-text]")) el.textContent = text(el.dataset.text);
  for (const el of document.querySelectorAll("[data-title]")) el.title = el.ariaLabel = text(el.dataset.title);
  if (!current) $("status").textContent = text("waiting");
  Sheets.showing();
  showTemplate();
  // The last result's messages and status line in the new language.
  for (const b of document.querySelectorAll("#messages li button")) if (b.dxfMessage) b.textContent = DxfMessages.textOf(b.dxfMessage, language);
  if (current && shown && shown.status) $("status").textContent = shown.status();
  if (shown) {
    if (shown.result) shown.notes = cellNotes(shown.result);
    showTables(shown.tables, shown.marked);
  }
}

function options() {
  const o = { version: $("version").value, strict: $("strict").checked };
  if ($("total").checked) o.total = true;
  if ($("sheet").value.trim()) o.sheet = $("sheet").value.trim();
  if ($("elements").value && Number($("elements").value) !== 1) o.elements = Number($("elements").value);
  if ($("concrete").value.trim()) o.concrete = $("concrete").value.trim();
  if ($("class").value.trim()) o.class = $("class").value.trim();
  if ($("number").value.trim()) o.number = $("number").value.trim();
  if (office) o.template = office.name;
  if ($("paper").value) o.paper = $("paper").value;
  const title = {};
  for (const [key] of TitleFields) if ($("title-" + key).value.trim()) title[key] = $("title-" + key).value.trim();
  if (Object.keys(title).length) o.title = title;
  return o;
}

// ---- the rows as the engine read them ----

function columnName(table, c) {
  if (!table.sheet) return String(c);
  let name = "";
  for (let n = c; n > 0; n = Math.floor((n - 1) / 26)) name = String.fromCharCode(65 + ((n - 1) % 26)) + name;
  return name;
}

// The file's column, and under it the list's column the engine matched it to; a named column it did not
// match is marked as not read (the message on its header cell says why).
function headerCell(table, c) {
  const th = document.createElement("th");
  th.textContent = columnName(table, c);
  const header = table.header;
  if (!header) return th;
  const key = header.keys[c - 1];
  const row = table.rows.find((r) => r[0] === header.line);
  const written = row && row[1][c - 1] && row[1][c - 1][1].trim();
  if (key) {
    const matched = document.createElement("span");
    matched.className = "matched";
    matched.textContent = key;
    th.append(document.createElement("br"), matched);
  } else if (written) {
    th.classList.add("ignored");
  }
  return th;
}

function placeKey(file, sheet, line, column) { return file + "\u0000" + sheet + "\u0000" + line + "\u0000" + column; }

// The messages by the cell (or row, column 0) they name, so that a cell left out shows why.
function cellNotes(result) {
  const notes = new Map();
  for (const kind of ["error", "warning"]) {
    const places = result[kind + "sAt"];
    (result[kind + "s"] || []).forEach((m, i) => {
      const p = places && places[i];
      if (!p || !p.line) return;
      const key = placeKey(p.file, p.sheet, p.line, p.column);
      const said = DxfMessages.textOf(DxfMessages.of((result[kind + "Values"] || [])[i] || m, kind), language);
      notes.set(key, notes.has(key) ? notes.get(key) + "\n" + said : said);
    });
  }
  return notes;
}

function noteCell(el, table, line, column) {
  const said = shown && shown.notes && shown.notes.get(placeKey(table.file, table.sheet, line, column));
  if (!said) return;
  el.classList.add("noted");
  el.title = said;
}

const kShownRows = 400;  // rows put in the page at once; the rest are a scroll of the window away

// Shows each list the engine read, its rows as it understood them; marked ({file, sheet, line, column})
// is the place of the message chosen, its row shown and marked.
function showTables(tables, marked) {
  const view = $("rows");
  view.textContent = "";
  for (const table of tables || []) {
    if (!table.rows.length) continue;
    const here = marked && marked.file === table.file && marked.sheet === table.sheet;
    let at = 0;
    if (here) {
      const i = table.rows.findIndex((r) => r[0] >= marked.line);
      at = Math.max(0, Math.min(i < 0 ? table.rows.length : i, table.rows.length) - Math.floor(kShownRows / 2));
    }
    const rows = table.rows.slice(at, at + kShownRows);
    const width = rows.reduce((w, r) => Math.max(w, r[1].length), here ? marked.column : 0);
    const caption = document.createElement("p");
    caption.className = "rows-caption";
    caption.textContent = text("rowsRead") + ": " + table.file + (table.sheet ? " — " + table.sheet : "") +
      (table.more ? " " + text("rowsMore", table.rows.length) : "");
    const t = document.createElement("table");
    const head = t.createTHead().insertRow();
    const corner = document.createElement("th");
    corner.textContent = text("line");
    head.appendChild(corner);
    for (let c = 1; c <= width; ++c) head.appendChild(headerCell(table, c));
    const body = t.createTBody();
    for (const [line, cells] of rows) {
      const tr = body.insertRow();
      const th = document.createElement("th");
      th.textContent = String(line);
      tr.appendChild(th);
      const rowMarked = here && line === marked.line;
      if (rowMarked) tr.className = "marked";
      for (let c = 0; c < width; ++c) {
        const td = tr.insertCell();
        const [kind, value] = cells[c] || ["", ""];
        td.textContent = value;
        if (kind) td.className = "k" + kind;
        if (rowMarked && marked.column === c + 1) td.classList.add("marked");
        noteCell(td, table, line, c + 1);
      }
      noteCell(tr, table, line, 0);
    }
    view.append(caption, t);
    const mark = t.querySelector("td.marked") || t.querySelector("tr.marked");
    if (mark) mark.scrollIntoView({ block: "nearest", inline: "nearest" });
  }
}

// ---- the preview ----

const Preview = (() => {
  const kPxPerMm = 96 / 25.4;  // CSS pixels are 1/96 inch: zoom 1 is the sheet's real size
  // A schedule's letters are about a fifth of its row: rows this high on the screen are read with ease.
  const kLegibleRowPx = 48;
  const kRoomPx = 8;  // kept free around a row shown, so that its outline is seen whole
  let widthMm = 0, heightMm = 0, zoom = 1, fit = "width";
  let marked = null;  // the row shown for a message: [x0, y0, x1, y1] in the sheet's millimetres

  function box() { return $("preview"); }
  function image() { return box().querySelector("img"); }

  // The outline of the row shown, laid over the picture: the SVG itself stays as it was drawn.
  function placeMark() {
    const mark = box().querySelector(".row-mark");
    if (!mark || !marked) return;
    const k = kPxPerMm * zoom;
    mark.style.left = marked[0] * k + "px";
    mark.style.top = marked[1] * k + "px";
    mark.style.width = (marked[2] - marked[0]) * k + "px";
    mark.style.height = (marked[3] - marked[1]) * k + "px";
  }

  function apply(z, aboutX, aboutY) {
    const img = image();
    if (!img) return;
    const b = box();
    const old = zoom;
    zoom = Math.min(Math.max(z, 0.02), 8);
    // The point under the cursor (or the middle) stays where it is.
    const x = aboutX ?? b.clientWidth / 2, y = aboutY ?? b.clientHeight / 2;
    const fx = (b.scrollLeft + x) / old, fy = (b.scrollTop + y) / old;
    img.style.width = (widthMm * kPxPerMm * zoom) + "px";
    img.style.height = (heightMm * kPxPerMm * zoom) + "px";
    b.scrollLeft = fx * zoom - x;
    b.scrollTop = fy * zoom - y;
    $("zoom-level").textContent = Math.round(zoom * 100) + " %";
    placeMark();
  }

  // Zooms to a row of the sheet and scrolls it into the middle, outlined: as large as reads with ease, no
  // larger than shows it whole; a zoom between the two is kept. row: [x0, y0, x1, y1] in millimetres, or
  // null for none.
  function showRow(row) {
    const b = box();
    if (!row) {
      // A message of no drawn row: the last one's outline goes, the view stays.
      marked = null;
      const mark = b.querySelector(".row-mark");
      if (mark) mark.remove();
      return;
    }
    if (!image() || !widthMm) return;
    const w = (row[2] - row[0]) * kPxPerMm, h = (row[3] - row[1]) * kPxPerMm;
    const whole = Math.min((b.clientWidth - 2 * kRoomPx) / w, (b.clientHeight - 2 * kRoomPx) / h);
    fit = null;
    apply(Math.min(Math.max(zoom, kLegibleRowPx / h), whole));
    const k = kPxPerMm * zoom;
    b.scrollLeft = (row[0] + row[2]) / 2 * k - b.clientWidth / 2;
    b.scrollTop = (row[1] + row[3]) / 2 * k - b.clientHeight / 2;
    marked = row;
    if (!b.querySelector(".row-mark")) {
      const mark = document.createElement("div");
      mark.className = "row-mark";
      b.appendChild(mark);
    }
    placeMark();
  }

  function fitTo(how) {
    const b = box();
    if (!widthMm) return;
    fit = how;
    const w = (b.clientWidth - 2) / (widthMm * kPxPerMm), h = (b.clientHeight - 2) / (heightMm * kPxPerMm);
    apply(how === "page" ? Math.min(w, h) : w);
    b.scrollLeft = b.scrollTop = 0;
  }

  function zoomBy(factor, x, y) { fit = null; apply(zoom * factor, x, y); }

  // keep: another sheet of the same size takes the picture's place, the zoom and the scroll kept.
  function show(url, w, h, keep) {
    const b = box();
    const shown = image();
    if (keep && shown && url && w === widthMm && h === heightMm) {
      shown.src = url;
      marked = null;
      const mark = b.querySelector(".row-mark");
      if (mark) mark.remove();
      return;
    }
    b.textContent = "";
    marked = null;
    widthMm = w;
    heightMm = h;
    if (!url) return;
    const img = document.createElement("img");
    img.alt = text("result");
    img.src = url;
    img.draggable = false;
    b.appendChild(img);
    fitTo(fit || "width");
  }

  function start() {
    const b = box();
    $("zoom-in").addEventListener("click", () => zoomBy(1.25));
    $("zoom-out").addEventListener("click", () => zoomBy(0.8));
    $("fit-width").addEventListener("click", () => fitTo("width"));
    $("fit-page").addEventListener("click", () => fitTo("page"));
    $("actual-size").addEventListener("click", () => { fit = null; apply(1); });
    b.addEventListener("wheel", (e) => {
      if (!image()) return;
      e.preventDefault();
      const r = b.getBoundingClientRect();
      zoomBy(Math.exp(-e.deltaY * (e.deltaMode === 1 ? 0.05 : 0.002)), e.clientX - r.left, e.clientY - r.top);
    }, { passive: false });
    b.addEventListener("keydown", (e) => {
      if (e.ctrlKey || e.metaKey || e.altKey) return;
      const keys = { "+": () => zoomBy(1.25), "=": () => zoomBy(1.25), "-": () => zoomBy(0.8), "0": () => fitTo("page"),
                     "1": () => { fit = null; apply(1); } };
      if (keys[e.key]) { e.preventDefault(); keys[e.key](); }
    });
    // Dragging moves the sheet; two fingers pinch it.
    const pointers = new Map();
    let pinch = 0;
    b.addEventListener("pointerdown", (e) => {
      if (!image()) return;
      pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
      b.setPointerCapture(e.pointerId);
      b.classList.add("dragging");
    });
    b.addEventListener("pointermove", (e) => {
      const p = pointers.get(e.pointerId);
      if (!p) return;
      if (pointers.size === 2) {
        const [a, c] = [...pointers.values()];
        p.x = e.clientX; p.y = e.clientY;
        const d = Math.hypot(a.x - c.x, a.y - c.y);
        if (pinch) zoomBy(d / pinch);
        pinch = d;
        return;
      }
      b.scrollLeft -= e.clientX - p.x;
      b.scrollTop -= e.clientY - p.y;
      p.x = e.clientX; p.y = e.clientY;
    });
    const up = (e) => { pointers.delete(e.pointerId); pinch = 0; if (!pointers.size) b.classList.remove("dragging"); };
    b.addEventListener("pointerup", up);
    b.addEventListener("pointercancel", up);
    window.addEventListener("resize", () => { if (fit) fitTo(fit); });
  }

  return { show, showRow, start, fitTo, zoom: () => zoom, set: (z) => { fit = null; apply(z); } };
})();

function download(id, data, type, name) {
  const link = $(id);
  const url = URL.createObjectURL(new Blob([data], { type }));
  urls.push(url);
  link.href = url;
  link.download = name;
  link.hidden = false;
  return url;
}

// The print is the sheet at its real size: the page is the sheet the renderer drew (its SVG's size in
// millimetres, an A sheet with its own margins), and nothing is added around it.
function setPageSize(widthMm, heightMm) {
  $("page-size").textContent = widthMm ? "@page { size: " + widthMm + "mm " + heightMm + "mm; margin: 0; }\n" +
    "@media print { #preview img, #print-sheets img { width: " + widthMm + "mm !important; height: " + heightMm + "mm !important; } }" : "";
}

// The sheets of the preview: a schedule continued over sheets has an SVG for each, shown one at a time.
const Sheets = (() => {
  let urls = [], at = 0, size = [0, 0], name = "wykaz";

  function showing() {
    $("sheet-tools").hidden = urls.length <= 1;
    $("sheet-of").textContent = urls.length ? text("sheetOf", at + 1, urls.length) : "";
    $("sheet-prev").disabled = at === 0;
    $("sheet-next").disabled = at + 1 >= urls.length;
  }

  function go(k) {
    if (!urls.length) return;
    at = Math.min(Math.max(k, 0), urls.length - 1);
    Preview.show(urls[at], size[0], size[1], true);
    // The SVG to download is the sheet shown, named as dxfsheet names a picture of several sheets.
    const link = $("download-svg");
    link.href = urls[at];
    link.download = urls.length > 1 ? name + "-" + (at + 1) + ".svg" : name + ".svg";
    showing();
  }

  // svgs: the sheets' SVGs; w, h: their size in millimetres. The print holds every sheet, a page each.
  function set(svgs, w, h, stemName) {
    name = stemName;
    size = [w, h];
    urls = svgs.map((svg) => download("download-svg", svg, "image/svg+xml", stemName + ".svg"));
    at = 0;
    const print = $("print-sheets");
    print.textContent = "";
    document.body.classList.toggle("sheets", urls.length > 1);
    if (urls.length > 1)
      for (const url of urls) {
        const img = document.createElement("img");
        img.alt = text("result");
        img.src = url;
        print.appendChild(img);
      }
    if (urls.length) go(0);
    else showing();
  }

  function start() {
    $("sheet-prev").addEventListener("click", () => go(at - 1));
    $("sheet-next").addEventListener("click", () => go(at + 1));
    const keys = (e) => {
      if (urls.length <= 1 || e.ctrlKey || e.metaKey || e.altKey) return;
      if (e.key === "PageUp" || e.key === "PageDown") {
        e.preventDefault();
        go(at + (e.key === "PageDown" ? 1 : -1));
      }
    };
    $("preview").addEventListener("keydown", keys);
    $("tools").addEventListener("keydown", keys);
  }

  return { set, go, start, count: () => urls.length, at: () => at, showing };
})();

let runs = 0;

async function run() {
  if (!current) return;
  const mine = ++runs;
  // A file chosen while another is read: the one under way is given up.
  if (Engine.busy()) Engine.cancel();
  while (urls.length) URL.revokeObjectURL(urls.pop());
  for (const id of ["download-dxf", "download-svg", "print"]) $(id).hidden = true;
  $("status").textContent = text("working");
  $("messages").textContent = "";
  Preview.show(null, 0, 0);
  Sheets.set([], 0, 0, "wykaz");
  shown = null;
  showTables([], null);
  setPageSize(0, 0);
  document.body.dataset.state = "working";
  let result;
  const asked = options();
  try {
    const files = (current.extras || []).filter((f) => !office || f.name !== office.name).concat(office ? [office] : []);
    result = await schedule({ name: current.name, bytes: current.bytes, kind: $("kind").value, options: asked, files });
  } catch (e) {
    result = failed(current.name + ": " + text("engineStopped"));
  }
  if (result.superseded || mine !== runs) return;
  shown = { tables: result.tables, marked: null, notes: cellNotes(result), result };
  window.dxfsheet.shown = result;
  const list = $("messages");
  for (const [kind, messages, places] of [["error", result.errors, result.errorsAt], ["warning", result.warnings, result.warningsAt]]) {
    messages.forEach((message, i) => {
      const li = document.createElement("li");
      li.className = kind;
      const b = document.createElement("button");
      b.type = "button";
      // The engine's value, in the page's language; a text of the page's own where there is none.
      b.dxfMessage = DxfMessages.of((result[kind + "Values"] || [])[i] || message, kind);
      b.textContent = DxfMessages.textOf(b.dxfMessage, language);
      const place = places && places[i];
      if (place && place.line) {
        // Its row in the rows as read and, where the schedule draws it, on the sheet.
        b.addEventListener("click", () => {
          shown.marked = place;
          showTables(shown.tables, place);
          // A row on a later sheet of a continued schedule: that sheet first.
          if (place.box && (place.boxSheet || 0) !== Sheets.at()) Sheets.go(place.boxSheet || 0);
          Preview.showRow(place.box || null);
        });
      }
      li.appendChild(b);
      list.appendChild(li);
    });
  }
  // The page's own notes: options that had nothing to apply to, and files a sheet description lacks.
  const notes = [];
  if (result.dxf.length && result.drew) {
    if (!result.drew.rebar && (asked.concrete || asked.elements)) notes.push(text("notRebar"));
    if (!result.drew.profiles && (asked.class || asked.number)) notes.push(text("notProfiles"));
  }
  // Pasted cells without their header row: the engine finds no column names; the page says what to copy.
  if (!result.dxf.length && current.pasted) {
    const first = (result.tables || [])[0];
    const cells = first && first.rows.length ? first.rows[0][1] : [];
    if (cells.length && cells.filter(([, v]) => /^[-+]?[0-9]+([.,][0-9]+)?$/.test(v.trim())).length * 2 >= cells.length)
      notes.push(text("noHeader"));
  }
  const missing = result.missing || [];
  if (missing.length) notes.push(text("missing", missing.join(", ")));
  $("more").hidden = !missing.length;
  for (const note of notes) {
    const li = document.createElement("li");
    li.className = "note";
    li.textContent = note;
    list.appendChild(li);
  }
  showTables(result.tables, null);
  if (result.dxf.length) {
    download("download-dxf", result.dxf, "application/dxf", stem(current.name) + ".dxf");
    if (result.svg) {
      const [w, h] = result.sheet || [0, 0];
      Sheets.set(result.sheets && result.sheets.length ? result.sheets : [result.svg], w, h, stem(current.name));
      setPageSize(w, h);
      $("print").hidden = false;
    }
    shown.status = () => text("done", stem(current.name) + ".dxf") +
      (result.notes && result.notes.length ? " " + (language === "pl" && result.notesPl ? result.notesPl : result.notes).join("; ") + "." : "") +
      (result.warnings.length ? " " + DxfMessages.counted(result.warnings.length, "warning", language) + "." : "");
  } else {
    shown.status = () => text("failed");
  }
  $("status").textContent = shown.status();
  document.body.dataset.state = result.dxf.length ? "done" : "failed";
}

// Several files at once: a sheet description and the lists it names; the description is the input.
async function useFiles(files, control) {
  files = [...files];
  // A .dxf among them is the office's sheet template, the rest the input.
  const dxf = files.find((f) => /\.dxf$/i.test(f.name));
  if (dxf) {
    files = files.filter((f) => f !== dxf);
    if (!(await useTemplate(dxf))) return;
    if (!files.length) return current ? run() : undefined;
  }
  if (files.length <= 1) return useFile(files[0], control);
  const main = files.find((f) => /\.json$/i.test(f.name)) || files[0];
  const extras = [];
  try {
    for (const f of files) if (f !== main) extras.push({ name: f.name, bytes: new Uint8Array(await f.arrayBuffer()) });
  } catch (e) {
    return unreadable(main, control);
  }
  return useFile(main, control, extras);
}

// Reads the template; false when it cannot be read (said as a list is).
async function useTemplate(file) {
  try {
    office = { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
  } catch (e) {
    office = null;
    showTemplate();
    unreadable(file, $("template"));
    return false;
  }
  showTemplate();
  return true;
}

function showTemplate() {
  $("template-chosen").textContent = office ? text("templateChosen", office.name) : "";
  $("template-none").hidden = !office;
}

function unreadable(file, control) {
  if (control) control.value = "";
  current = null;
  $("more").hidden = true;
  $("messages").textContent = "";
  const li = document.createElement("li");
  li.className = "error";
  li.textContent = file.name + ": " + text("unreadable");
  $("messages").appendChild(li);
  $("status").textContent = text("failed");
  document.body.dataset.state = "failed";
}

async function useFile(file, control, extras = []) {
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch (e) {
    // Moved, changed or locked since it was chosen.
    return unreadable(file, control);
  } finally {
    if (control) control.value = "";
  }
  current = { name: file.name, bytes, extras };
  await run();
}

// ---- pasted cells ----

// The rows of the first table of a clipboard's HTML, each cell's text as the sheet shows it: a line break
// (<br>, or a paragraph of Calc's) kept, the HTML's own white space folded, a cell spanning columns
// followed by empty ones. null when the HTML holds no table.
function tableFromHtml(html) {
  const doc = new DOMParser().parseFromString(html, "text/html");
  const table = doc.querySelector("table");
  if (!table) return null;
  const kBreak = "\u2028";
  return [...table.rows].map((tr) => {
    const cells = [];
    for (const cell of tr.cells) {
      for (const br of cell.querySelectorAll("br")) br.replaceWith(kBreak);
      for (const p of [...cell.querySelectorAll("p, div")].slice(1)) p.prepend(kBreak);
      cells.push(cell.textContent.replace(/[ \t\r\n]+/g, " ").replace(/ ?\u2028 ?/g, "\n").trim());
      for (let n = 1; n < cell.colSpan; ++n) cells.push("");
    }
    return cells;
  });
}

// Rows as tab-separated text, as a spreadsheet program copies them: a cell with a tab, a line end or a
// quote quoted, its quotes doubled.
function tabSeparated(rows) {
  const cell = (t) => /[\t\r\n"]/.test(t) ? '"' + t.replace(/"/g, '""') + '"' : t;
  return rows.map((r) => r.map(cell).join("\t")).join("\r\n") + "\r\n";
}

// The cells of a paste as text for the engine's CSV reader: the clipboard's text/plain, or its HTML table
// where that says more (a cell's line break, which some programs put in text/plain unquoted, or no text at all).
function clipboardCells(data) {
  const plain = data.getData("text/plain");
  const html = data.getData("text/html");
  if (!html) return plain;
  const rows = tableFromHtml(html);
  if (!rows || !rows.length) return plain;
  const richer = !plain || rows.some((r) => r.some((c) => /[\t\n]/.test(c)));
  return richer ? tabSeparated(rows) : plain;
}

function makeTitleInputs() {
  const box = $("title-inputs");
  box.textContent = "";
  for (const [key] of TitleFields) {
    const label = document.createElement("label");
    label.className = "field";
    const span = document.createElement("span");
    span.id = "label-" + key;
    const input = document.createElement("input");
    input.type = "text";
    input.id = "title-" + key;
    input.autocomplete = "off";
    input.addEventListener("change", run);
    label.append(span, input);
    box.appendChild(label);
  }
}

function start() {
  Preview.start();
  Sheets.start();
  // Polish first, whatever the browser's language; English is a switch away.
  $("language").value = language;
  $("language").addEventListener("change", () => { language = $("language").value; applyLanguage(); });
  applyLanguage();
  $("template").addEventListener("change", async () => {
    const control = $("template");
    if (!control.files.length) return;
    const ok = await useTemplate(control.files[0]);
    control.value = "";
    if (ok && current) run();
  });
  $("template-none").addEventListener("click", () => {
    office = null;
    showTemplate();
    if (current) run();
  });
  // The control is emptied once the file is read, so that choosing the same file again (saved anew) reads it again.
  $("file").addEventListener("change", () => { if ($("file").files.length) useFiles($("file").files, $("file")); });
  // The lists a sheet description names, given after it: they join the files of the input and it is read again.
  $("more-files").addEventListener("change", async () => {
    const control = $("more-files");
    if (!current || !control.files.length) return;
    try {
      for (const f of control.files) {
        const bytes = new Uint8Array(await f.arrayBuffer());
        current.extras = (current.extras || []).filter((x) => x.name !== f.name).concat([{ name: f.name, bytes }]);
      }
    } catch (e) {
      return unreadable(control.files[0], control);
    }
    control.value = "";
    run();
  });
  const drop = $("drop");
  drop.addEventListener("dragover", (e) => { e.preventDefault(); drop.classList.add("over"); });
  drop.addEventListener("dragleave", () => drop.classList.remove("over"));
  drop.addEventListener("drop", (e) => {
    e.preventDefault();
    drop.classList.remove("over");
    if (e.dataTransfer.files.length) useFiles(e.dataTransfer.files);
  });
  // Cells copied from a spreadsheet program are tab-separated text: the engine reads it as it reads a
  // CSV file, tab its separator, exactly as the program put it on the clipboard.
  $("use-paste").addEventListener("click", async () => {
    current = { name: "wklejone.txt", bytes: new TextEncoder().encode($("paste").value), extras: [], pasted: true };
    await run();
  });
  $("paste").addEventListener("paste", (e) => {
    const plain = e.clipboardData && clipboardCells(e.clipboardData);
    if (!plain) return;
    e.preventDefault();
    $("paste").value = plain;
    current = { name: "wklejone.txt", bytes: new TextEncoder().encode(plain), extras: [], pasted: true };
    run();
  });
  for (const id of ["kind", "sheet", "elements", "concrete", "class", "number", "version", "strict", "total", "paper"]) $(id).addEventListener("change", run);
  $("print").addEventListener("click", () => window.print());
  Engine.ready().then((fields) => {
    TitleFields = (fields || []).map((f) => [f.key, f.pl, f.en]);
    makeTitleInputs();
    applyLanguage();
    document.body.dataset.ready = "1";
  });
}

start();
