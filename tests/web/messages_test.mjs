// The page's message module: counts in Polish and English, texts by language, rows by place.
import assert from "node:assert/strict";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const DxfMessages = require("../../web/messages.js");

const counts = [
  [1, "1 ostrzeżenie", "1 warning"], [2, "2 ostrzeżenia", "2 warnings"], [4, "4 ostrzeżenia", "4 warnings"],
  [5, "5 ostrzeżeń", "5 warnings"], [11, "11 ostrzeżeń", "11 warnings"], [12, "12 ostrzeżeń", "12 warnings"],
  [14, "14 ostrzeżeń", "14 warnings"], [21, "21 ostrzeżeń", "21 warnings"], [22, "22 ostrzeżenia", "22 warnings"],
  [24, "24 ostrzeżenia", "24 warnings"], [25, "25 ostrzeżeń", "25 warnings"], [101, "101 ostrzeżeń", "101 warnings"],
  [102, "102 ostrzeżenia", "102 warnings"], [112, "112 ostrzeżeń", "112 warnings"], [1000, "1000 ostrzeżeń", "1000 warnings"],
];
for (const [n, pl, en] of counts) {
  assert.equal(DxfMessages.counted(n, "warning", "pl"), pl);
  assert.equal(DxfMessages.counted(n, "warning", "en"), en);
}
assert.equal(DxfMessages.counted(3, "error", "pl"), "3 błędy");
assert.equal(DxfMessages.counted(13, "error", "pl"), "13 błędów");

const value = {
  identifier: "expected_got", severity: "warning", number: 0, pl: "lista.xlsx, arkusz Pręty, komórka B7: …",
  en: "lista.xlsx, sheet Pręty, cell B7: …", place: { file: "lista.xlsx", sheet: "Pręty", row: 7, column: 2, cell: "B7" },
};
assert.equal(DxfMessages.textOf(value, "pl"), value.pl);
assert.equal(DxfMessages.textOf(value, "en"), value.en);
assert.deepEqual(DxfMessages.placeOf(value), { sheet: "Pręty", row: 7 });
// The row comes from the place alone: words in the text that look like one are not read.
const words = DxfMessages.of("bars.csv, line 9: not a place", "error");
assert.deepEqual(DxfMessages.placeOf(words), { sheet: null, row: 0 });
assert.equal(DxfMessages.textOf(words, "en"), "bars.csv, line 9: not a place");
console.log("messages.js: " + counts.length + " counts and the texts by place");
