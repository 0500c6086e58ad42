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
PY

cp "$work/bars_pl.xlsx" "$work/bars_typo.xlsx" "$work/bars_formulas.xlsx" "$work/bars_formula_count.xlsx" .
# LibreOffice runs with a profile of its own, so that a user's settings change nothing.
office() { soffice -env:UserInstallation="file://$work/profile" --headless --convert-to "$@" >/dev/null; }
office ods --outdir . "$work/bars_pl.xlsx"
mkdir "$work/saved"
office xlsx --outdir "$work/saved" "$work/bars_formulas.xlsx"
cp "$work/saved/bars_formulas.xlsx" bars_formulas_saved.xlsx
ls -l bars_pl.xlsx bars_pl.ods bars_typo.xlsx bars_formulas.xlsx bars_formula_count.xlsx bars_formulas_saved.xlsx
