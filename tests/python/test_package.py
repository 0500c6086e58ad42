"""The package's own behaviour: errors, warnings, getters, the handler at the interpreter's end and how
the library is found."""
import os
import subprocess
import sys
import textwrap
import warnings

import pytest

import dxfdrawing
from conftest import SOURCE


def test_a_file_that_cannot_be_written_raises_at_the_end_of_the_with_block(tmp_path):
    path = tmp_path / "no such folder" / "plan.dxf"
    with pytest.raises(dxfdrawing.DXFError) as caught:
        with dxfdrawing.Drawing(path) as d:
            d.line(0, 0, 1, 1)  # the drawing is usable; only its file is missing
    assert caught.value.number == 3
    assert caught.value.text  # the message's own text
    assert str(caught.value) == f"message 3: {caught.value.text}"
    assert d.closed


def test_close_raises_once_and_then_does_nothing(tmp_path):
    d = dxfdrawing.Drawing(tmp_path)  # a folder is no file
    with pytest.raises(dxfdrawing.DXFError) as caught:
        d.close()
    assert caught.value.number in (1, 5)
    d.close()


def test_an_exception_in_the_with_block_goes_on_and_the_file_is_written(tmp_path):
    path = tmp_path / "partial.dxf"
    with pytest.raises(KeyError):
        with dxfdrawing.Drawing(path) as d:
            d.line(0, 0, 1, 1)
            raise KeyError("host")
    assert b"LINE" in path.read_bytes()


def test_a_closed_drawing_refuses_calls(tmp_path):
    d = dxfdrawing.Drawing(tmp_path / "a.dxf")
    d.close()
    for call in (lambda: d.line(0, 0, 1, 1), d.get_current_layer, lambda: d.text(0, 0, "x")):
        with pytest.raises(ValueError, match="closed"):
            call()


def test_getters_give_back_what_was_set(tmp_path):
    with dxfdrawing.Drawing(tmp_path / "g.dxf", layer="KONTUR") as d:
        assert d.get_current_layer() == "KONTUR"
        d.set_current_layer("Oś główna")
        assert d.get_current_layer() == "Oś główna"
        d.add_style("OPISY", 21)
        d.set_current_style("OPISY")
        assert d.get_current_style() == "OPISY"
        d.add_line_type(6, 2.0)
        d.set_current_line_type(6)
        d.set_current_color(3)
        d.set_current_hatch(19, 2.0)
        d.set_current_hatch_color(8)
        d.set_text_height(2.5)
        got = (d.get_current_line_type(), d.get_current_color(), d.get_current_hatch(),
               d.get_current_hatch_color(), d.get_text_height())
        assert got == (6, 3, 19, 8, 2.5)


def test_a_character_outside_code_page_1250_is_a_warning_and_a_question_mark(tmp_path):
    path = tmp_path / "w.dxf"
    with dxfdrawing.Drawing(path) as d:
        with pytest.warns(dxfdrawing.DXFWarning) as caught:
            d.text(0, 0, "żółw €½")
    assert caught[0].message.number == 16
    assert caught[0].filename == __file__  # pointed at the caller's line, not the package's
    assert "żółw €?".encode("cp1250") in path.read_bytes()


def test_a_warning_turned_into_an_error_raises_from_the_call(tmp_path):
    with dxfdrawing.Drawing(tmp_path / "e.dxf") as d:
        with warnings.catch_warnings():
            warnings.simplefilter("error", dxfdrawing.DXFWarning)
            with pytest.raises(dxfdrawing.DXFWarning):
                d.add_layer("½", 1)
        d.line(0, 0, 1, 1)  # nothing left waiting for the next call


def test_points_as_pairs_or_flat_numbers_are_the_same(tmp_path):
    files = []
    for points in ([(0, 0), (10, 0), (10, 5)], [0, 0, 10, 0, 10, 5]):
        path = tmp_path / f"p{len(files)}.dxf"
        with dxfdrawing.Drawing(path) as d:
            d.polyline(points, closed=True)
        files.append(path.read_bytes())
    assert files[0] == files[1]
    with dxfdrawing.Drawing(tmp_path / "odd.dxf") as d:
        with pytest.raises(ValueError):
            d.polygon([0, 0, 1])


def test_wrong_kinds_of_argument_raise_type_errors(tmp_path):
    with dxfdrawing.Drawing(tmp_path / "t.dxf") as d:
        with pytest.raises(TypeError):
            d.text(0, 0, 250)
        with pytest.raises(TypeError):
            d.wprowadz_dane_do_tabeli_glownej("only one")


def test_the_schedules_return_their_sizes(tmp_path):
    with dxfdrawing.Drawing(tmp_path / "s.dxf") as d:
        width, height = d.rysuj_wykaz_stali_zbrojeniowej(0, 0, "C30/37", rows=[(12, 300, 4, "B500SP")])
        assert width > 0 and height > 0
        assert d.rysuj_tabele_glowna(0, 0, 2.0)[0] > 0


def test_the_profile_plan_is_a_dict_of_unrounded_numbers_and_escaped_texts(tmp_path):
    with dxfdrawing.Drawing(tmp_path / "p.dxf") as d:
        d.dodaj_wiersz_do_tabeli_stali_profilowej(3, "IPE 160", 1234.5, 15.8, "S235JR")
        d.dodaj_wiersz_do_tabeli_stali_profilowej(1, "L 50x5", 1000, 3.77, "S355")
        d.wprowadz_numer_wykazu_stali_profilowej('7 "Ł"\\\t')
        plan = d.plan_wykazu_stali_profilowej()
    assert plan["rows"] == [{"metres": 3 * 1234.5 / 1000, "weight": 3 * 15.8 * 1234.5 / 1000},
                            {"metres": 1.0, "weight": 3.77}]
    total = 3 * 15.8 * 1234.5 / 1000 + 3.77
    assert plan["total"] == pytest.approx(total, rel=1e-15)
    assert plan["allowance"] == plan["total"] * 0.018
    assert plan["with_allowance"] == plan["total"] * 1.018
    assert plan["materials"] == "S235JR, S355"
    assert plan["title"] == 'WYKAZ STALI PROFILOWEJ NR 7 "Ł"\\\t'


def test_the_reinforcement_plan_is_a_dict_of_grades_rows_and_notes(tmp_path):
    with dxfdrawing.Drawing(tmp_path / "r.dxf") as d:
        assert d.plan_wykazu_stali_zbrojeniowej()["rows"] == []
        for row in [(12, 350, 8, "B500SP"), (8, 120.5, 20, "St0S"), (9, 100, 2, "B500SP")]:
            d.dodaj_wiersz_do_tabeli_stali_zbrojeniowej(*row)
        assert d.wiersze_stali_zbrojeniowej() == 3
        plan = d.plan_wykazu_stali_zbrojeniowej(a=True, b=3)
    assert [(g["name"], g["smooth"], g["position"]) for g in plan["grades"]] == [
        ("St0S", True, "left"), ("B500SP", False, "right")]
    ribbed = plan["grades"][1]
    assert [c["diameter"] for c in ribbed["columns"]] == [9, 12]
    twelve = ribbed["columns"][1]
    assert twelve["metres"] == 28 and twelve["mass"] == twelve["metres"] * twelve["unit_mass"]
    assert ribbed["columns"][0]["unit_mass"] == 0  # 9 mm is not in the table of unit masses
    assert ribbed["elements_mass"] == ribbed["mass"] * 3
    assert plan["per_element"] is True and plan["elements"] == 3
    assert plan["split"] is True and plan["overflow"] is False
    assert plan["ribbed_mass"] == ribbed["mass"]
    assert [(r["group"], r["metres"]) for r in plan["rows"]] == [(2, 28), (1, 24.1), (2, 2)]
    assert plan["notes"] == [{"fault": "no_unit_mass", "row": 3, "other": 0}]


def test_the_plans_numbers_ignore_a_decimal_comma_locale(tmp_path):
    import locale
    with dxfdrawing.Drawing(tmp_path / "l.dxf") as d:
        d.dodaj_wiersz_do_tabeli_stali_zbrojeniowej(8, 120.5, 3, "St0S")
        plain = d.plan_wykazu_stali_zbrojeniowej()
        previous = locale.setlocale(locale.LC_NUMERIC)
        try:
            locale.setlocale(locale.LC_NUMERIC, "pl_PL.UTF-8")
        except locale.Error:
            pytest.skip("no pl_PL.UTF-8 locale (scripts/install-deps.sh generates it)")
        try:
            assert locale.localeconv()["decimal_point"] == ","
            polish = d.plan_wykazu_stali_zbrojeniowej()
        finally:
            locale.setlocale(locale.LC_NUMERIC, previous)
    assert polish == plain and plain["rows"][0]["metres"] == 3.615


def run_script(code, tmp_path, **env):
    env = dict(os.environ, **env)
    return subprocess.run([sys.executable, "-c", textwrap.dedent(code)], cwd=tmp_path, env=env,
                          capture_output=True, text=True, timeout=60)


def test_a_script_that_never_closes_its_drawing_exits_and_writes_the_file(tmp_path):
    # Left to the interpreter's end: the package writes the drawing, warns through Python, and gives
    # the library its own handler back before the interpreter goes, so the process ends.
    run = run_script("""
        import dxfdrawing
        kept = dxfdrawing.Drawing("kept.dxf")
        kept.text(0, 0, "€½")
        dxfdrawing.Drawing("missing/x.dxf")
    """, tmp_path)
    assert run.returncode == 0, run.stderr
    assert b"ENTITIES" in (tmp_path / "kept.dxf").read_bytes()
    assert "DXFWarning" in run.stderr


def test_the_library_is_found_through_the_environment_variable_or_not_at_all(tmp_path):
    run = run_script("import dxfdrawing", tmp_path, DXFDRAWING_LIBRARY=str(tmp_path / "nothing.so"))
    assert run.returncode != 0
    assert "DXFDRAWING_LIBRARY" in run.stderr and "nothing.so" in run.stderr
    run = run_script("import dxfdrawing; print(dxfdrawing.library_path, dxfdrawing.abi_version())", tmp_path)
    assert run.stdout.split() == [os.environ["DXFDRAWING_LIBRARY"], "1"]


def test_insert_file_fills_the_template_and_warns_of_what_it_cannot_read(tmp_path):
    template = tmp_path / "szablon.dxf"
    template.write_bytes(b"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nRAMKA\n 10\n0\n 20\n0\n 11\n100\n 21\n0\n"
                         b"  0\nATTDEF\n  8\n0\n 10\n5\n 20\n5\n 40\n2.5\n  1\n\n  2\nSKALA\n 70\n0\n"
                         b"  0\nIMAGE\n  8\n0\n  0\nENDSEC\n  0\nEOF\n")
    path = tmp_path / "s.dxf"
    with dxfdrawing.Drawing(path) as d:
        with pytest.warns(dxfdrawing.DXFWarning) as caught:
            assert d.insert_file(template, "ARKUSZ", 10, 20, 2.0, 0, {"scale": "1:50"})
        assert [w.message.number for w in caught] == [19]
        assert "1 IMAGE" in caught[0].message.text
        with pytest.warns(dxfdrawing.DXFWarning) as caught:
            assert not d.insert_file(tmp_path / "none.dxf", "INNY")
        assert caught[0].message.number == 18
    written = path.read_bytes()
    assert b"\nARKUSZ\r\n" in written and b"\n1:50\r\n" in written and b"\nRAMKA\r\n" in written
