#!/bin/sh
# Makes the spreadsheet test files of dxfsheet with real writers: openpyxl for .xlsx, LibreOffice for
# .ods (and for a .xlsx whose formulas hold their results). The files are committed, so the tests do not
# need either program; run this again only to change them. Needs: sh scripts/install-deps.sh fixtures
set -e
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 - "$work" <<'PY'
import sys
from openpyxl import Workbook

work = sys.argv[1]
header = ["Nr", "Średnica [mm]", "Długość [cm]", "Ilość [szt]", "Stal", "Masa [kg]", "Uwagi"]
bars = [(12, 350, 8, "B500SP", 24.86, "strzemiona"), (8, 120.5, 20, "St0S", 9.52, None),
        (16, 600, 4, "B500SP", 37.87, None), (12, 180, 12, "B500SP", 19.18, None)]

def bar_sheet(sheet, masses):
    sheet["A1"] = "Wykaz prętów: stopa S-1"
    sheet.append([])
    sheet.append(header)
    for number, (d, l, n, grade, mass, remark) in enumerate(bars, 1):
        sheet.append([number, d, l, n, grade, masses(number, mass), remark])
    sheet.append([])
    sheet.append([None, None, None, None, "Razem", "=SUM(F4:F7)"])

def profile_sheet(sheet):
    sheet.append(["Poz.", "Ilość", "Profil", "Długość [mm]", "Ciężar [kg/m]", "Materiał", "Uwagi"])
    sheet.append([1, 4, "HEB 200", 3500, 61.3, "S235JR", "słupy"])
    sheet.append([2, 2, "IPE 300", 6000, 42.2, "S355J2", "rygle, dach"])
    sheet.append([3, 6, "L 50x5", 1250.5, 3.77, "S235JR", None])

# The engineer's workbook: the bar list on the first sheet, the profile list on the second.
book = Workbook()
bar_sheet(book.active, lambda number, mass: mass)
book.active.title = "Pręty"
profile_sheet(book.create_sheet("Profile"))
book.save(f"{work}/bars_pl.xlsx")

# The same with a typing error in the mass of bar 2 (92.5 for 9.52), and a note right of the table.
book = Workbook()
bar_sheet(book.active, lambda number, mass: 92.5 if number == 2 else mass)
book.active.title = "Pręty"
book.active["I5"] = "sprawdzić"
book.save(f"{work}/bars_typo.xlsx")

# A count given as a formula, whose result openpyxl does not store.
book = Workbook()
bar_sheet(book.active, lambda number, mass: mass)
book.active.title = "Pręty"
book.active["D7"] = "=6*2"
book.save(f"{work}/bars_formula_count.xlsx")

# Masses as formulas: openpyxl stores no results, LibreOffice does when it saves the file again.
book = Workbook()
bar_sheet(book.active, lambda number, mass: f"=ROUND(D{number + 3}*C{number + 3}/100*{ {12: 0.888, 8: 0.395, 16: 1.578}[bars[number - 1][0]] },2)")
book.active.title = "Pręty"
book.save(f"{work}/bars_formulas.xlsx")

# Workbooks as engineers keep them; each holds the bars of bars.csv and must give its schedule.
plain = [(d, l, n, grade) for d, l, n, grade, _, _ in bars]

# A cover sheet first; the list on the second.
book = Workbook()
book.active.title = "Okładka"
book.active["A1"] = "Projekt wykonawczy"
book.active["A2"] = "Stopa fundamentowa S-1"
bar_sheet(book.create_sheet("Pręty"), lambda number, mass: mass)
book.save(f"{work}/bars_cover.xlsx")

# A title merged over the table, and a header of two rows, names over units, the unitless names merged down.
book = Workbook()
sheet = book.active
sheet.title = "Pręty"
sheet["A1"] = "Wykaz prętów: stopa S-1"
sheet.merge_cells("A1:G1")
sheet.append([])
sheet.append(["Nr", "Średnica", "Długość", "Ilość", "Stal", "Masa", "Uwagi"])
sheet.append([None, "[mm]", "[cm]", "[szt.]", None, "[kg]", None])
for column in "AEG":
    sheet.merge_cells(f"{column}3:{column}4")
for number, (d, l, n, grade, mass, remark) in enumerate(bars, 1):
    sheet.append([number, d, l, n, grade, mass, remark])
book.save(f"{work}/bars_header2.xlsx")

# The grade written once and merged down the rows of that grade.
book = Workbook()
sheet = book.active
sheet.title = "Pręty"
sheet.append(["Nr", "Średnica [mm]", "Długość [cm]", "Ilość [szt]", "Stal"])
for number, (d, l, n, grade) in enumerate(plain, 1):
    sheet.append([number, d, l, n, grade if number != 4 else None])
sheet.merge_cells("E4:E5")
book.save(f"{work}/bars_merged.xlsx")

# Error values in a checked column: the masses of a broken formula.
book = Workbook()
sheet = book.active
sheet.title = "Pręty"
sheet.append(["Nr", "Średnica [mm]", "Długość [cm]", "Ilość [szt]", "Stal", "Masa [kg]"])
for number, (d, l, n, grade) in enumerate(plain, 1):
    sheet.append([number, d, l, n, grade, "=1/0" if number == 2 else '=1+"x"' if number == 3 else None])
book.save(f"{work}/bars_errors.xlsx")

# Numbers stored as text, as a list pasted from elsewhere leaves them.
book = Workbook()
sheet = book.active
sheet.title = "Pręty"
sheet.append(["Średnica [mm]", "Długość [cm]", "Ilość [szt]", "Stal"])
for d, l, n, grade in plain:
    sheet.append([str(d), str(l).replace(".", ","), f"{n}", grade])
book.save(f"{work}/bars_text.xlsx")

# A totals row under the bars: the count and the mass summed.
book = Workbook()
sheet = book.active
sheet.title = "Pręty"
sheet.append(["Nr", "Średnica [mm]", "Długość [cm]", "Ilość [szt]", "Stal", "Masa [kg]"])
for number, (d, l, n, grade, mass, _) in enumerate(bars, 1):
    sheet.append([number, d, l, n, grade, mass])
sheet.append(["Razem", None, None, "=SUM(D2:D5)", None, "=SUM(F2:F5)"])
book.save(f"{work}/bars_totals.xlsx")

# Hidden helper columns: a length in metres and a factor, which the engineer does not see.
book = Workbook()
sheet = book.active
sheet.title = "Pręty"
sheet.append(["Średnica [mm]", "L [m]", "Długość [cm]", "k", "Ilość [szt]", "Stal"])
for d, l, n, grade in plain:
    sheet.append([d, l / 100, l, 1.0, n, grade])
sheet.column_dimensions["B"].hidden = True
sheet.column_dimensions["D"].hidden = True
book.save(f"{work}/bars_hidden.xlsx")

# The error count of a needed column.
book = Workbook()
sheet = book.active
sheet.title = "Pręty"
sheet.append(["Średnica [mm]", "Długość [cm]", "Ilość [szt]", "Stal"])
sheet.append([12, 350, "#VALUE!", "B500SP"])
book.save(f"{work}/bars_error_count.xlsx")
PY

cp "$work/bars_pl.xlsx" "$work/bars_typo.xlsx" "$work/bars_formulas.xlsx" "$work/bars_formula_count.xlsx" .
# LibreOffice runs with a profile of its own, so that a user's settings change nothing.
office() { soffice -env:UserInstallation="file://$work/profile" --headless --convert-to "$@" >/dev/null; }
office ods --outdir . "$work/bars_pl.xlsx"
mkdir "$work/saved"
office xlsx --outdir "$work/saved" "$work/bars_formulas.xlsx"
cp "$work/saved/bars_formulas.xlsx" bars_formulas_saved.xlsx
# Workbooks kept as engineers keep them: the .xlsx as LibreOffice saves it again (formulas with their
# results), and the same as .ods.
for book in bars_cover bars_header2 bars_merged bars_errors bars_text bars_totals bars_hidden; do
  office xlsx --outdir "$work/saved" "$work/$book.xlsx"
  cp "$work/saved/$book.xlsx" .
  office ods --outdir . "$work/$book.xlsx"
done
cp "$work/bars_error_count.xlsx" .
ls -l bars_pl.xlsx bars_pl.ods bars_typo.xlsx bars_formulas.xlsx bars_formula_count.xlsx bars_formulas_saved.xlsx \
  bars_cover.* bars_header2.* bars_merged.* bars_errors.* bars_text.* bars_totals.* bars_hidden.* bars_error_count.xlsx
