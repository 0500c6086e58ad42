#!/usr/bin/python3
"""Compares a file's model space with the block an import made of it, entity by entity, as ezdxf reads
both: same kinds (a dimension as an insert of its block, a 2D polyline and a spline as a light-weight
polyline), layers, colours, line types and values, the numbers within the printed precision.
Usage: same_entities.py SOURCE.dxf IMPORTED.dxf BLOCK"""
import math
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode

TOLERANCE = 1e-6
SKIP = {"handle", "owner", "layer", "color", "linetype", "name", "style", "geometry", "dimstyle",
        "plotstyle_handle", "material_handle", "shadow_mode", "lineweight", "ltscale", "invisible",
        "extrusion", "thickness", "elevation", "true_color", "transparency", "defpoint", "text_midpoint",
        "actual_measurement", "dimtype", "defpoint2", "defpoint3", "defpoint4", "defpoint5", "angle",
        "leader_length", "version", "attachment_point", "line_spacing_style", "line_spacing_factor",
        "text_direction", "user_location_override", "oblique", "text_generation_flag", "width",
        "rotation", "halign", "valign", "align_point", "dxftype", "paperspace", "layout_tab_name"}
faults = []


def same_number(a, b):
    return math.isclose(a, b, rel_tol=TOLERANCE, abs_tol=TOLERANCE)


def same_value(a, b):
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return same_number(float(a), float(b))
    if hasattr(a, "__iter__") and hasattr(b, "__iter__") and not isinstance(a, str):
        a, b = list(a), list(b)
        return len(a) == len(b) and all(same_value(x, y) for x, y in zip(a, b))
    return a == b


def same_name(a, b):
    # Names equal by case, a \U+XXXX as its letter (a file in another code page spells one so).
    return decode_dxf_unicode(a).casefold() == decode_dxf_unicode(b).casefold()


def look(e, key, default):
    return e.dxf.get(key, default) if e.dxf.is_supported(key) else default


def compare(where, a, b, prefix, src, dst, seen):
    ta, tb = a.dxftype(), b.dxftype()
    expected = {"DIMENSION": "INSERT", "POLYLINE": "LWPOLYLINE", "SPLINE": "LWPOLYLINE"}.get(ta, ta)
    if tb != expected:
        faults.append(f"{where}: {ta} became {tb}")
        return
    if ta == "POLYLINE":
        a_points = [(v.dxf.location.x, v.dxf.location.y, v.dxf.start_width, v.dxf.end_width, v.dxf.bulge) for v in a.vertices]
        if a.is_closed != b.closed or not same_value(a_points, list(b.get_points("xyseb"))):
            faults.append(f"{where}: the polyline's vertices or closing differ")
    if ta == "SPLINE":
        # The curve's ends, where a clamped spline's frame begins and ends.
        ends = [a.control_points[0][:2], a.control_points[-1][:2]] if len(a.control_points) else [a.fit_points[0][:2], a.fit_points[-1][:2]]
        points = list(b.get_points("xy"))
        if not same_value(ends, [points[0], points[-1]]):
            faults.append(f"{where}: the spline's ends {ends} became {points[0]}, {points[-1]}")
    if not same_name(look(a, "layer", "0"), look(b, "layer", "0")):
        faults.append(f"{where}: layer {a.dxf.layer} became {b.dxf.layer}")
    if look(a, "color", 256) != look(b, "color", 256):
        faults.append(f"{where}: colour {look(a, 'color', 256)} became {look(b, 'color', 256)}")
    if look(a, "linetype", "BYLAYER").upper() != look(b, "linetype", "BYLAYER").upper():
        faults.append(f"{where}: line type {look(a, 'linetype', 'BYLAYER')} became {look(b, 'linetype', 'BYLAYER')}")
    if ta in ("POLYLINE", "SPLINE"):
        return  # its shape compared above
    if ta in ("INSERT", "DIMENSION"):
        name = a.dxf.name if ta == "INSERT" else a.dxf.geometry
        if not same_name(b.dxf.name, prefix + name.lstrip("*")):
            faults.append(f"{where}: block {name} became {b.dxf.name}")
            return
        if ta == "INSERT":
            for key in ("insert", "xscale", "yscale", "zscale", "rotation"):
                if not same_value(a.dxf.get(key), b.dxf.get(key)):
                    faults.append(f"{where}: {key} {a.dxf.get(key)} became {b.dxf.get(key)}")
        if name.upper() not in seen:
            seen.add(name.upper())
            base_a, base_b = src.blocks.get(name).block.dxf.base_point, dst.blocks.get(b.dxf.name).block.dxf.base_point
            if not same_value(base_a, base_b):
                faults.append(f"{where}: base point {base_a} became {base_b}")
            compare_all(f"block {name}", list(src.blocks.get(name)), list(dst.blocks.get(b.dxf.name)),
                        prefix, src, dst, seen)
        return
    for key, value in a.dxf.all_existing_dxf_attribs().items():
        if key in SKIP or not b.dxf.is_supported(key):
            continue
        other = b.dxf.get(key, b.dxf.get_default(key))
        if not same_value(value, other):
            faults.append(f"{where}: {key} {value!r} became {other!r}")
    if ta == "LWPOLYLINE" and not same_value(list(a.get_points()), list(b.get_points())):
        faults.append(f"{where}: vertices differ")
    if ta in ("TEXT", "MTEXT") and a.dxf.text != b.dxf.text and ta == "TEXT":
        faults.append(f"{where}: text {a.dxf.text!r} became {b.dxf.text!r}")
    if ta == "MTEXT" and a.text != b.text:
        faults.append(f"{where}: text {a.text!r} became {b.text!r}")
    if ta == "HATCH":
        pa = [list(p.vertices) if hasattr(p, "vertices") else None for p in a.paths]
        pb = [list(p.vertices) if hasattr(p, "vertices") else None for p in b.paths]
        if not same_value(pa, pb):
            faults.append(f"{where}: boundary differs")
        if (a.pattern and b.pattern and not same_value([list(l.base_point) + list(l.offset) + [l.angle] for l in a.pattern.lines],
                                                       [list(l.base_point) + list(l.offset) + [l.angle] for l in b.pattern.lines])):
            faults.append(f"{where}: pattern differs")


def compare_all(where, xs, ys, prefix, src, dst, seen):
    if len(xs) != len(ys):
        faults.append(f"{where}: {len(xs)} entities became {len(ys)}")
    for i, (a, b) in enumerate(zip(xs, ys)):
        compare(f"{where} #{i} {a.dxftype()}", a, b, prefix, src, dst, seen)


def main():
    source, imported, block = sys.argv[1:4]
    src, dst = ezdxf.readfile(source), ezdxf.readfile(imported)
    xs = list(src.modelspace())
    base = dst.blocks.get(block).block.dxf.base_point
    if not same_value(src.header.get("$INSBASE", (0, 0, 0)), base):
        faults.append(f"the model space's base point {src.header.get('$INSBASE')} became {base}")
    compare_all("model space", xs, list(dst.blocks.get(block)), block + "_", src, dst, set())
    for f in faults[:40]:
        print(f)
    print(f"{source}: {len(xs)} entities, {len(faults)} differences")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
