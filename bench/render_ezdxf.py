#!/usr/bin/python3
"""ezdxf's drawing add-on on the renderer's benchmark: the same file onto the same paper, black on white.

Usage: render_ezdxf.py sheet DRAWING.dxf PICTURE   (drawing's own size at 0.1 unit/mm, 5 mm margin, 150 dpi)
       render_ezdxf.py a3 DRAWING.dxf PICTURE      (A3 across, fitted inside 5 mm, 150 dpi)
Prints the seconds of loading the file and of drawing and saving the picture.
"""
import logging
import sys
import time

import ezdxf
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.config import Configuration  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402
from ezdxf.addons.drawing.properties import LayoutProperties  # noqa: E402

DPI = 150
MARGIN = 5.0


class Black(Frontend):
    def override_properties(self, entity, properties):
        properties.color = "#000000"


def main():
    mode, drawing, picture = sys.argv[1:4]
    logging.getLogger("ezdxf").setLevel(logging.ERROR)
    logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)
    t0 = time.perf_counter()
    doc = ezdxf.readfile(drawing)
    t1 = time.perf_counter()
    (x0, y0, _), (x1, y1, _) = doc.header["$EXTMIN"], doc.header["$EXTMAX"]
    if mode == "sheet":
        s = 0.1
        w_mm, h_mm = (x1 - x0) / s + 2 * MARGIN, (y1 - y0) / s + 2 * MARGIN
        left, bottom = x0 - MARGIN * s, y0 - MARGIN * s
    else:
        w_mm, h_mm = 420.0, 297.0
        s = max((x1 - x0) / (w_mm - 2 * MARGIN), (y1 - y0) / (h_mm - 2 * MARGIN))
        left, bottom = (x0 + x1) / 2 - w_mm / 2 * s, (y0 + y1) / 2 - h_mm / 2 * s
    fig = plt.figure(figsize=(w_mm / 25.4, h_mm / 25.4), dpi=DPI)
    ax = fig.add_axes((0, 0, 1, 1))
    layout = LayoutProperties.from_layout(doc.modelspace())
    layout.set_colors(bg="#ffffff")
    config = Configuration.defaults().with_changes(lineweight_scaling=72 / 25.4, hatching_timeout=600)
    Black(RenderContext(doc), MatplotlibBackend(ax, adjust_figure=False), config).draw_layout(
        doc.modelspace(), finalize=True, layout_properties=layout)
    ax.set_xlim(left, left + w_mm * s)
    ax.set_ylim(bottom, bottom + h_mm * s)
    fig.savefig(picture, dpi=DPI, facecolor="#ffffff")
    t2 = time.perf_counter()
    print(f"load_s {t1 - t0:.2f} render_s {t2 - t1:.2f}")


if __name__ == "__main__":
    main()
