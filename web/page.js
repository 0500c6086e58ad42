// The page: a bar or profile list in, the schedule drawn at once, its warnings by cell, and the DXF, the
// SVG and a print of the sheet out. Everything runs here; nothing is sent anywhere.
"use strict";

const Texts = {
  pl: {
    tagline: "Wykaz stali zbrojeniowej lub profilowej z arkusza — w przeglądarce, bez instalowania i bez wysyłania czegokolwiek.",
    language: "Język", input: "Lista", drop: "Upuść tu plik .xlsx, .ods, .csv lub .json albo wybierz go:",
    paste: "…albo wklej komórki skopiowane z Excela lub Calca:", usePaste: "Użyj wklejonych komórek",
    options: "Opcje", kind: "Rodzaj", kindAuto: "rozpoznaj z nagłówka", kindRebar: "wykaz stali zbrojeniowej",
    kindProfiles: "wykaz stali profilowej", kindSheet: "cały arkusz (JSON)", sheetName: "Arkusz (nazwa)",
    elements: "Liczba elementów", concrete: "Beton", structureClass: "Klasa wykonania", version: "Wersja DXF",
    strict: "Ostrzeżenia jako błędy", number: "Numer wykazu profili", titleBlock: "Tabela główna (arkusz JSON)",
    titleHint: "Wypełnione pola zastępują pola tabeli głównej w opisie arkusza.", result: "Wykaz", downloadDxf: "Pobierz DXF", downloadSvg: "Pobierz SVG",
    printPdf: "Drukuj / PDF", waiting: "Wybierz plik z listą prętów lub profili.", working: "Liczę…",
    done: (n) => "Gotowe: " + n + ".", failed: "Nie narysowano wykazu.", warnings: "ostrzeżenia", errors: "błędy",
  },
  en: {
    tagline: "The reinforcement or steel-profile schedule from a workbook, in the browser: nothing to install, nothing sent anywhere.",
    language: "Language", input: "List", drop: "Drop a .xlsx, .ods, .csv or .json file here, or choose it:",
    paste: "…or paste cells copied from Excel or Calc:", usePaste: "Use the pasted cells",
    options: "Options", kind: "Kind", kindAuto: "recognise from the header", kindRebar: "reinforcement schedule",
    kindProfiles: "steel-profile schedule", kindSheet: "whole sheet (JSON)", sheetName: "Sheet (name)",
    elements: "Identical elements", concrete: "Concrete", structureClass: "Execution class", version: "DXF version",
    strict: "Warnings as errors", number: "Profile schedule number", titleBlock: "Title block (JSON sheet)",
    titleHint: "Fields filled in here take the place of the title block's fields in the sheet description.", result: "Schedule", downloadDxf: "Download DXF", downloadSvg: "Download SVG",
    printPdf: "Print / PDF", waiting: "Choose a file with a bar or profile list.", working: "Working…",
    done: (n) => "Done: " + n + ".", failed: "No schedule was drawn.", warnings: "warnings", errors: "errors",
  },
};

let language = "pl";
function text(key, ...args) {
  const t = Texts[language][key];
  return typeof t === "function" ? t(...args) : t;
}

// The title block's texts by the names a sheet description gives them, with their labels.
const TitleFields = [
  ["design_unit_1", "Jednostka projektowa 1", "Design unit 1"], ["design_unit_2", "Jednostka projektowa 2", "Design unit 2"],
  ["subject", "Temat", "Subject"], ["object", "Obiekt", "Object"], ["address", "Adres", "Address"],
  ["drawing_title", "Tytuł rysunku", "Drawing title"], ["designer_title", "Projektant: tytuł", "Designer: title"],
  ["designer_first_name", "Projektant: imię", "Designer: first name"], ["designer_surname", "Projektant: nazwisko", "Designer: surname"],
  ["checker_title", "Sprawdzający: tytuł", "Checker: title"], ["checker_first_name", "Sprawdzający: imię", "Checker: first name"],
  ["checker_surname", "Sprawdzający: nazwisko", "Checker: surname"], ["order_number", "Nr zlecenia", "Order number"],
  ["phase", "Faza", "Phase"], ["date", "Data", "Date"], ["issue", "Wydanie", "Issue"],
  ["drawing_number", "Nr rysunku", "Drawing number"], ["scale", "Skala", "Scale"],
];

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

let enginePromise = null;
let lastWorkbook = null;  // the cells of the last workbook, for showing the rows a message names
function engine() {
  if (!enginePromise) enginePromise = DxfsheetEngine();
  return enginePromise;
}

function stem(name) {
  const base = name.replace(/^.*[\\/]/, "");
  const dot = base.lastIndexOf(".");
  return dot > 0 ? base.substring(0, dot) : base || "wykaz";
}

// The cells of a line are split at tabs, as spreadsheet programs copy them.
function pastedBytes(textValue) {
  return new TextEncoder().encode(textValue.replace(/\r\n?/g, "\n"));
}

/// Turns a list into its schedule: {dxf: Uint8Array, svg: string, warnings, errors}, the messages as the
/// engine gives them (messages.js) or, from the workbook reader, as texts.
async function schedule({ name, bytes, kind, options }) {
  const m = await engine();
  name = name || "wykaz.csv";
  options = Object.assign({}, options || {});
  // The title block's fields go into a sheet description, as if the engineer had written them there.
  if (options.title) {
    bytes = withTitleFields(bytes, options.title);
    delete options.title;
  }
  const request = { name, kind: kind || "", options };
  try {
    if (Workbook.isZip(bytes)) request.workbook = lastWorkbook = await Workbook.read(name, bytes, options.sheet);
  } catch (e) {
    if (e instanceof Workbook.WorkbookError) return { dxf: new Uint8Array(0), svg: "", warnings: [], errors: [e.message] };
    throw e;
  }
  const requestText = JSON.stringify(request);
  const requestSize = m.lengthBytesUTF8(requestText) + 1;
  const requestPtr = m._malloc(requestSize);
  const bytesPtr = m._malloc(Math.max(1, bytes.length));
  try {
    m.stringToUTF8(requestText, requestPtr, requestSize);
    m.HEAPU8.set(bytes, bytesPtr);
    const result = m._dxfweb_schedule(requestPtr, bytesPtr, bytes.length);
    try {
      const dxfPtr = m._dxfweb_dxf(result), dxfLength = m._dxfweb_dxf_length(result);
      const dxf = m.HEAPU8.slice(dxfPtr, dxfPtr + dxfLength);
      const svg = m.UTF8ToString(m._dxfweb_svg(result));
      const messages = JSON.parse(m.UTF8ToString(m._dxfweb_messages(result)));
      return { dxf, svg, warnings: messages.warnings, errors: messages.errors };
    } finally {
      m._dxfweb_free(result);
    }
  } finally {
    m._free(requestPtr);
    m._free(bytesPtr);
  }
}

// engine() gives the WebAssembly module itself: the library's C interface (Module._dxf_line …) and its
// memory file system (Module.FS), for pages that draw their own drawings.
window.dxfsheet = { schedule, engine };

// ---- the page's controls ----

const $ = (id) => document.getElementById(id);
let current = null;  // {name, bytes}
const urls = [];

function applyLanguage() {
  document.documentElement.lang = language;
  for (const [key, pl, en] of TitleFields) $("label-" + key).textContent = language === "pl" ? pl : en;
  for (const el of document.querySelectorAll("[data-text]")) el.textContent = text(el.dataset.text);
  if (!current) $("status").textContent = text("waiting");
  else if (shown) showMessages();
}

function options() {
  const o = { version: $("version").value, strict: $("strict").checked };
  if ($("sheet").value.trim()) o.sheet = $("sheet").value.trim();
  if ($("elements").value && Number($("elements").value) !== 1) o.elements = Number($("elements").value);
  if ($("concrete").value.trim()) o.concrete = $("concrete").value.trim();
  if ($("class").value.trim()) o.class = $("class").value.trim();
  if ($("number").value.trim()) o.number = $("number").value.trim();
  const title = {};
  for (const [key] of TitleFields) if ($("title-" + key).value.trim()) title[key] = $("title-" + key).value.trim();
  if (Object.keys(title).length) o.title = title;
  return o;
}

// The rows of the list around one, as the engineer's own file holds them.
function rowsAround(place) {
  const around = (r) => r >= place.row - 3 && r <= place.row + 3;
  if (current.workbook) {
    const sheets = current.workbook.sheets;
    const sheet = sheets.find((s) => s.name === place.sheet) || sheets.find((s) => !s.hidden) || sheets[0];
    const rows = [];
    for (const row of (sheet ? sheet.rows : [])) {
      if (!around(row.r)) continue;
      const cells = [];
      for (const c of row.cells) cells[c.c - 1] = c.v ?? "";
      rows.push([row.r, Array.from(cells, (v) => v ?? "")]);
    }
    return rows;
  }
  const lines = new TextDecoder("utf-8").decode(current.bytes).split(/\r?\n/);
  const rows = [];
  for (let r = Math.max(1, place.row - 3); r <= Math.min(lines.length, place.row + 3); ++r) rows.push([r, lines[r - 1].split(/[;,\t]/)]);
  return rows;
}

function showRows(place) {
  const view = $("rows");
  view.textContent = "";
  if (!current || !place.row) return;
  const table = document.createElement("table");
  for (const [r, cells] of rowsAround(place)) {
    const tr = table.insertRow();
    if (r === place.row) tr.className = "marked";
    const th = document.createElement("th");
    th.textContent = String(r);
    tr.appendChild(th);
    for (const cell of cells) tr.insertCell().textContent = cell;
  }
  view.appendChild(table);
  const marked = table.querySelector(".marked");
  if (marked) marked.scrollIntoView({ block: "nearest" });
}

function download(id, data, type, name) {
  const link = $(id);
  const url = URL.createObjectURL(new Blob([data], { type }));
  urls.push(url);
  link.href = url;
  link.download = name;
  link.hidden = false;
}

// The print of the sheet: the page is the smallest A sheet that holds the picture.
function setPageSize(svg) {
  const m = /width="([0-9.]+)mm" height="([0-9.]+)mm"/.exec(svg);
  const style = $("page-size");
  if (!m) { style.textContent = ""; return; }
  const w = Number(m[1]), h = Number(m[2]);
  const sheets = [["A4", 210, 297], ["A3", 297, 420], ["A2", 420, 594], ["A1", 594, 841], ["A0", 841, 1189]];
  let size = "A0 landscape";
  for (const [n, a, b] of sheets) {
    if (w <= b && h <= a && w > h) { size = n + " landscape"; break; }
    if (w <= a && h <= b) { size = n + " portrait"; break; }
  }
  style.textContent = "@page { size: " + size + "; margin: 10mm 10mm 10mm 20mm; }";
}

// The last result's messages, in the page's language, each marking its row by its place; and the
// status line under them. Shown again when the language changes.
let shown = null;
function showMessages() {
  const list = $("messages");
  list.textContent = "";
  if (!shown) return;
  for (const [kind, messages] of [["error", shown.errors], ["warning", shown.warnings]]) {
    for (const message of messages.map((m) => DxfMessages.of(m, kind))) {
      const li = document.createElement("li");
      li.className = kind;
      const b = document.createElement("button");
      b.type = "button";
      b.textContent = DxfMessages.textOf(message, language);
      b.addEventListener("click", () => showRows(DxfMessages.placeOf(message)));
      li.appendChild(b);
      list.appendChild(li);
    }
  }
  const n = shown.warnings.length;
  $("status").textContent = shown.dxf.length
    ? text("done", stem(current.name) + ".dxf") + (n ? " " + DxfMessages.counted(n, "warning", language) + "." : "")
    : text("failed");
}

async function run() {
  if (!current) return;
  while (urls.length) URL.revokeObjectURL(urls.pop());
  for (const id of ["download-dxf", "download-svg", "print"]) $(id).hidden = true;
  shown = null;
  $("status").textContent = text("working");
  $("messages").textContent = "";
  $("preview").textContent = "";
  let result;
  lastWorkbook = null;
  try {
    result = await schedule({ name: current.name, bytes: current.bytes, kind: $("kind").value, options: options() });
  } catch (e) {
    result = { dxf: new Uint8Array(0), svg: "", warnings: [], errors: [String(e && e.message || e)] };
  }
  current.workbook = lastWorkbook;
  shown = result;
  showMessages();
  if (result.dxf.length) {
    download("download-dxf", result.dxf, "application/dxf", stem(current.name) + ".dxf");
    if (result.svg) {
      download("download-svg", result.svg, "image/svg+xml", stem(current.name) + ".svg");
      const img = document.createElement("img");
      img.alt = text("result");
      img.src = $("download-svg").href;
      $("preview").appendChild(img);
      setPageSize(result.svg);
      $("print").hidden = false;
    }
  }
  document.body.dataset.state = result.dxf.length ? "done" : "failed";
}

async function useFile(file) {
  current = { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
  await run();
}

function makeTitleInputs() {
  const box = $("title-inputs");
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
  makeTitleInputs();
  // Polish first, whatever the browser's language; English is a switch away.
  $("language").value = language;
  $("language").addEventListener("change", () => { language = $("language").value; applyLanguage(); });
  applyLanguage();
  $("file").addEventListener("change", () => { if ($("file").files[0]) useFile($("file").files[0]); });
  const drop = $("drop");
  drop.addEventListener("dragover", (e) => { e.preventDefault(); drop.classList.add("over"); });
  drop.addEventListener("dragleave", () => drop.classList.remove("over"));
  drop.addEventListener("drop", (e) => {
    e.preventDefault();
    drop.classList.remove("over");
    if (e.dataTransfer.files[0]) useFile(e.dataTransfer.files[0]);
  });
  $("use-paste").addEventListener("click", async () => {
    current = { name: "wklejone.txt", bytes: pastedBytes($("paste").value) };
    await run();
  });
  for (const id of ["kind", "sheet", "elements", "concrete", "class", "number", "version", "strict"]) $(id).addEventListener("change", run);
  $("print").addEventListener("click", () => window.print());
  engine().then(() => { document.body.dataset.ready = "1"; });
}

start();
