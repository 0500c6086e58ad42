// The engine's worker: dxfsheet's WebAssembly module runs here, off the page's own thread, so that the
// page answers the engineer while a large workbook is read. Everything about the list, workbooks from
// their zip on, is read by the engine; this only hands the bytes over and the results back.
// The page sends {id, request, bytes, files}; the worker answers {id, dxf, svg, sheets, warnings, errors, tables}, or
// {id, stopped: true} when the module itself stopped (the page then starts a new worker).
"use strict";

const engine = DxfsheetEngine();
// The title block's texts come from the library's one table of them, with the engine.
engine.then((m) => postMessage({ ready: true, titleFields: JSON.parse(m.UTF8ToString(m._dxfweb_title_fields())) }));

function addFile(m, name, bytes) {
  const size = m.lengthBytesUTF8(name) + 1;
  const namePtr = m._malloc(size), bytesPtr = m._malloc(Math.max(1, bytes.length));
  try {
    if (!namePtr || !bytesPtr) return false;
    m.stringToUTF8(name, namePtr, size);
    m.HEAPU8.set(bytes, bytesPtr);
    return m._dxfweb_add_file(namePtr, bytesPtr, bytes.length) === 1;
  } finally {
    m._free(namePtr);
    m._free(bytesPtr);
  }
}

function schedule(m, request, bytes, files) {
  // The files a sheet description names, beside it.
  for (const f of files || []) if (!addFile(m, f.name, f.bytes)) return { tooLarge: true };
  const requestText = JSON.stringify(request);
  const requestSize = m.lengthBytesUTF8(requestText) + 1;
  const requestPtr = m._malloc(requestSize);
  const bytesPtr = m._malloc(Math.max(1, bytes.length));
  if (!requestPtr || !bytesPtr) {
    m._free(requestPtr);
    m._free(bytesPtr);
    return { tooLarge: true };
  }
  try {
    m.stringToUTF8(requestText, requestPtr, requestSize);
    m.HEAPU8.set(bytes, bytesPtr);
    const result = m._dxfweb_schedule(requestPtr, bytesPtr, bytes.length);
    try {
      const dxfPtr = m._dxfweb_dxf(result), dxfLength = m._dxfweb_dxf_length(result);
      const dxf = m.HEAPU8.slice(dxfPtr, dxfPtr + dxfLength);
      const svg = m.UTF8ToString(m._dxfweb_svg(result));
      // A schedule continued over sheets has an SVG for each; the first is svg.
      const sheets = [];
      for (let k = 0, n = m._dxfweb_sheet_count(result); k < n; ++k) sheets.push(m.UTF8ToString(m._dxfweb_sheet_svg(result, k)));
      const messages = JSON.parse(m.UTF8ToString(m._dxfweb_messages(result)));
      if (messages.stopped) return { stopped: true };
      return { dxf, svg, sheets, notes: messages.notes, notesPl: messages.notesPl, warnings: messages.warnings, errors: messages.errors, warningsAt: messages.warningsAt,
               errorsAt: messages.errorsAt, warningValues: messages.warningValues, errorValues: messages.errorValues,
               tables: messages.tables, drew: messages.drew, missing: messages.missing, sheet: messages.sheet };
    } finally {
      m._dxfweb_free(result);
    }
  } finally {
    m._free(requestPtr);
    m._free(bytesPtr);
  }
}

self.onmessage = async (event) => {
  const { id, request, bytes, files } = event.data;
  let answer;
  try {
    answer = schedule(await engine, request, bytes, files);
  } catch (e) {
    // A trap of the module (out of memory, a fault): its state is not to be trusted again.
    answer = { stopped: true };
  }
  answer.id = id;
  postMessage(answer, answer.dxf ? [answer.dxf.buffer] : []);
};
