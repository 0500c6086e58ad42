#!/usr/bin/env python3
"""A reinforcement schedule longer than its room, continued in parts side by side, and the summary of its
steel under it, continued the same way, as examples/continued_schedule.cpp draws them in C++ (the file is
the same, byte for byte). Writes out/continued_schedule.dxf, or the path given as the argument.

Every part has the whole heading, the parts after the first are titled with " (cd.)", and the last one
alone ends with the totals.
"""
import sys
from pathlib import Path

import dxfdrawing

RIBBED = [8, 10, 12, 16, 20, 25]


def main() -> None:
    if len(sys.argv) > 1:
        path = Path(sys.argv[1])
    else:
        path = Path("out/continued_schedule.dxf")
        path.parent.mkdir(exist_ok=True)

    # The tables are drawn in centimetres (units 5), as the schedules are.
    with dxfdrawing.Drawing(path, layer="TABELE", color=7, version="R2000", units=5) as d:
        # The bars of a beam B-1: six diameters of B500SP, wider than the standard four columns, and St0S
        # stirrups; the marks are those of the drawing ("12a" among them).
        for i in range(36):
            stirrup = i % 4 == 3
            diameter = (6 if i % 8 == 3 else 8) if stirrup else RIBBED[i % 6]
            d.dodaj_wiersz_do_tabeli_stali_zbrojeniowej(diameter, 100 + 15 * i, 2 + i % 5,
                                                        "St0S" if stirrup else "B500SP",
                                                        "12a" if i == 11 else str(i + 1))
        d.wprowadz_opcje_wykazu_stali_zbrojeniowej(wide_groups=True)
        d.wprowadz_element_wykazu_stali_zbrojeniowej("B-1")

        # The schedule for 2 identical beams, in rooms 16 units high, 1 unit apart (at s = 1); the parts are
        # worked out before any is drawn, and a room too low for the heading and one row raises ValueError.
        s = 1.0
        parts = d.rysuj_wykaz_stali_zbrojeniowej_w_czesciach(0, 0, "C30/37", 16, s, a=True, b=2)
        # The summary of the beam's steel under the schedule, in rooms of 6 units; the sizes are multiplied
        # by s once more, as every table's are.
        d.dodaj_do_zestawienia_stali_zbrojeniowej(a=True, b=2)
        y = -max(part.height for part in parts) / s - 2 * s
        d.rysuj_zestawienie_stali_zbrojeniowej_w_czesciach(0, y, 6, s)
    print(f"{path} ({len(parts)} parts of the schedule)")


if __name__ == "__main__":
    main()
