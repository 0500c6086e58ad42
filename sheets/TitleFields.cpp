/*
 * Describes the title block's texts in one constant table that a single function hands out. The
 * rows follow the text numbers of sheets/TitleBlock.cpp, less one: row 12, the order number, is
 * text 13, drawn under "Nr zlec.", so the two orders must change together. Accented letters are
 * single bytes, and the c after \xB9 is spelled \x63 because a plain c would be read as one more
 * hex digit.
 */
#include "DXFTitleFields.h"

namespace {

// The title block's texts: name, Polish label (code page 1250), English label, the Polish names a tag
// may give (without marks, '_' between words).
const DXFTitleField kFields[kDXFTitleFieldCount] = {
    {"design_unit_1", "Jednostka projektowa 1", "Design unit 1", "jednostka_projektowa_1|jednostka_1"},
    {"design_unit_2", "Jednostka projektowa 2", "Design unit 2", "jednostka_projektowa_2|jednostka_2"},
    {"subject", "Temat", "Subject", "temat|przedmiot"},
    {"object", "Obiekt", "Object", "obiekt"},
    {"address", "Adres", "Address", "adres"},
    {"drawing_title", "Tytu\xB3 rysunku", "Drawing title", "tytul_rysunku|nazwa_rysunku|tytul"},
    {"designer_title", "Projektant: tytu\xB3", "Designer: title", "projektant_tytul|tytul_projektanta"},
    {"designer_first_name", "Projektant: imi\xEA", "Designer: first name", "projektant_imie|imie_projektanta"},
    {"designer_surname", "Projektant: nazwisko", "Designer: surname", "projektant_nazwisko|nazwisko_projektanta"},
    {"checker_title", "Sprawdzaj\xB9\x63y: tytu\xB3", "Checker: title", "sprawdzajacy_tytul|tytul_sprawdzajacego"},
    {"checker_first_name", "Sprawdzaj\xB9\x63y: imi\xEA", "Checker: first name", "sprawdzajacy_imie|imie_sprawdzajacego"},
    {"checker_surname", "Sprawdzaj\xB9\x63y: nazwisko", "Checker: surname",
     "sprawdzajacy_nazwisko|nazwisko_sprawdzajacego"},
    {"order_number", "Nr zlecenia", "Order number", "numer_zlecenia|nr_zlecenia"},
    {"phase", "Faza", "Phase", "faza|stadium"},
    {"date", "Data", "Date", "data"},
    {"issue", "Wydanie", "Issue", "wydanie|rewizja"},
    {"drawing_number", "Nr rysunku", "Drawing number", "numer_rysunku|nr_rysunku"},
    {"scale", "Skala", "Scale", "skala"},
};

}  // namespace

// Points at the first of kDXFTitleFieldCount rows. No end marker follows the last one, so a caller
// must bound its walk by that count.
const DXFTitleField* DXFTitleFields() { return kFields; }
