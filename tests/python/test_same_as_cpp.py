"""A drawing made from Python is byte for byte the drawing the C++ API makes with the same calls: the
examples of examples/ redone through the package, Polish texts included."""
import os
import subprocess
import sys

import pytest

import dxfdrawing
from conftest import SOURCE


def minimal(d):
    d.rectangle(0, 0, 120, 80)
    d.line(0, 0, 120, 80)
    d.circle(60, 40, 25)
    d.arc(80, 75, 110, 45, 0, 90)
    d.text(60, 85, "Pierwszy rysunek łuku", 1, 4, 0, height=5.0)


def layers_linetypes_styles(d):
    for name, colour in (("OSIE", 1), ("UKRYTE", 5), ("OPISY", 3)):
        d.add_layer(name, colour)
    d.add_line_type(6, 2.0)
    d.add_line_type(21, 2.0)
    d.set_current_color(256)
    d.rectangle(0, 0, 100, 60)
    d.set_current_layer("OSIE")
    d.set_current_line_type(6)
    d.line(-10, 30, 110, 30)
    d.line(50, -10, 50, 70)
    d.set_current_layer("UKRYTE")
    d.set_current_line_type(21)
    d.set_current_color(2)
    d.rectangle(20, 10, 80, 50)
    d.set_current_line_type(0)
    d.set_current_color(256)
    d.add_style("OPISY", 21)
    d.set_current_layer("OPISY")
    d.set_current_style("OPISY")
    d.set_text_height(3.5)
    d.text(0, 65, "Warstwy, rodzaje linii i style")
    d.text(100, -6, "oś pozioma", horizontal=2, vertical=3)
    d.text(55, 2, "oś pionowa", rotation=90, height=2.5)


def blocks_inserts(d):
    d.add_layer("OSIE", 1)
    d.add_line_type(6, 3.0)
    d.begin_block("SLUP_40x40")
    d.rectangle(0, 0, 40, 40)
    d.line(0, 0, 40, 40)
    d.line(0, 40, 40, 0)
    d.end_block()
    d.set_current_layer("OSIE")
    d.set_current_line_type(6)
    for i in range(4):
        d.line(i * 600.0, -200, i * 600.0, 800)
    for j in range(2):
        d.line(-200, j * 600.0, 2000, j * 600.0)
    d.set_current_line_type(0)
    d.set_current_layer("SLUPY")
    for i in range(4):
        for j in range(2):
            d.insert_block("SLUP_40x40", i * 600.0 - 20, j * 600.0 - 20)
    d.set_current_color(1)
    d.insert_block("SLUP_40x40", 880, 280)
    d.text(-200, 850, "Układ słupów: jeden blok, dziewięć wstawień", height=60.0)


def hatching(d):
    d.add_layer("KRESKOWANIE", 8)
    d.set_current_hatch_color(8)
    d.set_current_hatch(19, 4.0)
    d.rectangle(0, 0, 30, 50)
    d.set_current_hatch(56, 1.0)
    d.rectangle(40, 0, 65, 50)
    d.set_current_hatch(1, 3.0)
    d.polygon([(75, 0), (85, 0), (85, 1), (76, 1), (76, 10), (75, 10)])
    d.set_current_hatch(98, 1.0)
    d.set_current_hatch_color(7)
    for x in (5.0, 15.0, 25.0):
        d.circle(x, 5, 1.0)
    d.set_current_hatch(32, 8.0)
    d.set_current_hatch_color(8)
    d.set_current_layer("KRESKOWANIE")
    d.hatch_polyline([-10, -10, 90, -10, 90, -2, -10, -2])  # flat, as the C++ array
    d.set_current_layer("0")
    d.line(-10, -2, 90, -2)
    d.set_current_hatch(0, 1.0)
    d.ellipse(75, 50, 95, 35)


def dimensions(d):
    d.add_layer("WYMIARY", 5)
    d.polygon([(0, 0), (200, 0), (200, 110), (190, 120), (0, 120)])
    d.set_current_layer("WYMIARY")
    d.set_current_color(256)

    def dim(text, x1, y1, x2, y2, side, offset, placement=0):
        d.dimension_line(text, x1, y1, x2, y2, side, offset, 2.5, 1.5, 2.5, 256, placement)

    dim("200", 0, 0, 200, 0, 0, 15)
    dim("190", 0, 120, 190, 120, 1, 12)
    dim("10", 190, 120, 200, 120, 1, 12, 6)
    dim("110", 200, 0, 200, 110, 0, 15)
    dim("120", 0, 0, 0, 120, 1, 15)
    dim("14,1", 190, 120, 200, 110, 1, 10)
    d.set_current_layer("KONTUR")
    d.circle(60, 60, 15)
    d.set_current_layer("WYMIARY")
    dim("30", 45, 60, 75, 60, 1, 0, 1)


# Example name, its first layer, and the same calls in Python.
CASES = [
    ("minimal", "0", minimal),
    ("layers_linetypes_styles", "KONTUR", layers_linetypes_styles),
    ("blocks_inserts", "SLUPY", blocks_inserts),
    ("hatching", "0", hatching),
    ("dimensions", "KONTUR", dimensions),
]


@pytest.mark.parametrize("name, layer, draw", CASES, ids=[c[0] for c in CASES])
def test_python_writes_the_cpp_file(name, layer, draw, tmp_path, cpp_file):
    path = tmp_path / f"{name}.py.dxf"
    with dxfdrawing.Drawing(path, layer=layer, colour=7, version=1) as d:
        draw(d)
    assert path.read_bytes() == cpp_file(name)


def test_sheet_example_writes_the_schedules_of_the_cpp_example(tmp_path, cpp_file):
    path = tmp_path / "sheet.dxf"
    env = dict(os.environ, PYTHONWARNINGS="error")
    run = subprocess.run([sys.executable, str(SOURCE / "examples/python/sheet.py"), str(path)],
                         env=env, capture_output=True, text=True, timeout=60)
    assert run.returncode == 0, run.stderr
    assert run.stdout.startswith(f"{path} (title block ")
    assert path.read_bytes() == cpp_file("sheet_tables")
    data = path.read_bytes()
    # The Polish texts arrive as code page 1250 bytes.
    assert "Słup S-1: zbrojenie i głowica stalowa".encode("cp1250") in data
    assert "żebro".encode("cp1250") in data



def test_continued_schedule_example_draws_the_parts_of_the_cpp_plan(tmp_path, cpp_file):
    path = tmp_path / "continued_schedule.dxf"
    env = dict(os.environ, PYTHONWARNINGS="error")
    run = subprocess.run([sys.executable, str(SOURCE / "examples/python/continued_schedule.py"), str(path)],
                         env=env, capture_output=True, text=True, timeout=60)
    assert run.returncode == 0, run.stderr
    assert run.stdout == f"{path} (3 parts of the schedule)\n"
    data = path.read_bytes()
    assert data == cpp_file("continued_schedule")
    assert data.count("WYKAZ STALI ZBROJENIOWEJ – B-1 (cd.)".encode("cp1250")) == 2
    assert data.count(b"ZESTAWIENIE STALI ZBROJENIOWEJ (cd.)") == 2
