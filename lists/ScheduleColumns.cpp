/*
 * Holds the two column tables that the row walks match headers and JSON keys against, and the
 * helpers that turn their '|' lists into keys and message text. A column's index is its identity:
 * the enums of the header index these arrays and the cells of each row alike. Split breaks a list
 * into names, KeyOf takes the first of them, and Listed joins the display names of the columns
 * that have one.
 */
#include "ScheduleColumns.h"

namespace dxfsheet {
namespace reading {

// Entries stand in the order of BarColumn. The declared size catches a missing entry but not two
// swapped ones, which would put one column's cells under another's index. An entry that is not
// optional needs a shown text, since the message about a missing column prints it.
const InputColumn kBarColumns[] = {
    {"diameter|srednica|fi|phi|d|dia|sr|srednica_preta|bar_diameter", "mm", "diameter (\xC5\x9Brednica, fi)", false},
    {"length|dlugosc|dl|l|dlugosc_preta|dl_preta|dlugosc_jednego_preta|dlugosc_1_preta|bar_length", "cm",
     "length (d\xC5\x82ugo\xC5\x9B\xC4\x87)", false},
    {"count|ilosc|liczba|szt|n|ilosc_pretow|liczba_pretow|ilosc_sztuk|liczba_sztuk|quantity|qty|pcs", "szt|pcs",
     "count (ilo\xC5\x9B\xC4\x87, szt)", false},
    {"grade|gatunek|gatunek_stali|klasa_stali|stal|steel|steel_grade|material", "", "grade (gatunek, stal)", false},
    {"position|nr|lp|l_p|poz|pozycja|no|numer|nr_poz|nr_pozycji|nr_preta|numer_preta|pos|mark|bar_mark", "", nullptr, true},
    {"mass|masa|ciezar|weight|masa_pretow|masa_calkowita|ciezar_calkowity|masa_ogolem", "kg", nullptr, true},
    {"unit_mass|masa_jednostkowa|ciezar_jednostkowy|unit_weight|masa_1_m|masa|ciezar|mass|weight", "kg/m|kg/mb", nullptr, true},
    {"total_length|dlugosc_calkowita|dlugosc_ogolem|dlugosc_calk|dl_calk|dl_calkowita|dl_ogolem|laczna_dlugosc|"
     "dlugosc_laczna|suma_dlugosci|dlugosc_razem",
     "m|mb", nullptr, true},
    {"element|element_konstrukcyjny|pozycja_elementu|belka|slup|elem", "", nullptr, true},
    {"element_count|ilosc_elementow|liczba_elementow|elements|ilosc_elem|liczba_elem", "szt|pcs", nullptr, true},
};
// The length must stay second: the table walk takes numbers[1] as the column whose header may lack
// a unit.
const int kBarNumbers[] = {kBarDiameter, kBarLength, kBarCount};

// In the order of ProfileColumn. The literal with "ar" is split in two because a hex escape would
// otherwise take the a as another digit.
const InputColumn kProfileColumns[] = {
    {"count|ilosc|liczba|szt|n|ilosc_sztuk|liczba_sztuk|quantity|qty|pcs", "szt|pcs", "count (ilo\xC5\x9B\xC4\x87)", false},
    {"profile|profil|wyszczegolnienie|przekroj|section", "", "profile (profil)", false},
    {"length|dlugosc|dl|l", "mm", "length (d\xC5\x82ugo\xC5\x9B\xC4\x87)", false},
    {"unit_weight|ciezar|masa|ciezar_jednostkowy|masa_jednostkowa|unit_mass|ciezar_1_mb|masa_1_mb|masa_1_m",
     "kg/m|kg/mb", "unit_weight (ci\xC4\x99\xC5\xBC""ar, masa)", false},
    {"material|gatunek|gatunek_stali|stal|steel|grade", "", "material (materia\xC5\x82)", false},
    {"remarks|uwagi|uwaga|notes", "", "remarks (uwagi)", true},
    {"position|nr|lp|l_p|poz|pozycja|no|numer|nr_poz|pos|mark", "", nullptr, true},
    {"running_metres|suma|suma_mb|mb|dlugosc_calkowita|dlugosc_ogolem|total_length", "m|mb", nullptr, true},
    {"total_weight|ciezar_ogolny|ciezar_calkowity|masa_calkowita|masa_ogolem|ciezar|masa|weight|mass", "kg", nullptr, true},
};
const int kProfileNumbers[] = {kProfileCount, kProfileLength, kProfileUnitWeight};

// Empty parts are dropped, so "" gives an empty vector and "szt|pcs" gives two parts.
std::vector<std::string> Split(const char* list)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char* p = list;; ++p) {
        // The terminating zero closes a part as '|' does, so the last name is stored before the
        // return.
        if (*p == '|' || *p == 0) {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
            if (*p == 0)
                return parts;
        } else {
            part += *p;
        }
    }
}

// Needs at least one name in the list, as front() of an empty vector is undefined.
std::string KeyOf(const InputColumn& c) { return Split(c.names).front(); }

// "diameter (...), length (...) or grade (gatunek, stal)": the columns that are drawn.
std::string Listed(const std::vector<InputColumn>& columns, const char* last)
{
    std::vector<const char*> shown;
    for (const InputColumn& c : columns)
        if (c.shown)
            shown.push_back(c.shown);
    std::string text;
    // With four shown columns the second and third follow ", " and the fourth follows last; a
    // single one gets no separator.
    for (size_t i = 0; i < shown.size(); ++i)
        text += (i == 0 ? "" : i + 1 == shown.size() ? last : ", ") + std::string(shown[i]);
    return text;
}

}  // namespace reading

}  // namespace dxfsheet
