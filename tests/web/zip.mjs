// Zip archives made for the browser test: members stored or deflated as spreadsheet programs pack them,
// and, when asked, with a CRC that does not match, so that damaged workbooks are made on the spot.
import { deflateRawSync } from "node:zlib";

const table = new Uint32Array(256);
for (let n = 0; n < 256; ++n) {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  table[n] = c >>> 0;
}

export function crc32(bytes) {
  let c = 0xffffffff;
  for (let i = 0; i < bytes.length; ++i) c = table[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

/// members: [{name, data: Buffer|string, store?: true, wrongCrc?: true}]; returns the archive's bytes.
export function makeZip(members) {
  const locals = [], central = [];
  let offset = 0;
  for (const m of members) {
    const data = Buffer.isBuffer(m.data) ? m.data : Buffer.from(m.data, "utf-8");
    const packed = m.store ? data : deflateRawSync(data);
    const crc = (crc32(data) ^ (m.wrongCrc ? 1 : 0)) >>> 0;
    const name = Buffer.from(m.name, "utf-8");
    const head = Buffer.alloc(30);
    head.writeUInt32LE(0x04034b50, 0);
    head.writeUInt16LE(20, 4);
    head.writeUInt16LE(m.store ? 0 : 8, 8);
    head.writeUInt32LE(crc, 14);
    head.writeUInt32LE(packed.length, 18);
    head.writeUInt32LE(data.length, 22);
    head.writeUInt16LE(name.length, 26);
    const entry = Buffer.alloc(46);
    entry.writeUInt32LE(0x02014b50, 0);
    entry.writeUInt16LE(20, 4);
    entry.writeUInt16LE(20, 6);
    entry.writeUInt16LE(m.store ? 0 : 8, 10);
    entry.writeUInt32LE(crc, 16);
    entry.writeUInt32LE(packed.length, 20);
    entry.writeUInt32LE(data.length, 24);
    entry.writeUInt16LE(name.length, 28);
    entry.writeUInt32LE(offset, 42);
    locals.push(head, name, packed);
    central.push(entry, name);
    offset += 30 + name.length + packed.length;
  }
  const directory = Buffer.concat(central);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(members.length, 8);
  end.writeUInt16LE(members.length, 10);
  end.writeUInt32LE(directory.length, 12);
  end.writeUInt32LE(offset, 16);
  return Buffer.concat([...locals, directory, end]);
}

/// A workbook of one sheet "Pręty" whose sheet part is the given XML, as the smallest .xlsx a reader takes;
/// options: {store, wrongCrc} for the sheet part, extra: more members.
export function xlsx(sheetXml, options = {}) {
  const ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" ' +
             'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"';
  return makeZip([
    { name: "xl/workbook.xml", data: `<?xml version="1.0" encoding="UTF-8"?><workbook ${ns}><sheets><sheet name="Pręty" sheetId="1" r:id="rId1"/></sheets></workbook>` },
    { name: "xl/_rels/workbook.xml.rels", data: '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
      '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>' },
    { name: "xl/worksheets/sheet1.xml", data: sheetXml, store: options.store, wrongCrc: options.wrongCrc },
    ...(options.extra || []),
  ]);
}

/// The rows of a bar list as the cells of a sheet part, each text inline.
export function barsSheet(rows, prologue = "") {
  const cell = (r, c, v) => typeof v === "number" ? `<c r="${String.fromCharCode(65 + c)}${r}"><v>${v}</v></c>`
    : `<c r="${String.fromCharCode(65 + c)}${r}" t="inlineStr"><is><t>${v}</t></is></c>`;
  let xml = `<?xml version="1.0" encoding="UTF-8"?>${prologue}<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>`;
  rows.forEach((row, i) => { xml += `<row r="${i + 1}">` + row.map((v, c) => cell(i + 1, c, v)).join("") + "</row>"; });
  return xml + "</sheetData></worksheet>";
}
