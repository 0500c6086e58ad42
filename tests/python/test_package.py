"""The package's own behaviour: errors, warnings, getters, the handler at the interpreter's end and how
the library is found."""
import errno
import os
import pathlib
import re
import subprocess
import sys
import textwrap
import warnings

import pytest

import dxfdrawing
from conftest import SOURCE


@pytest.mark.parametrize("where, number, code", [
    ("no such folder/plan.dxf", 3, errno.ENOENT),
    ("", 5, errno.EACCES),  # a folder is no file
])
def test_a_path_that_cannot_be_opened_raises_an_os_error_at_the_drawing(tmp_path, where, number, code):
    path = tmp_path / where if where else tmp_path
    with pytest.raises(dxfdrawing.DXFFileError) as caught:
        dxfdrawing.Drawing(path)
    e = caught.value
    assert isinstance(e, OSError) and isinstance(e, dxfdrawing.DXFError)
    assert (e.number, e.errno, e.filename) == (number, code, path)
    assert e.text and e.strerror == e.text  # the message's own text
    assert str(e) == f"message {number}: {e.text}"


def test_a_failed_write_raises_at_close_once_and_then_nothing(tmp_path):
    d = dxfdrawing.Drawing("/dev/full")
    d.line(0, 0, 1, 1)
    with pytest.raises(dxfdrawing.DXFFileError) as caught:
        d.close()
    assert (caught.value.number, caught.value.errno, caught.value.filename) == (7, errno.ENOSPC, "/dev/full")
    assert d.closed
    d.close()


@pytest.mark.parametrize("raised", [KeyError("host"), KeyboardInterrupt()], ids=["KeyError", "KeyboardInterrupt"])
def test_a_with_block_ended_by_an_exception_writes_nothing_and_the_exception_goes_on(tmp_path, raised):
    path = tmp_path / "partial.dxf"
    with pytest.raises(type(raised)):
        with dxfdrawing.Drawing(path) as d:
            d.line(0, 0, 1, 1)
            raise raised
    assert d.closed
    assert path.read_bytes() == b""  # as will_be_drawn(False) leaves it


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
        d.set_units(6)
        got = (d.get_current_line_type(), d.get_current_color(), d.get_current_hatch(),
               d.get_current_hatch_color(), d.get_text_height(), d.get_units())
        assert got == (6, 3, 19, 8, 2.5, 6)


def test_the_unit_is_written_as_insunits_in_release_2000_alone(tmp_path):
    for version, units, want in ((1, 0, b"     0"), (1, 5, b"     5"), (0, 5, None)):
        path = tmp_path / f"u{version}{units}.dxf"
        with dxfdrawing.Drawing(path, version=version, units=units) as d:
            assert d.get_units() == units
        data = path.read_bytes()
        if want is None:
            assert b"$INSUNITS" not in data
        else:
            assert b"$INSUNITS\r\n 70\r\n" + want + b"\r\n" in data


def test_a_character_outside_code_page_1250_is_its_escape_and_a_lone_surrogate_a_warning(tmp_path):
    path = tmp_path / "w.dxf"
    with dxfdrawing.Drawing(path) as d:
        with warnings.catch_warnings():
            warnings.simplefilter("error", dxfdrawing.DXFWarning)
            d.text(0, 0, "żółw €½")
        with pytest.warns(dxfdrawing.DXFWarning) as caught:
            d.text(0, 0, "not a character: \ud800")
    assert caught[0].message.number == 16
    assert caught[0].filename == __file__  # pointed at the caller's line, not the package's
    data = path.read_bytes()
    assert "żółw €\\U+00BD".encode("cp1250") in data
    assert b"not a character: ???\r\n" in data  # each byte of it


def test_a_text_outside_code_page_1250_reads_back_in_ezdxf_as_given(tmp_path):
    ezdxf = pytest.importorskip("ezdxf")
    from ezdxf import recover
    given = "Przekrój Ø12 – ±2 mm, φ, ≤"
    path = tmp_path / "u.dxf"
    with dxfdrawing.Drawing(path) as d:
        d.add_layer("Ø12", 1)
        d.set_current_layer("Ø12")
        d.text(0, 0, given)
    doc, auditor = recover.readfile(path)
    assert not auditor.has_errors
    text = doc.modelspace().query("TEXT")[0]
    assert (text.dxf.text, text.dxf.layer) == (given, "Ø12")
    assert ezdxf.decode_dxf_unicode(ezdxf.readfile(path).modelspace().query("TEXT")[0].dxf.text) == given


def test_a_warning_turned_into_an_error_raises_from_the_call(tmp_path):
    with dxfdrawing.Drawing(tmp_path / "e.dxf") as d:
        with warnings.catch_warnings():
            warnings.simplefilter("error", dxfdrawing.DXFWarning)
            with pytest.raises(dxfdrawing.DXFWarning):
                d.add_layer("\ud800", 1)
        d.line(0, 0, 1, 1)  # nothing left waiting for the next call


def test_messages_carry_their_number_identifier_text_and_drawing(tmp_path):
    with pytest.raises(dxfdrawing.DXFFileError) as error:
        dxfdrawing.Drawing(tmp_path / "missing" / "x.dxf")
    e = error.value
    assert (e.number, e.identifier) == (dxfdrawing.messages.BAD_PATH, "BAD_PATH")
    assert e.text == dxfdrawing.messages.MESSAGES[3][2] and e.drawing is None  # it was never made
    d = dxfdrawing.Drawing(tmp_path / "w.dxf")
    with pytest.warns(dxfdrawing.DXFWarning) as caught:
        d.line(float("nan"), 0, 1, 1)
        d.set_current_color(999)
        d.insert_block("NEVER_DEFINED", 0, 0)
        d.close()  # 12 arrives after the file is written
    got = [(w.message.number, w.message.identifier, w.message.drawing is d) for w in caught]
    assert got == [(8, "NON_FINITE", True), (14, "BAD_COLOR", True), (12, "NO_BLOCK", True)]
    assert [w.message.text for w in caught] == [dxfdrawing.messages.MESSAGES[n][2] for n, _, _ in got]


def test_the_constants_are_the_c_headers(tmp_path):
    header = (pathlib.Path(__file__).parents[2] / "include" / "dxfdrawing" / "dxfdrawing_c.h").read_text()
    constants = dict(re.findall(r"#define DXF_MSG_(\w+) (\d+)", header))
    constants.pop("LAST")
    assert {k: int(v) for k, v in constants.items()} == {
        name: getattr(dxfdrawing.messages, name) for name, _, _, _ in dxfdrawing.messages.MESSAGES.values()}


def test_a_showwarning_hook_that_closes_the_drawing_runs_after_the_call(tmp_path):
    # The warning of message 8 is issued once the library's call has returned: closing the drawing from
    # it is an ordinary close, and the file is whole.
    path = tmp_path / "closed-by-hook.dxf"
    d = dxfdrawing.Drawing(path)
    d.line(0, 0, 1, 1)
    seen = []

    def hook(message, category, filename, lineno, file=None, line=None):
        seen.append(message.number)
        message.drawing.close()

    with warnings.catch_warnings():
        warnings.simplefilter("always")
        warnings.showwarning = hook
        d.line(float("nan"), 0, 1, 1)
    assert seen == [8] and d.closed
    assert path.read_bytes().endswith(b"EOF\r\n")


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


def test_wrong_arguments_raise_pythons_errors_naming_the_parameter(tmp_path):
    path = tmp_path / "t.dxf"
    with dxfdrawing.Drawing(path) as d:
        cases = [
            (lambda: d.line(0, "1", 1, 1), TypeError, "y1"),
            (lambda: d.circle(0, 0, None), TypeError, "r"),
            (lambda: d.line(2 ** 2000, 0, 1, 1), OverflowError, "x1"),
            (lambda: d.text(0, 0, 250), TypeError, "text"),
            (lambda: d.text(0, 0, "x", height="5"), TypeError, "height"),
            (lambda: d.text(0, 0, "x", horizontal=1.0), TypeError, "horizontal"),
            (lambda: d.set_current_color(2 ** 40), OverflowError, "color"),
            (lambda: d.set_current_color(-2 ** 31 - 1), OverflowError, "color"),
            (lambda: d.add_layer("A", "1"), TypeError, "color"),
            (lambda: d.dodaj_wiersz_do_tabeli_stali_zbrojeniowej(12, 300, 2 ** 32 + 8, "B500SP"), OverflowError,
             "count"),
            (lambda: d.rysuj_wykaz_stali_zbrojeniowej(0, 0, "C30/37", b=2 ** 31), OverflowError, "b"),
            (lambda: d.polyline([(0, 0), ("1", 1)]), TypeError, "points"),
            (lambda: d.polygon([0, 0, 1, object()]), TypeError, "points"),
            (lambda: d.text(0, 0, "before\0after"), ValueError, "text"),
            (lambda: d.add_layer(b"A\0B", 1), ValueError, "name"),
            (lambda: d.wprowadz_dane_do_tabeli_glownej("only one"), TypeError, "18"),
        ]
        for call, kind, name in cases:
            with pytest.raises(kind, match=name):
                call()
        d.line(0, 0, 1, 1)
        with pytest.warns(dxfdrawing.DXFWarning):
            d.set_current_color(2 ** 31 - 1)  # in the C range, outside the colour indexes: message 14
        from fractions import Fraction
        d.circle(Fraction(1, 2), 0, 1)  # any real number
    data = path.read_bytes()
    assert data.count(b"\nLINE\r") == 1 and b"before" not in data
    for bad in (123, None):
        with pytest.raises(TypeError, match="path"):
            dxfdrawing.Drawing(bad)
    with pytest.raises(TypeError, match="layer"):
        dxfdrawing.Drawing(tmp_path / "l.dxf", layer=5)


def test_a_path_with_a_nul_is_refused_as_open_refuses_it(tmp_path):
    for path in (str(tmp_path / "x.dxf") + "\0.bak", os.fsencode(tmp_path / "x.dxf") + b"\0.bak"):
        with pytest.raises(ValueError) as ours:
            dxfdrawing.Drawing(path)
        with pytest.raises(ValueError) as pythons:
            open(path, "w")
        assert str(ours.value) == str(pythons.value)
    assert list(tmp_path.iterdir()) == []


@pytest.mark.parametrize("version, release", [("R2000", b"AC1015"), (1, b"AC1015"), ("R14", b"AC1014"), (0, b"AC1014")])
def test_the_version_is_named_by_its_release(tmp_path, version, release):
    path = tmp_path / "v.dxf"
    with dxfdrawing.Drawing(path, version=version):
        pass
    assert b"$ACADVER\r\n  1\r\n" + release in path.read_bytes()


@pytest.mark.parametrize("version", [2000, 14, 2, -1, "2000", "r14", "AC1015", None, 1.0])
def test_any_other_version_is_a_value_error(tmp_path, version):
    with pytest.raises(ValueError, match="version"):
        dxfdrawing.Drawing(tmp_path / "v.dxf", version=version)
    assert not (tmp_path / "v.dxf").exists()


def test_colour_is_the_same_as_color(tmp_path):
    files = []
    for spelling in ("color", "colour"):
        path = tmp_path / f"{spelling}.dxf"
        with dxfdrawing.Drawing(path, **{spelling: 3}) as d:
            d.add_layer("OSIE", **{spelling: 1})
            d.set_current_color(**{spelling: 5})
            d.set_current_hatch_color(**{spelling: 2})
            d.dimension_line("10", 0, 0, 10, 0, 0, 5, 2.5, 1.5, 2.5, **{f"text_{spelling}": 4})
            assert (d.get_current_color(), d.get_current_hatch_color()) == (5, 2)
        files.append(path.read_bytes())
    assert files[0] == files[1]
    with dxfdrawing.Drawing(tmp_path / "both.dxf") as d:
        with pytest.raises(TypeError, match="twice"):
            d.set_current_color(1, colour=2)
        with pytest.raises(TypeError, match="color"):
            d.add_layer("A")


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


def test_wide_groups_give_a_fifth_diameter_its_column_instead_of_message_9(tmp_path):
    rows = [(d, 100, 2, "B500SP") for d in (10, 12, 16, 20, 25)]
    for wide in (False, True):
        with dxfdrawing.Drawing(tmp_path / f"w{wide}.dxf") as d:
            d.wprowadz_opcje_wykazu_stali_zbrojeniowej(wide_groups=wide)
            with warnings.catch_warnings(record=True) as caught:
                warnings.simplefilter("always", dxfdrawing.DXFWarning)
                width, _ = d.rysuj_wykaz_stali_zbrojeniowej(0, 0, "C30/37", rows=rows)
            plan = d.plan_wykazu_stali_zbrojeniowej()
        numbers = [w.message.number for w in caught if issubclass(w.category, dxfdrawing.DXFWarning)]
        assert plan["grades"][0]["width"] == (5 if wide else 4)
        assert len(plan["grades"][0]["columns"]) == plan["grades"][0]["width"]
        assert width == pytest.approx(4.06 + plan["grades"][0]["width"] * 1.19)
        assert plan["overflow"] is (not wide)
        assert numbers == ([] if wide else [9])


def test_marks_and_the_grand_total_come_through_the_package(tmp_path):
    path = tmp_path / "m.dxf"
    with dxfdrawing.Drawing(path) as d:
        d.wprowadz_element_wykazu_stali_zbrojeniowej("S-2")
        d.wprowadz_opcje_wykazu_stali_zbrojeniowej(grand_total=True, two_decimal_unit_masses=True)
        d.dodaj_wiersz_do_tabeli_stali_zbrojeniowej(16, 102, 3, "B500SP", mark="12a")
        d.dodaj_wiersz_do_tabeli_stali_zbrojeniowej(20, 102, 3, "B500SP", mark=7)
        plan = d.plan_wykazu_stali_zbrojeniowej()
        d.rysuj_wykaz_stali_zbrojeniowej(0, 0, "C30/37")
    assert [r["mark"] for r in plan["rows"]] == ["12a", "7"]
    assert plan["title"] == "WYKAZ STALI ZBROJENIOWEJ – S-2"  # the element kept when the flags are set
    assert [c["unit_mass"] for c in plan["grades"][0]["columns"]] == [1.58, 2.47]
    assert plan["total_mass"] == pytest.approx(4.83 + 7.56)  # the printed column masses, added
    data = path.read_bytes()
    assert b"MASA CA\xa3KOWITA [kg]" in data and b"\r\n12a\r\n" in data and b"ZBROJENIOWEJ \x96 S-2" in data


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
        kept.text(0, 0, "€\\ud800")  # a lone surrogate: message 16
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


def test_a_drawing_open_across_a_fork_is_written_once_by_the_parent(tmp_path):
    # The child goes on to the interpreter's end, where open drawings would be written: it has forgotten
    # its copy, which the parent writes.
    run = run_script("""
        import os, sys, dxfdrawing
        d = dxfdrawing.Drawing("forked.dxf")
        d.line(0, 0, 10, 10)
        pid = os.fork()
        if pid == 0:
            try:
                d.line(1, 1, 2, 2)
            except ValueError:
                sys.exit(0 if d.closed else 3)
            sys.exit(4)
        _, status = os.waitpid(pid, 0)
        d.line(5, 5, 6, 6)
        d.close()
        with dxfdrawing.Drawing("alone.dxf") as e:
            e.line(0, 0, 10, 10)
            e.line(5, 5, 6, 6)
        print(os.waitstatus_to_exitcode(status))
    """, tmp_path)
    assert run.returncode == 0 and run.stdout.split() == ["0"], run.stderr
    forked = (tmp_path / "forked.dxf").read_bytes()
    assert forked == (tmp_path / "alone.dxf").read_bytes()
    assert forked.count(b"EOF") == 1


def test_the_summary_over_two_elements_prints_the_mass_of_both(tmp_path):
    path = tmp_path / "summary.dxf"
    with dxfdrawing.Drawing(path) as d:
        total = 0.0
        for x, rows, b in [(0, [(12, 350, 8, "B500SP"), (8, 120, 20, "St0S")], 2), (20, [(16, 600, 4, "B500SP")], 1)]:
            d.usun_wiersze_z_tabeli_stali_zbrojeniowej()
            d.rysuj_wykaz_stali_zbrojeniowej(x, 0, "C30/37", 1.0, b > 1, b, rows)
            total += d.plan_wykazu_stali_zbrojeniowej(a=b > 1, b=b)["total_mass"]
            d.dodaj_do_zestawienia_stali_zbrojeniowej(b > 1, b)
        width, height = d.rysuj_zestawienie_stali_zbrojeniowej(40, 0)
    assert width > 0 and height > 0
    import ezdxf
    texts = [e.dxf.text for e in ezdxf.readfile(str(path)).modelspace().query("TEXT")]
    assert "ZESTAWIENIE STALI ZBROJENIOWEJ" in texts
    assert "%.2f" % total in texts


def _bars(d, n):
    for i in range(n):
        d.dodaj_wiersz_do_tabeli_stali_zbrojeniowej((8, 12, 16, 20)[i % 4], 100 + 10 * i, 2, "B500SP")


def test_a_schedule_continued_in_parts_holds_every_row_once_and_its_totals_on_the_last_part(tmp_path):
    with dxfdrawing.Drawing(tmp_path / "parts.dxf") as d:
        _bars(d, 30)
        d.dodaj_do_zestawienia_stali_zbrojeniowej()
        for parts, rows in [(d.rysuj_wykaz_stali_zbrojeniowej_w_czesciach(0, 0, "C30/37", [16, 13], draw=False), 30),
                            (d.rysuj_zestawienie_stali_zbrojeniowej_w_czesciach(0, 0, 4.5, draw=False), 5)]:
            assert len(parts) > 2
            assert [p.first for p in parts] == [1] + [p.last + 1 for p in parts[:-1]]
            assert parts[-1].last == rows
            assert [p.totals for p in parts] == [False] * (len(parts) - 1) + [True]
            assert all(b.x > a.x + a.width for a, b in zip(parts, parts[1:]))
        # The heights are taken in turn, the last for every further part: a taller first room holds more rows.
        first, second = d.rysuj_wykaz_stali_zbrojeniowej_w_czesciach(0, 0, "C30/37", [16, 13], draw=False)[:2]
        assert first.last - first.first > second.last - second.first
        # Each part drawn is the part the query gave.
        drawn = d.rysuj_wykaz_stali_zbrojeniowej_w_czesciach(0, 0, "C30/37", [16, 13])
        assert drawn == d.rysuj_wykaz_stali_zbrojeniowej_w_czesciach(0, 0, "C30/37", [16, 13], draw=False)
        assert d.wiersze_zestawienia_stali_zbrojeniowej() == 5
        assert d.czesc_wykazu_stali_zbrojeniowej(drawn[1].first, 13) == (drawn[2].first, drawn[1].width,
                                                                         drawn[1].height)


def test_a_profile_schedule_in_parts_draws_every_row_once_and_its_totals_on_the_last_part(tmp_path):
    path = tmp_path / "profile-parts.dxf"
    with dxfdrawing.Drawing(path) as d:
        for i in range(20):
            d.dodaj_wiersz_do_tabeli_stali_profilowej(2, f"HEB {100 + 20 * i}", 1000 + i, 20.4, "S235JR")
        # The first room holds 8 rows; the second the 12 left but not with the totals, which follow alone.
        parts = d.rysuj_wykaz_stali_profilowej_w_czesciach(0, 0, "EXC2", [8, 12])
        assert [(p.first, p.last, p.totals) for p in parts] == [(1, 8, False), (9, 20, False), (21, 20, True)]
        assert all(b.x > a.x + a.width for a, b in zip(parts, parts[1:]))
        assert d.czesc_wykazu_stali_profilowej(9, 12) == (21, parts[1].width, parts[1].height)
        assert d.rysuj_czesc_wykazu_stali_profilowej(0, 0, "EXC2", 22, 100) == (-1, 0.0, 0.0)
        with pytest.warns(dxfdrawing.DXFWarning) as seen:
            assert d.rysuj_czesc_wykazu_stali_profilowej(0, float("inf"), "EXC2", 1, 100) == (-1, 0.0, 0.0)
        assert [w.message.number for w in seen] == [8]
        with pytest.raises(ValueError, match="holds not even the heading"):
            d.rysuj_wykaz_stali_profilowej_w_czesciach(0, 0, "EXC2", [8, 6])
    import ezdxf
    texts = [e.dxf.text for e in ezdxf.readfile(str(path)).modelspace().query("TEXT")]
    assert sorted(t for t in texts if t.startswith("HEB ")) == sorted(f"HEB {100 + 20 * i}" for i in range(20))
    assert [t for t in texts if t.startswith("WYKAZ STALI PROFILOWEJ")] == \
        ["WYKAZ STALI PROFILOWEJ NR"] + ["WYKAZ STALI PROFILOWEJ NR (cd.)"] * 2
    assert sum(t.startswith("KLASA KONSTRUKCJI STALOWEJ") for t in texts) == 1


def test_a_schedule_that_fits_its_room_is_one_part_drawn_as_the_whole_schedule(tmp_path):
    files = []
    for way in range(2):
        path = tmp_path / f"whole-{way}.dxf"
        with dxfdrawing.Drawing(path) as d:
            _bars(d, 6)
            if way:
                parts = d.rysuj_wykaz_stali_zbrojeniowej_w_czesciach(2, 3, "C30/37", 1000, 1.5, a=True, b=3)
                assert [(p.first, p.last, p.totals) for p in parts] == [(1, 6, True)]
                size = (parts[0].width, parts[0].height)
            else:
                whole = d.rysuj_wykaz_stali_zbrojeniowej(2, 3, "C30/37", 1.5, a=True, b=3)
        files.append(path.read_bytes())
    assert files[0] == files[1]
    assert size == whole


def test_a_room_too_low_raises_before_anything_is_drawn_and_bad_numbers_draw_nothing(tmp_path):
    path = tmp_path / "low.dxf"
    with dxfdrawing.Drawing(path) as d:
        _bars(d, 30)
        with pytest.raises(ValueError, match="holds not even the heading"):
            d.rysuj_wykaz_stali_zbrojeniowej_w_czesciach(0, 0, "C30/37", [12, 3])
        with pytest.raises(ValueError, match="no room"):
            d.rysuj_wykaz_stali_zbrojeniowej_w_czesciach(0, 0, "C30/37", [])
        with pytest.raises(TypeError, match="heights"):
            d.rysuj_wykaz_stali_zbrojeniowej_w_czesciach(0, 0, "C30/37", ["12"])
        assert d.rysuj_czesc_wykazu_stali_zbrojeniowej(0, 0, "C30/37", 32, 100) == (-1, 0.0, 0.0)
        assert d.rysuj_czesc_wykazu_stali_zbrojeniowej(0, 0, "C30/37", 1, 100, s=0) == (-1, 0.0, 0.0)
        with pytest.warns(dxfdrawing.DXFWarning) as seen:
            assert d.rysuj_czesc_wykazu_stali_zbrojeniowej(0, 0, "C30/37", 1, float("nan")) == (-1, 0.0, 0.0)
        assert [w.message.number for w in seen] == [8]
        with pytest.raises(OverflowError, match="first"):
            d.czesc_wykazu_stali_zbrojeniowej(2 ** 31, 100)
    import ezdxf
    assert len(ezdxf.readfile(str(path)).modelspace()) == 0


def test_insert_file_fills_the_template_and_warns_of_what_it_cannot_read(tmp_path):
    template = tmp_path / "szablon.dxf"
    template.write_bytes(b"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nRAMKA\n 10\n0\n 20\n0\n 11\n100\n 21\n0\n"
                         b"  0\nATTDEF\n  8\n0\n 10\n5\n 20\n5\n 40\n2.5\n  1\n\n  2\nSKALA\n 70\n0\n"
                         b"  0\nIMAGE\n  8\n0\n  0\nENDSEC\n  0\nEOF\n")
    path = tmp_path / "s.dxf"
    with dxfdrawing.Drawing(path) as d:
        with pytest.warns(dxfdrawing.DXFWarning) as caught:
            assert d.insert_file(template, "ARKUSZ", 10, 20, 2.0, 0, {"scale": "1:50"})
        assert [w.message.number for w in caught] == [20]
        assert d.import_note().endswith("szablon.dxf: 1 IMAGE")
        with pytest.warns(dxfdrawing.DXFWarning) as caught:
            assert not d.insert_file(tmp_path / "none.dxf", "INNY")
        assert caught[0].message.number == 19
        assert "cannot be opened" in d.import_note()
    written = path.read_bytes()
    assert b"\nARKUSZ\r\n" in written and b"\n1:50\r\n" in written and b"\nRAMKA\r\n" in written


def test_find_template_area_gives_the_free_rectangle_beside_the_title_block_or_why_there_is_none(tmp_path):
    def polyline(*xy):
        return b"  0\nLWPOLYLINE\n  8\n0\n 90\n4\n 70\n1\n" + b"".join(
            b" 10\n%g\n 20\n%g\n" % p for p in xy)
    template = tmp_path / "arkusz.dxf"
    template.write_bytes(b"  0\nSECTION\n  2\nENTITIES\n" + polyline((0, 0), (420, 0), (420, 297), (0, 297)) +
                         polyline((240, 0), (420, 0), (420, 50), (240, 50)) + b"  0\nENDSEC\n  0\nEOF\n")
    found = dxfdrawing.find_template_area(template)
    assert found["frame"] == (0, 0, 420, 297) and not found["marked"] and found["mm_per_unit"] == 1
    x0, y0, x1, y1 = found["area"]
    cell = 420 / 1024  # the search's grid: the frame's own lines take the cells along it
    assert 0 <= x0 <= cell and 420 - cell <= x1 <= 420 and 297 - cell <= y1 <= 297 and 50 <= y0 <= 50 + 2 * cell
    empty = tmp_path / "pusty.dxf"
    empty.write_bytes(b"  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n")
    with pytest.raises(ValueError, match="draws no frame"):
        dxfdrawing.find_template_area(empty)


@pytest.mark.parametrize("release", ["R2007", "R12"])
def test_insert_file_fills_a_template_librecad_wrote(tmp_path, release):
    # LibreCAD keeps no attribute definitions: its templates fill by placeholder.
    template = SOURCE / "tests" / "data" / "librecad" / f"office_lc_{release}.dxf"
    path = tmp_path / "arkusz.dxf"
    with dxfdrawing.Drawing(path) as d:
        with pytest.warns(dxfdrawing.DXFWarning):
            assert d.insert_file(template, "ARKUSZ", 0, 0, 1.0, 0,
                                 {"tytuł rysunku": "Strop nad łazienką", "projektant_nazwisko": "Żak", "nr rysunku": "K-07"})
        assert d.import_note().endswith("etykiety bez pola: pieczatka_biura")
    import ezdxf
    from ezdxf.lldxf.encoding import decode_dxf_unicode
    doc = ezdxf.readfile(str(path))
    assert doc.audit().has_errors is False
    # LibreCAD's release 12 is in code page 1252, its Polish letters \U+XXXX, which the import keeps.
    texts = [decode_dxf_unicode(e.dxf.text) for e in doc.blocks.get("ARKUSZ").query("TEXT")]
    assert "Strop nad łazienką" in texts and "Projektował: Żak" in texts
    assert [e.dxf.text for e in doc.blocks.get("ARKUSZ_TABLICZKA").query("TEXT")] == ["K-07"]
