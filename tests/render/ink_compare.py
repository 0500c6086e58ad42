#!/usr/bin/python3
"""Compares the renderer's PNG of a DXF file with ezdxf's drawing add-on on the same paper, by their ink,
and checks that nothing of the drawing is cut off.

Usage: ink_compare.py DRAWING.dxf PICTURE.png [--dpi DPI] [--renderer EXE [--option ARG]...]
                      [--placement-file FILE] [--negative] [--also PICTURE.pdf] [--also PICTURE.svg]

With --renderer the picture is made first by that program (dxfrender --placement, with the default
options but the resolution and each --option given); otherwise FILE holds the placement line a
renderer printed for the picture. The placement gives the paper, the scale, the paper's lower left
corner in drawing units and the box the renderer computed for what it draws.

ezdxf draws the file on the same paper (the same view box, the same pixel grid), black on white with
the same pens. A pixel is ink when it is darker than INK_LEVEL. The pictures match when, both ways, at
least MATCH of the ink pixels of one have ink of the other within RADIUS pixels. Nothing is cut off
when neither picture has ink within BAND_MM of the paper's edge (a drawing that draws its own sheet
instead has its frame on all four edges), and the box of the renderer's ink is the box it computed
from the entities' geometry and the box of ezdxf's ink. --negative also
draws the reference without each entity kind and with the texts moved, and requires every one of those
to fail the comparison, which shows the check can see such faults.
"""
import argparse
import logging
import math
import os
import re
import shutil
import subprocess
import sys

import ezdxf
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib import font_manager  # noqa: E402
import numpy as np  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.config import Configuration  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402
from ezdxf.addons.drawing.properties import LayoutProperties  # noqa: E402
from ezdxf.entities.boundary_paths import EdgeType  # noqa: E402
from PIL import Image  # noqa: E402
from scipy import ndimage  # noqa: E402

INK_LEVEL = 160   # of 255: antialiased edges of thin lines count, the light fill of dense hatches does not
VECTOR_INK_LEVEL = 240  # for a PDF or SVG turned into pixels
RADIUS = 3        # pixels: the two renderers differ by fonts, pen ends and antialiasing
MATCH = 0.95      # share of ink pixels that must find ink of the other picture nearby, both ways
PATCH = 40        # pixels: the largest connected patch of ink allowed without ink of the other nearby
BAND_MM = 3.0     # no ink this near the paper's edge
BOX_PX = 2        # the ink's box against the computed one: antialiasing and rounding
GEOMETRY_PX = 4   # the ink's box against ezdxf's: pen ends and the shapes of letters differ a little
# The pen widths in mm by colour index, as the renderer's pen table gives them.
PEN_MM = {1: 0.18, 2: 0.25, 3: 0.50, 4: 0.35, 5: 0.25, 6: 0.25, 7: 0.25, 8: 0.13, 9: 0.13}
DEFAULT_PEN_MM = 0.18


class PlotFrontend(Frontend):
    """Every entity black, with the pen width of its colour index."""

    def __init__(self, ctx, out, config, doc):
        super().__init__(ctx, out, config)
        self._doc = doc

    def override_properties(self, entity, properties):
        aci = entity.dxf.get("color", 256)
        if aci == 256:
            layer = self._doc.layers.get(entity.dxf.get("layer", "0"))
            aci = abs(layer.dxf.color) if layer is not None else 7
        properties.lineweight = PEN_MM.get(aci, DEFAULT_PEN_MM)
        properties.color = "#000000"


class Placement:
    """The line dxfrender --placement prints: paper mm, units per mm, lower left corner, box, pen, own sheet."""

    def __init__(self, line):
        f = line.split()
        if not f or f[0] != "placement":
            sys.exit(f"not a placement line: {line!r}")
        self.width_mm, self.height_mm, self.units_per_mm, self.left, self.bottom = map(float, f[1:6])
        self.box = tuple(map(float, f[7:11]))
        self.pen_mm = float(f[12])
        self.own_sheet = f[14] == "1"

    def view(self, dpi):
        """The view box in drawing units and the pixel size of the picture."""
        px = math.ceil(self.width_mm * dpi / 25.4)
        py = math.ceil(self.height_mm * dpi / 25.4)
        k = dpi / 25.4 / self.units_per_mm  # pixels per drawing unit
        return (self.left, self.left + px / k, self.bottom, self.bottom + py / k), (px, py)

    def pixels(self, x, y, dpi, size):
        """The pixel (column, row from the top) of a drawing point."""
        k = dpi / 25.4 / self.units_per_mm
        return (x - self.left) * k, size[1] - (y - self.bottom) * k


def prepare(doc):
    """Gives ezdxf what the renderer takes from the drawing in its own way.

    The "{" of the smooth-bar style stands for the slashed o, which ezdxf would draw as a brace. The
    styles name shape fonts that no machine here has: both draw with the lettering font, so that the
    check measures where the letters are rather than how two fonts shape them. An elliptic boundary edge
    from 360 to 360 degrees is a whole ellipse, which ezdxf would take for an empty arc.
    The dots of hatch patterns are plotted with the pen's width, too fine for ink at this resolution,
    where ezdxf draws a cross: they are the main remaining difference.
    """
    symbol = {s.dxf.name.upper() for s in doc.styles if s.dxf.font.upper().startswith("N5-GREEK")}
    for style in doc.styles:
        style.dxf.font = "osifont.ttf"
    for layout in doc.blocks:
        for text in layout.query("TEXT"):
            if text.dxf.get("style", "STANDARD").upper() in symbol:
                text.dxf.text = text.dxf.text.replace("{", "\u00d8")
        for hatch in layout.query("HATCH"):
            for path in hatch.paths:
                for edge in getattr(path, "edges", []):
                    if edge.type == EdgeType.ELLIPSE and math.isclose(edge.start_angle % 360, edge.end_angle % 360):
                        edge.start_angle, edge.end_angle = 0.0, 360.0
                    if edge.type == EdgeType.ELLIPSE:
                        edge.ratio = abs(edge.ratio)  # ezdxf skips a boundary whose axis ratio is negative


def render(doc, box, size, dpi, path):
    fig = plt.figure(figsize=(size[0] / dpi, size[1] / dpi), dpi=dpi)
    ax = fig.add_axes((0, 0, 1, 1))
    ctx = RenderContext(doc)
    layout = LayoutProperties.from_layout(doc.modelspace())
    layout.set_colors(bg="#ffffff")
    out = MatplotlibBackend(ax, adjust_figure=False)
    config = Configuration.defaults().with_changes(lineweight_scaling=72 / 25.4, min_lineweight=0.05,
                                                   hatching_timeout=60)
    PlotFrontend(ctx, out, config, doc).draw_layout(doc.modelspace(), finalize=True, layout_properties=layout)
    ax.set_xlim(box[0], box[1])
    ax.set_ylim(box[2], box[3])
    ax.set_axis_off()
    fig.savefig(path, dpi=dpi, facecolor="#ffffff")
    plt.close(fig)


def ink(path, size, level=INK_LEVEL):
    grey = np.asarray(Image.open(path).convert("L"), dtype=np.uint8)
    h, w = min(grey.shape[0], size[1]), min(grey.shape[1], size[0])
    return grey[:h, :w] < level


def dilate(mask, r):
    out = mask.copy()
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy > r * r:
                continue
            shifted = np.zeros_like(mask)
            ys = slice(max(dy, 0), mask.shape[0] + min(dy, 0))
            yd = slice(max(-dy, 0), mask.shape[0] + min(-dy, 0))
            xs = slice(max(dx, 0), mask.shape[1] + min(dx, 0))
            xd = slice(max(-dx, 0), mask.shape[1] + min(-dx, 0))
            shifted[yd, xd] = mask[ys, xs]
            out |= shifted
    return out


def coverage(a, b):
    """Share of a's ink that has b's ink within RADIUS pixels, and the largest patch of a's ink without."""
    h, w = min(a.shape[0], b.shape[0]), min(a.shape[1], b.shape[1])
    a, b = a[:h, :w], b[:h, :w]
    n = int(a.sum())
    alone = a & ~dilate(b, RADIUS)
    labels, count = ndimage.label(dilate(alone, 1))
    patch = int(np.bincount(labels[alone].ravel()).max()) if count else 0
    return (1.0 if n == 0 else 1.0 - float(alone.sum()) / n), patch


def compare(ours, reference):
    (there, p1), (back, p2) = coverage(ours, reference), coverage(reference, ours)
    return min(there, back) >= MATCH and max(p1, p2) <= PATCH, there, back, max(p1, p2)


def ink_box(mask):
    """Columns and rows of the first and last ink, or None."""
    rows, cols = np.any(mask, axis=1), np.any(mask, axis=0)
    if not rows.any():
        return None
    r, c = np.nonzero(rows)[0], np.nonzero(cols)[0]
    return c[0], r[0], c[-1], r[-1]


def check_edges(label, mask, placement, dpi):
    """Nothing within the band of the edge, or, for a drawing's own sheet, its frame on every edge."""
    h, w = mask.shape
    if placement.own_sheet:
        edges = {"top": mask[:2, :].any(axis=0), "bottom": mask[-2:, :].any(axis=0),
                 "left": mask[:, :2].any(axis=1), "right": mask[:, -2:].any(axis=1)}
        bad = [name for name, line in edges.items() if line.mean() < 0.95]
        print(f"  {label}: the sheet's frame on its edges: {'yes' if not bad else 'not on ' + ', '.join(bad)}")
        return not bad
    band = max(1, int(BAND_MM * dpi / 25.4))
    inner = np.zeros_like(mask)
    inner[band:h - band, band:w - band] = True
    stray = int((mask & ~inner).sum())
    print(f"  {label}: {stray} ink pixels within {BAND_MM} mm of the edge")
    return stray == 0


def check_box(mask, reference, placement, dpi, size):
    """The ink's box against the box the renderer computed, and against the box of ezdxf's ink."""
    got = ink_box(mask)
    x0, y0, x1, y1 = placement.box
    if got is None or x0 > x1:
        print("  no ink or no box")
        return got is None and x0 > x1
    reach = max(placement.pen_mm / 2, 25.4 / dpi / 2) * dpi / 25.4  # half the pen, in pixels
    left, top = placement.pixels(x0, y1, dpi, size)
    right, bottom = placement.pixels(x1, y0, dpi, size)
    want = (left - reach, top - reach, right + reach, bottom + reach)
    off = max(abs(got[0] - want[0]), abs(got[1] - want[1]), abs(got[2] + 1 - want[2]), abs(got[3] + 1 - want[3]))
    ok = off <= BOX_PX + 1
    print(f"  ink box {tuple(int(v) for v in got)} against the computed {tuple(round(v, 1) for v in want)}: "
          f"{off:.1f} px apart (at most {BOX_PX + 1})")
    theirs = ink_box(reference)
    apart = max(abs(a - b) for a, b in zip(theirs, got)) if theirs is not None else math.inf
    geometry_ok = apart <= GEOMETRY_PX
    print(f"  ink box against ezdxf's {tuple(int(v) for v in theirs) if theirs is not None else None}: "
          f"{apart} px apart (at most {GEOMETRY_PX})")
    return ok and geometry_ok


def svg_size_css(path):
    """The width and height of an SVG's root, in CSS pixels (96 a inch)."""
    with open(path, encoding="utf-8") as f:
        head = f.read(4096)
    root = re.search(r"<svg[^>]*>", head).group(0)
    per_unit = {"mm": 96 / 25.4, "pt": 96 / 72, "px": 1.0, "": 1.0}
    sizes = []
    for name in ("width", "height"):
        value, unit = re.search(name + r'="([0-9.]+)([a-z]*)"', root).groups()
        sizes.append(float(value) * per_unit[unit])
    return sizes


def to_pixels(picture, dpi):
    """A PDF turned into pixels by poppler; an SVG by librsvg and, where it is installed, headless Chromium."""
    if picture.endswith(".pdf"):
        subprocess.run(["pdftoppm", "-r", repr(dpi), "-singlefile", "-png", picture, picture], check=True)
        return [("poppler", picture + ".png")]
    out = [("librsvg", picture + ".png")]
    subprocess.run(["rsvg-convert", "-d", repr(dpi), "-p", repr(dpi), "-b", "white", "-o", out[0][1], picture],
                   check=True)
    chromium = shutil.which("chromium")
    if chromium:
        width, height = svg_size_css(picture)
        shot = picture + ".chromium.png"
        command = [chromium, "--headless", "--disable-gpu", "--hide-scrollbars", "--user-data-dir=" + picture + ".profile",
                   f"--window-size={math.ceil(width)},{math.ceil(height)}", f"--force-device-scale-factor={dpi / 96}",
                   "--screenshot=" + shot, "file://" + os.path.abspath(picture)]
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")  # its sandbox refuses to run as root
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        out.append(("Chromium", shot))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drawing")
    parser.add_argument("picture")
    parser.add_argument("--dpi", type=float, default=100.0)
    parser.add_argument("--renderer")
    parser.add_argument("--option", action="append", default=[], help="an argument for the renderer")
    parser.add_argument("--placement-file")
    parser.add_argument("--negative", action="store_true")
    parser.add_argument("--also", action="append", default=[],
                        help="a PDF or SVG of the same drawing, turned into pixels (poppler, librsvg) and "
                             "compared with the PNG the same way")
    args = parser.parse_args()
    logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)
    logging.getLogger("matplotlib").setLevel(logging.ERROR)
    logging.getLogger("ezdxf").setLevel(logging.ERROR)
    # matplotlib knows only the fonts of its cache, which may be older than the lettering font.
    for path in font_manager.findSystemFonts():
        if "osifont" in path.lower():
            font_manager.fontManager.addfont(path)

    doc = ezdxf.readfile(args.drawing)
    prepare(doc)
    if args.renderer:
        out = subprocess.run([args.renderer, "--placement", "--dpi", repr(args.dpi)] + args.option +
                             [args.drawing, args.picture], check=True, stdout=subprocess.PIPE, text=True).stdout
    else:
        with open(args.placement_file) as f:
            out = f.read()
    placement = Placement(next(line for line in out.splitlines() if line.startswith("placement ")))
    box, size = placement.view(args.dpi)
    ours = ink(args.picture, size)
    if ours.shape != (size[1], size[0]):
        sys.exit(f"{args.picture}: {ours.shape[1]} x {ours.shape[0]} pixels, expected {size[0]} x {size[1]}")
    reference_path = args.picture[:-4] + ".ezdxf.png"
    render(doc, box, size, args.dpi, reference_path)
    reference = ink(reference_path, size)
    failed = not check_edges("the renderer", ours, placement, args.dpi)
    failed |= not check_box(ours, reference, placement, args.dpi, size)
    if placement.own_sheet:
        # A frame on the paper's edge is half off it: ezdxf antialiases the half that is left lighter.
        for mask in (ours, reference):
            mask[:RADIUS, :] = mask[-RADIUS:, :] = mask[:, :RADIUS] = mask[:, -RADIUS:] = False
    else:
        failed |= not check_edges("ezdxf", reference, placement, args.dpi)
    ok, there, back, patch = compare(ours, reference)
    print(f"{args.drawing}: {there:.3f} of the renderer's ink near ezdxf's, {back:.3f} of ezdxf's near the "
          f"renderer's (at least {MATCH} both ways, within {RADIUS} px); largest patch alone {patch} px "
          f"(at most {PATCH})")
    failed |= not ok
    for other in args.also:
        for viewer, pixels in to_pixels(other, args.dpi):
            # Paper takes pens thinner than a pixel, which the PNG widens to one: any grey is ink here.
            same, there, back, patch = compare(ours, ink(pixels, size, VECTOR_INK_LEVEL))
            print(f"  {other} in {viewer}: {there:.3f} / {back:.3f}, patch {patch} px: "
                  f"{'same' if same else 'DIFFERENT'}")
            failed |= not same
    if args.negative:
        # ezdxf draws a POINT as a dot of 0.1 square points, which no ink check can see missing; the
        # renderer's own test checks its dots.
        kinds = sorted({e.dxftype() for e in doc.modelspace()} - {"POINT"})
        cases = [(f"without {kind}", kind, 0.0) for kind in kinds]
        cases.append(("texts moved by 2 mm", None, 2.0))
        for label, kind, shift_mm in cases:
            changed = ezdxf.readfile(args.drawing)
            prepare(changed)
            msp = changed.modelspace()
            if kind:
                for e in list(msp.query(kind)):
                    msp.delete_entity(e)
            else:
                for e in msp.query("TEXT MTEXT"):
                    e.translate(shift_mm * placement.units_per_mm, shift_mm * placement.units_per_mm, 0)
            path = args.picture[:-4] + ".negative.png"
            render(changed, box, size, args.dpi, path)
            bad_ok, there, back, patch = compare(ours, ink(path, size))
            print(f"  negative, {label}: {there:.3f} / {back:.3f}, patch {patch} px: "
                  f"{'not caught' if bad_ok else 'caught'}")
            failed |= bad_ok
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
