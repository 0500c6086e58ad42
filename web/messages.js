// The engine's messages on the page: each a value {identifier, severity, number, pl, en, place}, shown in
// the page's language, its row found from its place, and counted as Polish counts.
"use strict";

const DxfMessages = (() => {
  // A text from elsewhere (the workbook reader's own errors) as a message without a place.
  function of(message, severity) {
    if (message && typeof message === "object") return message;
    const text = String(message);
    return { identifier: "text", severity, number: 0, pl: text, en: text, place: null };
  }

  function textOf(message, language) {
    return language === "en" ? message.en : message.pl;
  }

  // The sheet and row a message is about, from its place; row 0 where it names none.
  function placeOf(message) {
    const p = message.place;
    return { sheet: p && p.sheet ? p.sheet : null, row: p && p.row > 0 ? p.row : 0 };
  }

  // 1 ostrzeżenie, 2–4 ostrzeżenia, 5–21 ostrzeżeń, 22–24 ostrzeżenia, 12–14 ostrzeżeń; 1 warning, 2 warnings.
  const Forms = {
    pl: { warning: ["ostrzeżenie", "ostrzeżenia", "ostrzeżeń"], error: ["błąd", "błędy", "błędów"] },
    en: { warning: ["warning", "warnings", "warnings"], error: ["error", "errors", "errors"] },
  };
  function counted(n, noun, language) {
    const forms = Forms[language === "en" ? "en" : "pl"][noun];
    if (n === 1) return "1 " + forms[0];
    if (language === "en") return n + " " + forms[1];
    const units = n % 10, tens = n % 100;
    return n + " " + (units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? forms[1] : forms[2]);
  }

  return { of, textOf, placeOf, counted };
})();

if (typeof module !== "undefined") module.exports = DxfMessages;
