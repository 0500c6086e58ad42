#!/usr/bin/env python3
"""The sample schedules from Python: the title block, the reinforcement schedule and the steel-profile
schedule from lists of rows, as examples/sheet_tables.cpp draws them in C++ (the file is the same, byte
for byte). Writes out/sheet.dxf, or the path given as the argument.

Each table is drawn with its top-left corner at (x, y); every length and text height is multiplied by
the scale s. The schedules total the lengths and masses themselves.
"""
import sys
from pathlib import Path

import dxfdrawing

# The bars of a column S-1: diameter (mm), length of one bar (cm), number of bars, steel grade.
# A schedule holds at most three grades, and four diameters per grade (three with three grades).
BARS = [
    (16, 395, 4, "B500SP"),
    (20, 395, 4, "B500SP"),
    (12, 150, 8, "B500SP"),
    (8, 140, 24, "St0S"),
    (6, 60, 24, "St0S"),
]

# The steel of a column head: pieces, profile, length of one (mm), kg/m, material, remarks.
PROFILES = [
    (2, "HEB 200", 3200, 61.3, "S355J2", "słup"),
    (2, "Bl. 20x300", 300, 47.1, "S355J2", "podstawa"),
    (8, "Bl. 10x90", 180, 7.07, "S235JR", "żebro"),
]

# The eighteen texts of the title block, in this order; any of them may be empty.
TITLE = [
    "Biuro Projektowe", "ul. Polna 3, 00-950 Warszawa",  # design unit, two lines
    "Projekt budowlany",                                 # subject
    "Hala magazynowa",                                   # object
    "ul. Przemysłowa 10, Poznań",                        # address
    "Słup S-1: zbrojenie i głowica stalowa",             # drawing title
    "mgr inż.", "Piotr", "Zieliński",                    # designer: title, first name, surname
    "inż.", "Maria", "Lewandowska",                      # checker: title, first name, surname
    "7/2024", "PB", "02.04.2024", "A",                   # order number, phase, date, issue
    "K-01", "1:10",                                      # drawing number, scale
]


def main() -> None:
    if len(sys.argv) > 1:
        path = Path(sys.argv[1])
    else:
        path = Path("out/sheet.dxf")
        path.parent.mkdir(exist_ok=True)

    # The tables are drawn in centimetres (units 5), as the schedules are.
    with dxfdrawing.Drawing(path, layer="TABELE", color=7, version="R2000", units=5) as d:
        d.wprowadz_dane_do_tabeli_glownej(*TITLE)
        # Each table returns its size multiplied by s once more (s squared times its size at s = 1; at
        # s = 1 the size itself).
        title_width, title_height = d.rysuj_tabele_glowna(0, 0, 1.0)

        # The reinforcement schedule with the masses for 6 identical columns (a=1, b=6).
        bars_width, _ = d.rysuj_wykaz_stali_zbrojeniowej(0, 15, "C25/30", 1.0, a=1, b=6, rows=BARS)
        # The steel-profile schedule to the right of it, for the steel-structure class EXC2.
        d.rysuj_wykaz_stali_profilowej(bars_width + 1.0, 15, "EXC2", 1.0, rows=PROFILES)

        # The rows stay until they are removed, so a schedule can be drawn again elsewhere, or
        # cleared and filled for the next element.
        d.usun_wiersze_z_tabeli_stali_zbrojeniowej()
        d.usun_wiersze_z_tabeli_stali_profilowej()
    # The file is written here; a file that could not be written raises dxfdrawing.DXFFileError (an
    # OSError; a path that cannot be opened raises it at Drawing already).
    print(f"{path} (title block {title_width:.2f} x {title_height:.2f})")


if __name__ == "__main__":
    main()
