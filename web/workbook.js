// Opens .xlsx and .ods workbooks in the browser: the zip through the browser's own DecompressionStream,
// the XML through DOMParser, and hands the engine each sheet as cells by their places, with merged
// ranges, so that choosing the sheet, the header and every check are the command line's own code.
"use strict";

const Workbook = (() => {
  // Far beyond any bar list, as the command line's reader allows.
  const kLargestPart = 256 * 1024 * 1024;
  const kLastRow = 1048576;
  const kLastColumn = 16384;
  const kLongestText = 32767;

  class WorkbookError extends Error {}

  function fail(name, text) {
    throw new WorkbookError(name + ": " + text);
  }

  // ---- the zip container ----

  function u16(b, at) { return b[at] | (b[at + 1] << 8); }
  function u32(b, at) { return (b[at] | (b[at + 1] << 8) | (b[at + 2] << 16)) + b[at + 3] * 0x1000000; }

  // Returns the members of a zip archive by name: {method, offset, compressed, size}.
  function zipDirectory(name, bytes) {
    // The end record is within the last 64 KiB + 22 bytes.
    let end = -1;
    for (let i = bytes.length - 22; i >= Math.max(0, bytes.length - 65557); --i) {
      if (bytes[i] === 0x50 && bytes[i + 1] === 0x4b && bytes[i + 2] === 5 && bytes[i + 3] === 6) { end = i; break; }
    }
    if (end < 0) fail(name, "not a readable spreadsheet (no zip directory); save it again as .xlsx or .ods, or as CSV");
    const count = u16(bytes, end + 10);
    let at = u32(bytes, end + 16);
    const members = new Map();
    for (let k = 0; k < count; ++k) {
      if (at + 46 > bytes.length || u32(bytes, at) !== 0x02014b50) fail(name, "the zip directory is damaged");
      const method = u16(bytes, at + 10);
      const compressed = u32(bytes, at + 20);
      const size = u32(bytes, at + 24);
      const nameLength = u16(bytes, at + 28);
      const extra = u16(bytes, at + 30);
      const comment = u16(bytes, at + 32);
      const local = u32(bytes, at + 42);
      const member = new TextDecoder("utf-8").decode(bytes.subarray(at + 46, at + 46 + nameLength));
      members.set(member, { method, compressed, size, local });
      at += 46 + nameLength + extra + comment;
    }
    return members;
  }

  async function inflate(raw) {
    const stream = new Blob([raw]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  async function memberText(name, bytes, members, member) {
    const m = members.get(member);
    if (!m) fail(name, "the spreadsheet has no " + member + "; save it again as .xlsx or .ods");
    if (m.size > kLargestPart) fail(name, member + " is larger than 256 MB, too large for a schedule");
    if (m.local + 30 > bytes.length || u32(bytes, m.local) !== 0x04034b50) fail(name, member + " cannot be unpacked; the file is damaged");
    const start = m.local + 30 + u16(bytes, m.local + 26) + u16(bytes, m.local + 28);
    const raw = bytes.subarray(start, start + m.compressed);
    let data;
    try {
      if (m.method === 0) data = raw;
      else if (m.method === 8) data = await inflate(raw);
      else fail(name, member + " is packed in a way this reader does not know; save the file again");
    } catch (e) {
      if (e instanceof WorkbookError) throw e;
      fail(name, member + " cannot be unpacked; the file is damaged");
    }
    if (data.length !== m.size) fail(name, member + " cannot be unpacked; the file is damaged");
    return new TextDecoder("utf-8").decode(data);
  }

  function parseXml(name, member, text) {
    const doc = new DOMParser().parseFromString(text, "application/xml");
    if (doc.getElementsByTagName("parsererror").length > 0) fail(name, member + " is not well-formed XML; the file is damaged");
    return doc;
  }

  // Children by local name: writers choose namespace prefixes freely.
  function children(node, local) {
    const out = [];
    for (let c = node ? node.firstElementChild : null; c; c = c.nextElementSibling) if (c.localName === local) out.push(c);
    return out;
  }
  function child(node, local) { return children(node, local)[0] || null; }
  function attribute(node, local) {
    for (const a of node.attributes) if (a.localName === local) return a.value;
    return null;
  }

  // ---- Office Open XML ----

  // A count or an index as the command line's reader takes it: digits only, else the fallback.
  function digits(text, fallback) {
    return /^[0-9]+$/.test(text || "") ? Math.min(Number(text), 2147483648) : fallback;
  }

  // "C7": column 3, row 7, as the command line's reader spells its bounds; null outside them.
  function reference(text) {
    const m = /^([A-Z]*)([0-9]*)$/.exec(text || "");
    if (!m) return null;
    let column = 0;
    for (const ch of m[1]) column = Math.min(column * 26 + (ch.charCodeAt(0) - 64), kLastColumn + 1);
    const row = m[2] ? Math.min(Number(m[2]), kLastRow + 1) : 0;
    return column >= 1 && column <= kLastColumn && row >= 1 && row <= kLastRow ? { column, row } : null;
  }

  // The text of an element as the command line's reader takes it: its first text node.
  function ownText(node) {
    for (let c = node ? node.firstChild : null; c; c = c.nextSibling) if (c.nodeType === 3 || c.nodeType === 4) return c.nodeValue;
    return "";
  }

  function runText(item) {
    let text = "";
    for (let part = item ? item.firstElementChild : null; part; part = part.nextElementSibling) {
      if (part.localName === "t") text += ownText(part);
      else if (part.localName === "r") text += ownText(child(part, "t"));
    }
    return text;
  }

  async function readXlsxSheet(name, bytes, members, target, shared, sheet) {
    const doc = parseXml(name, target, await memberText(name, bytes, members, target));
    const worksheet = doc.documentElement;
    for (const col of children(child(worksheet, "cols"), "col")) {
      if (/^[1tTyY]/.test(attribute(col, "hidden") || "")) sheet.hiddenColumns.push([digits(attribute(col, "min"), 1), digits(attribute(col, "max"), 1)]);
    }
    for (const m of children(child(worksheet, "mergeCells"), "mergeCell")) {
      const range = attribute(m, "ref") || "";
      const colon = range.indexOf(":");
      if (colon < 0) continue;
      const from = reference(range.substring(0, colon)), to = reference(range.substring(colon + 1));
      if (from && to && to.column >= from.column && to.row >= from.row) sheet.merges.push([from.row, from.column, to.row, to.column]);
    }
    let lastRow = 0;
    for (const rowNode of children(child(worksheet, "sheetData"), "row")) {
      const r = attribute(rowNode, "r");
      let line = lastRow + 1;
      if (r !== null) { const n = digits(r, 0); line = n <= kLastRow ? n : 0; }
      if (line <= lastRow) return "the rows of sheet \"" + sheet.name + "\" are out of order; the file is damaged";
      lastRow = line;
      const row = { r: line, cells: [] };
      let lastColumn = 0;
      for (const c of children(rowNode, "c")) {
        let column = lastColumn + 1;
        const ref = attribute(c, "r");
        if (ref !== null) {
          const place = reference(ref);
          if (!place || place.row !== line || place.column <= lastColumn) return "sheet \"" + sheet.name + "\" has a cell \"" + ref + "\" out of its place; the file is damaged";
          column = place.column;
        }
        if (column > kLastColumn) return "sheet \"" + sheet.name + "\" has a cell right of column XFD; the file is damaged";
        lastColumn = column;
        const type = attribute(c, "t") || "";
        const v = child(c, "v");
        const stored = v ? ownText(v) : "";
        let cell = null;
        if (type === "inlineStr") cell = { t: "s", v: runText(child(c, "is")) };
        else if (!v || !stored) cell = child(c, "f") ? { t: "f" } : null;
        else if (type === "s") {
          const index = digits(stored, -1);
          cell = index >= 0 && index < shared.length ? { t: "s", v: shared[index] } : { t: "x", v: "the cell points to a text the file does not hold; the file is damaged" };
        } else if (type === "e") cell = { t: "e", v: stored };
        else if (type === "str" || type === "d") cell = { t: "s", v: stored };
        else if (type === "b") cell = { t: "s", v: stored === "1" ? "TRUE" : "FALSE" };
        else cell = { t: "n", v: stored };
        if (cell) { cell.c = column; row.cells.push(cell); }
      }
      if (row.cells.length) sheet.rows.push(row);
    }
    return null;
  }

  async function readXlsx(name, bytes, members, wanted) {
    const workbook = parseXml(name, "xl/workbook.xml", await memberText(name, bytes, members, "xl/workbook.xml"));
    const relations = parseXml(name, "xl/_rels/workbook.xml.rels", await memberText(name, bytes, members, "xl/_rels/workbook.xml.rels"));
    const listed = children(child(workbook.documentElement, "sheets"), "sheet").map((s) => {
      const state = attribute(s, "state") || "";
      return { name: attribute(s, "name") || "", id: attribute(s, "id") || "", hidden: !!state && state !== "visible" };
    });
    const sheets = listed.map((l) => ({ name: l.name, hidden: l.hidden, rows: [], merges: [], hiddenColumns: [] }));
    // As the command line does: the sheet asked for alone, else all of them; none read when it is not there.
    const read = wanted ? sheets.filter((s) => s.name === wanted).slice(0, 1) : sheets;
    if (!read.length) return sheets;
    let shared = [];
    if (members.has("xl/sharedStrings.xml")) {
      const strings = parseXml(name, "xl/sharedStrings.xml", await memberText(name, bytes, members, "xl/sharedStrings.xml"));
      shared = children(strings.documentElement, "si").map(runText);
    }
    for (const sheet of read) {
      const id = listed[sheets.indexOf(sheet)].id;
      let target = "";
      for (const r of children(relations.documentElement, "Relationship")) if (attribute(r, "Id") === id) target = attribute(r, "Target") || "";
      if (!target) { sheet.error = "the sheet \"" + sheet.name + "\" has no part of its own; the file is damaged"; return [sheet]; }
      target = target[0] === "/" ? target.substring(1) : "xl/" + target;
      const error = await readXlsxSheet(name, bytes, members, target, shared, sheet);
      if (error) { sheet.error = error; return [sheet]; }
    }
    return wanted ? read : sheets;
  }

  // ---- OpenDocument ----

  // Visits what lies under root that is no container, in the file's order, without recursion: a file may
  // nest containers as deep as it likes.
  function walk(root, isContainer, visit) {
    for (let node = root.firstChild; node;) {
      if (isContainer(node)) {
        if (node.firstChild) { node = node.firstChild; continue; }
      } else {
        visit(node);
      }
      while (node !== root && !node.nextSibling) node = node.parentNode;
      if (node === root) break;
      node = node.nextSibling;
    }
  }

  function odsText(cell) {
    let text = "";
    let first = true;
    for (const p of children(cell, "p")) {
      if (!first) text += "\n";
      first = false;
      walk(p, (n) => n.nodeType === 1 && !["s", "tab", "line-break", "annotation"].includes(n.localName), (n) => {
        if (text.length > kLongestText) return;  // the engine refuses it; no need to hold more
        if (n.nodeType === 3 || n.nodeType === 4) text += n.nodeValue;
        else if (n.nodeType !== 1) return;
        else if (n.localName === "s") text += " ".repeat(Math.min(Math.max(digits(attribute(n, "c"), 1), 1), kLongestText + 1));
        else if (n.localName === "tab") text += " ";
        else if (n.localName === "line-break") text += "\n";
      });
    }
    return text;
  }

  function odsCell(node) {
    let error = false, type = null;
    for (const a of node.attributes) {
      if (a.localName !== "value-type") continue;
      error = error || a.value === "error";
      if (type === null) type = a.value;
    }
    if (!error && (type === "float" || type === "percentage" || type === "currency")) return { t: "n", v: attribute(node, "value") || "" };
    const text = odsText(node);
    if (!text && !error) return null;
    return { t: error ? "e" : "s", v: text, formula: attribute(node, "formula") !== null };
  }

  function count(node, local) { return Math.max(digits(attribute(node, local), 1), 1); }

  function readOdsSheet(table, sheet) {
    let column = 1;
    walk(table, (n) => n.nodeType === 1 && ["table-header-columns", "table-column-group", "table-columns"].includes(n.localName), (n) => {
      if (n.nodeType !== 1 || n.localName !== "table-column") return;
      const times = count(n, "number-columns-repeated");
      if (attribute(n, "visibility") === "collapse") sheet.hiddenColumns.push([column, column + times - 1]);
      column += times;
    });
    let nextRow = 1;
    walk(table, (n) => n.nodeType === 1 && ["table-header-rows", "table-row-group", "table-rows"].includes(n.localName), (rowNode) => {
      if (rowNode.nodeType !== 1 || rowNode.localName !== "table-row") return;
      const repeated = count(rowNode, "number-rows-repeated");
      if (nextRow <= kLastRow) {
        const row = { r: nextRow, repeat: repeated, cells: [] };
        let at = 1;
        for (let c = rowNode.firstElementChild; c; c = c.nextElementSibling) {
          const covered = c.localName === "covered-table-cell";
          if (c.localName !== "table-cell" && !covered) continue;
          const times = count(c, "number-columns-repeated");
          if (!covered) {
            const cell = odsCell(c);
            if (cell) {
              cell.c = at;
              if (times > 1) cell.n = times;
              row.cells.push(cell);
              const rows = count(c, "number-rows-spanned"), columns = count(c, "number-columns-spanned");
              if (rows > 1 || columns > 1) sheet.merges.push([nextRow, at, Math.min(nextRow + rows - 1, kLastRow), Math.min(at + columns - 1, kLastColumn)]);
            }
          }
          at = Math.min(at + times, kLastColumn + 1);
        }
        if (row.cells.length) sheet.rows.push(row);
      }
      nextRow += repeated;
    });
  }

  async function readOds(name, bytes, members, wanted) {
    const doc = parseXml(name, "content.xml", await memberText(name, bytes, members, "content.xml"));
    const hiding = new Set();
    for (const style of children(child(doc.documentElement, "automatic-styles"), "style")) {
      const properties = child(style, "table-properties");
      if (attribute(style, "family") === "table" && properties && attribute(properties, "display") === "false") hiding.add(attribute(style, "name"));
    }
    const spreadsheet = child(child(doc.documentElement, "body"), "spreadsheet");
    const sheets = [];
    for (const table of children(spreadsheet, "table")) {
      const sheet = { name: attribute(table, "name") || "", hidden: hiding.has(attribute(table, "style-name") || ""), rows: [], merges: [], hiddenColumns: [] };
      sheets.push(sheet);
      if (!wanted || (sheet.name === wanted && sheets.filter((s) => s.name === wanted).length === 1)) readOdsSheet(table, sheet);
    }
    return sheets;
  }

  /// Returns {kind, sheets: [{name, hidden, rows: [{r, repeat?, cells: [{c, repeat?, t, v}]}], merges, error?}]}
  /// for a .xlsx or .ods file's bytes, or throws a WorkbookError naming the file.
  async function read(name, bytes, wanted) {
    const members = zipDirectory(name, bytes);
    if (members.has("xl/workbook.xml")) return { kind: "xlsx", sheets: await readXlsx(name, bytes, members, wanted || "") };
    if (members.has("content.xml")) return { kind: "ods", sheets: await readOds(name, bytes, members, wanted || "") };
    fail(name, "a zip archive, but neither a .xlsx nor an .ods spreadsheet; save the list as one of them, or as CSV");
  }

  function isZip(bytes) {
    return bytes.length >= 4 && bytes[0] === 0x50 && bytes[1] === 0x4b && bytes[2] === 3 && bytes[3] === 4;
  }

  return { read, isZip, WorkbookError };
})();
