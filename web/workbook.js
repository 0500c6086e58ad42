// Opens .xlsx and .ods workbooks in the browser: the zip through the browser's own DecompressionStream,
// the XML through DOMParser, and hands the engine each sheet as cells by their places, with merged
// ranges, so that choosing the sheet, the header and every check are the command line's own code.
"use strict";

const Workbook = (() => {
  // Far beyond any bar list, as the command line's reader allows.
  const kLargestPart = 256 * 1024 * 1024;
  const kLastRow = 1048576;
  const kLastColumn = 16384;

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

  function reference(text) {
    const m = /^([A-Z]{1,3})([0-9]{1,7})$/.exec(text || "");
    if (!m) return null;
    let column = 0;
    for (const ch of m[1]) column = column * 26 + (ch.charCodeAt(0) - 64);
    const row = Number(m[2]);
    return column >= 1 && column <= kLastColumn && row >= 1 && row <= kLastRow ? { column, row } : null;
  }

  function runText(item) {
    let text = "";
    for (let part = item ? item.firstElementChild : null; part; part = part.nextElementSibling) {
      if (part.localName === "t") text += part.textContent;
      else if (part.localName === "r") { const t = child(part, "t"); if (t) text += t.textContent; }
    }
    return text;
  }

  async function readXlsx(name, bytes, members) {
    const workbook = parseXml(name, "xl/workbook.xml", await memberText(name, bytes, members, "xl/workbook.xml"));
    const relations = parseXml(name, "xl/_rels/workbook.xml.rels", await memberText(name, bytes, members, "xl/_rels/workbook.xml.rels"));
    const targets = new Map();
    for (const r of children(relations.documentElement, "Relationship")) targets.set(attribute(r, "Id"), attribute(r, "Target"));
    let shared = [];
    if (members.has("xl/sharedStrings.xml")) {
      const strings = parseXml(name, "xl/sharedStrings.xml", await memberText(name, bytes, members, "xl/sharedStrings.xml"));
      shared = children(strings.documentElement, "si").map(runText);
    }
    const sheets = [];
    for (const s of children(child(workbook.documentElement, "sheets"), "sheet")) {
      const state = attribute(s, "state");
      const sheet = { name: attribute(s, "name") || "", hidden: !!state && state !== "visible", rows: [], merges: [] };
      sheets.push(sheet);
      let target = targets.get(attribute(s, "id"));
      if (!target) { sheet.error = "the sheet \"" + sheet.name + "\" has no part of its own; the file is damaged"; continue; }
      target = target[0] === "/" ? target.substring(1) : "xl/" + target;
      const doc = parseXml(name, target, await memberText(name, bytes, members, target));
      let lastRow = 0;
      for (const rowNode of children(child(doc.documentElement, "sheetData"), "row")) {
        const r = attribute(rowNode, "r");
        const line = r === null ? lastRow + 1 : Number(r);
        if (!Number.isInteger(line) || line <= lastRow || line > kLastRow) { sheet.error = "the rows of sheet \"" + sheet.name + "\" are out of order; the file is damaged"; break; }
        lastRow = line;
        const row = { r: line, cells: [] };
        let lastColumn = 0;
        for (const c of children(rowNode, "c")) {
          let column = lastColumn + 1;
          const ref = attribute(c, "r");
          if (ref !== null) {
            const place = reference(ref);
            if (!place || place.row !== line || place.column <= lastColumn) { sheet.error = "sheet \"" + sheet.name + "\" has a cell \"" + ref + "\" out of its place; the file is damaged"; break; }
            column = place.column;
          }
          lastColumn = column;
          const type = attribute(c, "t") || "";
          const v = child(c, "v");
          const stored = v ? v.textContent : "";
          let cell;
          if (type === "inlineStr") cell = { t: "s", v: runText(child(c, "is")) };
          else if (!stored) cell = child(c, "f") ? { t: "f" } : null;
          else if (type === "s") {
            if (!/^[0-9]+$/.test(stored) || Number(stored) >= shared.length) cell = { t: "x", v: "the cell points to a text the file does not hold; the file is damaged" };
            else cell = { t: "s", v: shared[Number(stored)] };
          } else if (type === "e") cell = { t: "e", v: stored };
          else if (type === "str" || type === "d") cell = { t: "s", v: stored };
          else if (type === "b") cell = { t: "s", v: stored === "1" ? "TRUE" : "FALSE" };
          else cell = { t: "n", v: stored };
          if (cell) { cell.c = column; row.cells.push(cell); }
        }
        if (sheet.error) break;
        if (row.cells.length) sheet.rows.push(row);
      }
      const merges = child(doc.documentElement, "mergeCells");
      for (const m of children(merges, "mergeCell")) {
        const [a, b] = (attribute(m, "ref") || "").split(":");
        const from = reference(a), to = reference(b || a);
        if (from && to) sheet.merges.push([from.row, from.column, to.row, to.column]);
      }
    }
    return sheets;
  }

  // ---- OpenDocument ----

  function paragraphText(node) {
    // Walked without recursion: a file may nest spans without end.
    let text = "";
    const stack = [node.firstChild];
    while (stack.length) {
      const part = stack.pop();
      if (!part) continue;
      stack.push(part.nextSibling);
      if (part.nodeType === 3 || part.nodeType === 4) text += part.nodeValue;
      else if (part.nodeType !== 1) continue;
      else if (part.localName === "s") {
        const c = Number(attribute(part, "c") || 1);
        text += " ".repeat(Math.max(1, Math.min(Number.isFinite(c) ? c : 1, 1024)));
      } else if (part.localName === "tab") text += " ";
      else if (part.localName === "line-break") text += "\n";
      else if (part.localName !== "annotation") stack.push(part.firstChild);
    }
    return text;
  }

  function odsCell(node) {
    const type = attribute(node, "value-type") || "";
    if (type === "float" || type === "percentage" || type === "currency") return { t: "n", v: attribute(node, "value") || "" };
    const text = children(node, "p").map(paragraphText).join("\n");
    if (/^(#[A-Z0-9/!?]+|Err:[0-9]+)$/.test(text) && attribute(node, "formula") !== null) return { t: "e", v: text };
    return text ? { t: "s", v: text } : null;
  }

  function hiddenTables(doc) {
    const hidden = new Set();
    for (const style of doc.getElementsByTagNameNS("*", "style")) {
      if (attribute(style, "family") !== "table") continue;
      for (const p of children(style, "table-properties")) if (attribute(p, "display") === "false") hidden.add(attribute(style, "name"));
    }
    return hidden;
  }

  async function readOds(name, bytes, members) {
    const doc = parseXml(name, "content.xml", await memberText(name, bytes, members, "content.xml"));
    const hidden = hiddenTables(doc);
    const spreadsheet = child(child(doc.documentElement, "body"), "spreadsheet");
    const sheets = [];
    for (const table of children(spreadsheet, "table")) {
      const sheet = { name: attribute(table, "name") || "", hidden: hidden.has(attribute(table, "style-name")), rows: [], merges: [] };
      sheets.push(sheet);
      let line = 1;
      // Rows in groups are walked without recursion.
      const stack = [table.firstElementChild];
      while (stack.length && line <= kLastRow) {
        const node = stack.pop();
        if (!node) continue;
        stack.push(node.nextElementSibling);
        if (node.localName === "table-header-rows" || node.localName === "table-row-group" || node.localName === "table-rows") {
          stack.push(node.firstElementChild);
          continue;
        }
        if (node.localName !== "table-row") continue;
        const repeated = Math.max(1, Number(attribute(node, "number-rows-repeated")) || 1);
        const row = { r: line, repeat: 1, cells: [] };
        let column = 1;
        for (let c = node.firstElementChild; c && column <= kLastColumn; c = c.nextElementSibling) {
          if (c.localName !== "table-cell" && c.localName !== "covered-table-cell") continue;
          const times = Math.max(1, Number(attribute(c, "number-columns-repeated")) || 1);
          const cell = odsCell(c);
          if (cell) { cell.c = column; if (times > 1) cell.repeat = Math.min(times, kLastColumn - column + 1); row.cells.push(cell); }
          const rows = Number(attribute(c, "number-rows-spanned")) || 1, cols = Number(attribute(c, "number-columns-spanned")) || 1;
          if (c.localName === "table-cell" && (rows > 1 || cols > 1)) sheet.merges.push([line, column, Math.min(kLastRow, line + rows - 1), Math.min(kLastColumn, column + cols - 1)]);
          column += times;
        }
        if (row.cells.length) { row.repeat = Math.min(repeated, kLastRow - line + 1); sheet.rows.push(row); }
        line += repeated;
      }
    }
    return sheets;
  }

  /// Returns {kind, sheets: [{name, hidden, rows: [{r, repeat?, cells: [{c, repeat?, t, v}]}], merges, error?}]}
  /// for a .xlsx or .ods file's bytes, or throws a WorkbookError naming the file.
  async function read(name, bytes) {
    const members = zipDirectory(name, bytes);
    if (members.has("xl/workbook.xml")) return { kind: "xlsx", sheets: await readXlsx(name, bytes, members) };
    if (members.has("content.xml")) return { kind: "ods", sheets: await readOds(name, bytes, members) };
    fail(name, "a zip archive, but neither a .xlsx nor an .ods spreadsheet; save the list as one of them, or as CSV");
  }

  function isZip(bytes) {
    return bytes.length >= 4 && bytes[0] === 0x50 && bytes[1] === 0x4b && bytes[2] === 3 && bytes[3] === 4;
  }

  return { read, isZip, WorkbookError };
})();
