#!/bin/sh
# Makes the office templates that LibreCAD itself writes (tests/data/librecad/office_lc_*.dxf): ezdxf
# draws a template (a frame, a title block with placeholders and attribute definitions, which LibreCAD
# drops, and one entity of each kind LibreCAD draws), LibreCAD (2.2) opens it under Xvfb and xdotool
# saves it through File > Save as in each DXF release LibreCAD offers. The files are committed, so the
# tests need neither program; run this again only to change them. It installs what it needs (the
# packages of sh scripts/install-deps.sh fixtures).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/tests/data/librecad
sh "$root/scripts/apt-install.sh" librecad xvfb xauth xdotool python3-ezdxf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

/usr/bin/python3 - "$work/source.dxf" <<'PY'
import sys

import ezdxf

doc = ezdxf.new("R2000", setup=True, units=ezdxf.units.MM)
# The dimension defaults LibreCAD draws its dimensions by: millimetres as measured.
for name, value in {"$DIMLFAC": 1.0, "$DIMTXT": 2.5, "$DIMASZ": 2.5, "$DIMEXE": 1.25, "$DIMEXO": 0.625}.items():
    doc.header[name] = value
doc.layers.add("RAMKA", color=5)
doc.layers.add("OPISY", color=3, linetype="DASHED")
doc.layers.add("TABELKA", color=1)
doc.layers.add("ŚCIANY_żółte", color=2)
msp = doc.modelspace()
# The frame: the sheet's edge and the drawing frame inside it.
msp.add_lwpolyline([(0, 0), (420, 0), (420, 297), (0, 297)], close=True, dxfattribs=dict(layer="RAMKA"))
msp.add_lwpolyline([(20, 5), (415, 5), (415, 292), (20, 292)], close=True, dxfattribs=dict(layer="RAMKA"))
# The title block: a block with its cells, a placeholder inside and attribute definitions by field tag.
block = doc.blocks.new("TABLICZKA")
block.add_lwpolyline([(0, 0), (180, 0), (180, 50), (0, 50)], close=True, dxfattribs=dict(layer="TABELKA"))
block.add_line((0, 25), (180, 25), dxfattribs=dict(layer="TABELKA"))
block.add_line((120, 0), (120, 25), dxfattribs=dict(layer="TABELKA"))
block.add_text("{{drawing_number}}", dxfattribs=dict(height=3.5)).set_placement((125, 15))
block.add_attdef("TYTUL_RYSUNKU", (5, 40), dxfattribs=dict(height=3))
block.add_attdef("skala", (125, 5), dxfattribs=dict(height=3))
ref = msp.add_blockref("TABLICZKA", (235, 5))
ref.add_auto_attribs({"TYTUL_RYSUNKU": "tytuł", "skala": "1:1"})
msp.add_attdef("data", (300, 40), dxfattribs=dict(height=2.5))
opisy = dict(layer="OPISY")
msp.add_text("{{drawing_title}}", dxfattribs=dict(height=3.5, **opisy)).set_placement((240, 40))
msp.add_text("Projektował: {{designer_surname}}", dxfattribs=dict(height=2.5, **opisy)).set_placement((240, 20))
msp.add_text("Skala {{skala}}", dxfattribs=dict(height=2.5, **opisy)).set_placement((360, 12))
msp.add_text("{{pieczatka_biura}}", dxfattribs=dict(height=2.5, **opisy)).set_placement((240, 12))
msp.add_mtext("Data: {{date}}\\PFaza: {{phase}}", dxfattribs=dict(char_height=2.5, **opisy)).set_location((340, 48))
# One of each kind LibreCAD draws, so that the import reads them in LibreCAD's own form.
msp.add_line((30, 250), (120, 250))
msp.add_line((30, 260), (120, 260), dxfattribs=dict(layer="ŚCIANY_żółte"))
msp.add_point((30, 240))
msp.add_circle((50, 200), 15)
msp.add_arc((100, 200), 15, 30, 160)
msp.add_ellipse((160, 200), major_axis=(25, 0), ratio=0.5)
msp.add_ellipse((220, 200), major_axis=(0, 20), ratio=0.4, start_param=0.5, end_param=4.0)
msp.add_lwpolyline([(260, 180, 0, 0, 0.5), (300, 180, 0, 0, 0), (300, 220, 0, 0, 0)], format="xyseb")
msp.add_spline_control_frame([(30, 120), (60, 160), (90, 110), (120, 150)], degree=3)
hatch = msp.add_hatch(color=2)
hatch.paths.add_polyline_path([(150, 110), (190, 110), (190, 150), (150, 150)], is_closed=True)
pattern = msp.add_hatch(color=4)
pattern.set_pattern_fill("ANSI31", scale=1)
pattern.paths.add_polyline_path([(200, 110), (240, 110), (240, 150), (200, 150)], is_closed=True)
msp.add_solid([(260, 110), (280, 110), (260, 130), (280, 130)])
msp.add_linear_dim(base=(30, 90), p1=(30, 80), p2=(120, 80), dimstyle="Standard").render()
msp.add_spline([(150, 60), (170, 90), (190, 70), (210, 95)])  # through points, as LibreCAD draws one
msp.add_radius_dim(center=(50, 200), radius=15, angle=45, dimstyle="Standard").render()
msp.add_aligned_dim(p1=(260, 180), p2=(300, 220), distance=5, dimstyle="Standard").render()
ring = msp.add_hatch(color=5)
ring.paths.add_edge_path().add_arc((330, 130), 15, 0, 360)
msp.add_text("Obrót", dxfattribs=dict(height=5, rotation=30)).set_placement((300, 80), align=ezdxf.enums.TextEntityAlignment.MIDDLE_CENTER)
mark = doc.blocks.new("ZNAK")
mark.add_circle((0, 0), 3)
mark.add_line((-3, 0), (3, 0))
arrow = doc.blocks.new("STRZALKA")
arrow.add_blockref("ZNAK", (10, 0))
arrow.add_line((0, 0), (10, 0))
msp.add_blockref("STRZALKA", (350, 200), dxfattribs=dict(xscale=2, yscale=2, rotation=45))
doc.saveas(sys.argv[1])
PY

# A fresh home, so that LibreCAD starts without its first-run dialog and with Qt's own file dialog (which
# xdotool can drive the same way everywhere).
export HOME=$work/home
mkdir -p "$HOME/.config/LibreCAD"
cat >"$HOME/.config/LibreCAD/LibreCAD.conf" <<'EOF'
[Appearance]
Language=en
LanguageCmd=en

[Defaults]
Unit=Millimeter
UseQtFileOpenDialog=1

[Startup]
FirstLoad=0
EOF

cat >"$work/drive.sh" <<'EOF'
#!/bin/sh
# Under Xvfb: opens the source in LibreCAD and saves it once for each release, given as NAME:INDEX, the
# index being the release's place in the dialog's list of types.
set -e
work=$1
shift
librecad "$work/source.dxf" >"$work/librecad.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
main=$(xdotool search --sync --name 'LibreCAD - \[source.dxf\]' | head -1)
sleep 2
for release in "$@"; do
  name=${release%:*}
  index=${release#*:}
  xdotool windowfocus --sync "$main"
  xdotool key alt+f
  sleep 0.5
  xdotool key a
  dialog=$(xdotool search --sync --name 'Save Drawing As' | head -1)
  sleep 0.5
  # The dialog's geometry, and in it the type list (at the bottom) and the file name (above it); the
  # type list is out of the keyboard's reach, so the mouse opens it.
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  xdotool mousemove --window "$dialog" $((WIDTH / 2)) $((HEIGHT - 24)) click 1
  sleep 0.5
  xdotool key Home
  i=0
  while [ "$i" -lt "$index" ]; do xdotool key Down; i=$((i + 1)); done
  xdotool key Return
  sleep 0.3
  xdotool mousemove --window "$dialog" $((WIDTH / 2)) $((HEIGHT - 55)) click 1
  xdotool key ctrl+a
  xdotool type --delay 10 "$work/office_lc_$name.dxf"
  xdotool key Return
  n=0
  until xdotool search --name "LibreCAD - \\[office_lc_$name.dxf\\]" >/dev/null 2>&1; do
    n=$((n + 1))
    [ "$n" -lt 100 ] || { echo "LibreCAD did not save office_lc_$name.dxf" >&2; exit 1; }
    sleep 0.1
  done
  sleep 0.5
done
EOF

# Two minutes at most: a window that never comes keeps xdotool waiting.
timeout 120 xvfb-run -a -s "-screen 0 1600x1000x24" sh "$work/drive.sh" "$work" R2007:0 R2004:1 R2000:2 R14:3 R12:4
# Each file of the release asked for (the type list's order is LibreCAD's).
for release in R2007:AC1021 R2004:AC1018 R2000:AC1015 R14:AC1014 R12:AC1009; do
  name=${release%:*}
  version=$(tr -d '\r' <"$work/office_lc_$name.dxf" | grep -A2 -m1 '^\$ACADVER$' | tail -1)
  [ "$version" = "${release#*:}" ] || { echo "office_lc_$name.dxf is of release $version" >&2; exit 1; }
  cp "$work/office_lc_$name.dxf" "$out/"
done
echo "made $(ls "$out"/office_lc_*.dxf | wc -l) templates in $out"
