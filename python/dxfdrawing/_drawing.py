"""Drawing: one drawing of the C interface, written to its file by close() or at the end of a with block."""
import atexit
import collections.abc
import ctypes
import json
import numbers
import os
import weakref
from typing import Any, Callable, Dict, Iterable, List, NamedTuple, Optional, Sequence, Tuple, Union

from . import _library, _messages
from ._arguments import alias, explain_reals, integer, real, reals, text as _text_bytes, version as _version_flag
from ._arguments import path as _path
from ._messages import DXFError, DXFFileError

#: A text: str, or bytes given as they are (UTF-8).
Text = Union[str, bytes]
#: A file's path.
Path = Union[str, bytes, "os.PathLike[str]", "os.PathLike[bytes]"]
#: Points: (x, y) pairs, or flat x, y numbers as in C++.
Points = Union[Iterable[Tuple[float, float]], Iterable[float]]

_lib = _library.load()


def _checked(result: Any, func: Any, args: Tuple[Any, ...]) -> Any:
    # After every call with a drawing: the messages it raised, as warnings, then a closed drawing (whose
    # null handle the library ignored).
    if _messages.waiting:
        _messages.issue_waiting()
    if args[0] is None:
        raise ValueError("the drawing is closed")
    return result


for _function, _result, _after in _library.FUNCTIONS:
    if _after is not None and _function != "dxf_drawing_close":
        getattr(_lib, _function).errcheck = _checked

# Every drawing's handler; it stays referenced here for as long as the library may call it.
_handler = _library.DRAWING_MESSAGE_HANDLER(_messages.on_drawing_message)
_open: "weakref.WeakSet[Drawing]" = weakref.WeakSet()


def _forget_in_child() -> None:
    # A forked child shares the parent's open files: its copies of the drawings open at the fork are
    # the parent's to write, so the child drops them without a call into the library (which would
    # write them a second time into the same file).
    for drawing in list(_open):
        drawing._handle = None
    _open.clear()


if hasattr(os, "register_at_fork"):
    os.register_at_fork(after_in_child=_forget_in_child)


@atexit.register
def _release() -> None:
    # Drawings still open are written as the C++ destructors would, their messages still warnings;
    # their handler is this package's and goes with them.
    for drawing in list(_open):
        try:
            drawing.close()
        except DXFError as e:
            _messages.warn(e.number, e.text, drawing)


def _coordinates(points: Points, name: str = "points") -> Tuple[Any, int]:
    """A ctypes array of x, y pairs and the number of points, from (x, y) pairs or flat numbers."""
    given: List[Any] = list(points)
    flat: List[Any]
    if given and not isinstance(given[0], numbers.Real):
        flat = []
        for p in given:
            try:
                x, y = p
            except (TypeError, ValueError):
                raise TypeError(f"{name} must be (x, y) pairs or flat numbers, not {type(p).__name__}") from None
            flat += (x, y)
    else:
        flat = given
        if len(flat) % 2:
            raise ValueError(f"{name}: flat coordinates come in x, y pairs: an odd count was given")
    try:
        return (ctypes.c_double * len(flat))(*flat), len(flat) // 2
    except TypeError:
        bad = next(v for v in flat if not isinstance(v, numbers.Real))
        raise TypeError(f"{name} must hold real numbers, not {type(bad).__name__}") from None


def _name(getter: Any, handle: Any, *args: Any) -> str:
    length = getter(handle, *args, None, 0)
    buffer = ctypes.create_string_buffer(length + 1)
    getter(handle, *args, buffer, length + 1)
    return buffer.value.decode("utf-8", "replace")


def _size(draw: Any, handle: Any, *args: Any) -> Tuple[float, float]:
    width, height = ctypes.c_double(), ctypes.c_double()
    draw(handle, *args, ctypes.byref(width), ctypes.byref(height))
    return width.value, height.value


def _part(call: Any, handle: Any, *args: Any) -> Tuple[int, float, float]:
    width, height = ctypes.c_double(), ctypes.c_double()
    following: int = call(handle, *args, ctypes.byref(width), ctypes.byref(height))
    return following, width.value, height.value


class SchedulePart(NamedTuple):
    """A part of a table continued over several rooms: its first and last rows (last is first - 1 for a part of
    the totals alone), whether it ends with the totals, its top-left corner, and its size multiplied by s once
    more, as the drawing calls give it."""
    first: int
    last: int
    totals: bool
    x: float
    y: float
    width: float
    height: float


def _continued(query: Callable[[int, float], Tuple[int, float, float]],
               draw: Optional[Callable[[float, int, float], Tuple[int, float, float]]], rows: int, x: float,
               y: float, heights: Union[float, Iterable[float]], s: float, gap: Optional[float]) -> List[SchedulePart]:
    """The parts of a continued table, side by side from (x, y): each fits the next of heights (the last one for
    every further part); all are worked out before the first is drawn."""
    rooms = [real(h, "heights") for h in heights] if isinstance(heights, collections.abc.Iterable) else \
        [real(heights, "heights")]
    if not rooms:
        raise ValueError("heights: no room was given")
    space = s if gap is None else real(gap, "gap")
    parts: List[SchedulePart] = []
    rooms_taken: List[float] = []
    first, left = 1, x
    while first > 0:
        room = rooms[min(len(parts), len(rooms) - 1)]
        following, width, height = query(first, room)
        if following < 0:
            raise ValueError(f"a room {room:g} high holds not even the heading and one row of the part from row "
                             f"{first} at s = {s:g}")
        last = rows if following == 0 else following - 1
        parts.append(SchedulePart(first, last, following == 0, left, y, width, height))
        rooms_taken.append(room)
        # The sizes are multiplied by s once more: a part is width / s wide on the drawing.
        left += width / s + space
        first = following
    if draw is not None:
        for part, room in zip(parts, rooms_taken):
            draw(part.x, part.first, room)
    return parts


# Bound once: the drawing calls below are the per-entity path.
_line, _point, _circle, _arc = _lib.dxf_line, _lib.dxf_point, _lib.dxf_circle, _lib.dxf_arc
_text, _text_sized = _lib.dxf_text, _lib.dxf_text_sized


class Drawing:
    """One drawing and its file, created at once and written by close() (or at the end of a with
    block, or when the interpreter ends). Coordinates are drawing units, angles degrees
    counter-clockwise, colors color indexes (7 white or black, 256 by layer), texts str.

    path: the file (str, bytes or a path-like object), opened at once: one that cannot be opened
    raises DXFFileError here; layer and color: the first layer and its color (colour= is the same);
    version: "R2000" (or 1) for release 2000 ("AC1015"), "R14" (or 0) for release 14 ("AC1014");
    units: the unit of the drawing's lengths, as set_units takes it (0, unitless, by default).
    """

    def __init__(self, path: Path, layer: Text = "0", color: Optional[int] = None,
                 version: Union[str, int] = "R2000", *, colour: Optional[int] = None,
                 units: int = 0) -> None:
        self.path = path
        self._handle: Optional[ctypes.c_void_p] = None
        arguments = (_path(path), _text_bytes(layer, "layer"),
                     integer(alias(color, colour, "color", 7), "color"), _version_flag(version))
        unit_code = integer(units, "units")
        self._key = _messages.new_key()
        handle = _lib.dxf_drawing_new_with_handler(*arguments, _handler, ctypes.c_void_p(self._key))
        held = _messages.take(self._key)
        if not handle:
            raise MemoryError("dxfdrawing: no memory for a drawing")
        file_message = next(((n, t) for n, t in held if 1 <= n <= 7), None)
        if file_message is not None:
            # Not opened: the drawing goes at once, writing nothing, and the error is the caller's now.
            _lib.dxf_will_be_drawn(handle, 0)
            _lib.dxf_drawing_close(handle)
            _messages.take(self._key)
            raise DXFFileError(file_message[0], file_message[1], path)
        self._handle = ctypes.c_void_p(handle)
        _messages.bind(self._key, self)
        _open.add(self)
        for number, message in held:
            _messages.warn(number, message, self)
        if unit_code:
            self.set_units(unit_code)

    # --- The file ---------------------------------------------------------------------------------
    def close(self) -> None:
        """Writes the file (unless will_be_drawn(False)) and frees the drawing; a second call does
        nothing. Raises DXFFileError (a DXFError) when the file was not written."""
        handle, self._handle = self._handle, None
        if handle is None:
            return
        _open.discard(self)
        number = _lib.dxf_drawing_close(handle)
        held = _messages.take(self._key)
        for n, text in held:
            if n != number:
                _messages.warn(n, text, self)
        if number:
            text = next((t for n, t in reversed(held) if n == number), "")
            if 1 <= number <= 7:
                raise DXFFileError(number, text, self.path, self)
            raise DXFError(number, text, self)

    @property
    def closed(self) -> bool:
        """True once close() ran (and in a child process for a drawing opened before os.fork(): the
        parent writes it)."""
        return self._handle is None

    def __enter__(self) -> "Drawing":
        return self

    def __exit__(self, kind: Any, value: Any, traceback: Any) -> None:
        if kind is None:
            self.close()
            return
        # The body did not end (an exception, KeyboardInterrupt too): no part of the drawing is
        # written, the file is left empty, and the exception goes on.
        try:
            if self._handle is not None:
                _lib.dxf_will_be_drawn(self._handle, 0)
            self.close()
        except DXFError as e:
            _messages.warn(e.number, e.text, self)

    def __del__(self) -> None:
        if getattr(self, "_handle", None) is not None:
            try:
                self.close()
            except DXFError as e:
                _messages.warn(e.number, e.text, self)

    def __repr__(self) -> str:
        state = "closed" if self.closed else "open"
        return f"<dxfdrawing.Drawing {os.fspath(self.path)!r} {state}>"

    def will_be_drawn(self, flag: Union[bool, int] = True) -> None:
        """Switches writing at close off (False) or on (True)."""
        _lib.dxf_will_be_drawn(self._handle, 1 if flag else 0)

    # --- Layers, line types, styles ---------------------------------------------------------------
    def add_layer(self, name: Text, color: Optional[int] = None, *, colour: Optional[int] = None) -> None:
        """Adds a layer unless one of that name exists (a negative color switches it off)."""
        color = integer(alias(color, colour, "color"), "color")
        _lib.dxf_add_layer(self._handle, _text_bytes(name, "name"), color)

    def set_current_layer(self, name: Text) -> None:
        """Sets the layer of later entities."""
        _lib.dxf_set_current_layer(self._handle, _text_bytes(name, "name"))

    def get_current_layer(self) -> str:
        """Returns the current layer's name."""
        return _name(_lib.dxf_get_current_layer, self._handle)

    @reals
    def add_line_type(self, number: int, scale: float) -> None:
        """Adds a line type of the built-in library (0 to 31) with a scale."""
        _lib.dxf_add_line_type(self._handle, integer(number, "number"), scale)

    def set_current_line_type(self, number: int) -> None:
        """Sets the line type of later entities (one added before; 0, 1 and 2 always are)."""
        _lib.dxf_set_current_line_type(self._handle, integer(number, "number"))

    def get_current_line_type(self) -> int:
        """Returns the current line type number."""
        return int(_lib.dxf_get_current_line_type(self._handle))

    def add_style(self, name: Text, font: int) -> None:
        """Adds a text style with a font number of the built-in list (6 to 22)."""
        _lib.dxf_add_style(self._handle, _text_bytes(name, "name"), integer(font, "font"))

    def set_current_style(self, name: Text) -> None:
        """Sets the text style of later texts."""
        _lib.dxf_set_current_style(self._handle, _text_bytes(name, "name"))

    def get_current_style(self) -> str:
        """Returns the current text style's name."""
        return _name(_lib.dxf_get_current_style, self._handle)

    # --- Colors, hatching, text height ------------------------------------------------------------
    def set_current_color(self, color: Optional[int] = None, *, colour: Optional[int] = None) -> None:
        """Sets the color index of later entities (0 to 256; others keep the current one)."""
        _lib.dxf_set_current_color(self._handle, integer(alias(color, colour, "color"), "color"))

    def get_current_color(self) -> int:
        """Returns the current color index."""
        return int(_lib.dxf_get_current_color(self._handle))

    @reals
    def set_current_hatch(self, number: int, scale: float = 1.0) -> None:
        """Sets the hatch pattern (1 to 98, 0 for none) and its scale for later closed shapes."""
        _lib.dxf_set_current_hatch(self._handle, integer(number, "number"), scale)

    def get_current_hatch(self) -> int:
        """Returns the current hatch pattern number (0 for none)."""
        return int(_lib.dxf_get_current_hatch(self._handle))

    def set_current_hatch_color(self, color: Optional[int] = None, *, colour: Optional[int] = None) -> None:
        """Sets the color of later hatches."""
        _lib.dxf_set_current_hatch_color(self._handle, integer(alias(color, colour, "color"), "color"))

    def get_current_hatch_color(self) -> int:
        """Returns the hatch color."""
        return int(_lib.dxf_get_current_hatch_color(self._handle))

    @reals
    def set_text_height(self, height: float) -> None:
        """Sets the height of later texts drawn without one."""
        _lib.dxf_set_text_height(self._handle, height)

    def get_text_height(self) -> float:
        """Returns the height of texts drawn without one."""
        return float(_lib.dxf_get_text_height(self._handle))

    def set_units(self, units: int) -> None:
        """Names the unit of the drawing's lengths, the codes of $INSUNITS (written in release 2000
        files alone): 0 unitless, 1 inches, 4 millimetres, 5 centimetres, 6 metres, ... up to 20; a
        code outside them keeps the previous one."""
        _lib.dxf_set_units(self._handle, integer(units, "units"))

    def get_units(self) -> int:
        """Returns the unit of the drawing's lengths, 0 (unitless) unless set."""
        return int(_lib.dxf_get_units(self._handle))

    # --- Entities ---------------------------------------------------------------------------------
    # The calls of every entity check their numbers only when ctypes refused them: no wrapper on the way.
    def line(self, x1: float, y1: float, x2: float, y2: float) -> None:
        """Draws a line from (x1, y1) to (x2, y2)."""
        try:
            _line(self._handle, x1, y1, x2, y2)
        except ctypes.ArgumentError:
            explain_reals((("x1", x1), ("y1", y1), ("x2", x2), ("y2", y2)))
            raise

    def point(self, x: float, y: float) -> None:
        """Draws a point."""
        try:
            _point(self._handle, x, y)
        except ctypes.ArgumentError:
            explain_reals((("x", x), ("y", y)))
            raise

    @reals
    def solid(self, x1: float, y1: float, x2: float, y2: float, x3: float, y3: float, x4: float,
              y4: float) -> None:
        """Draws a filled area with four corners, in the order given."""
        _lib.dxf_solid(self._handle, x1, y1, x2, y2, x3, y3, x4, y4)

    def circle(self, x: float, y: float, r: float) -> None:
        """Draws a circle, hatched when a hatch pattern is set."""
        try:
            _circle(self._handle, x, y, r)
        except ctypes.ArgumentError:
            explain_reals((("x", x), ("y", y), ("r", r)))
            raise

    def arc(self, x1: float, y1: float, x2: float, y2: float, start: float, end: float) -> None:
        """Draws an arc inside the box from the top-left (x1, y1) to the bottom-right (x2, y2),
        counter-clockwise from start to end (degrees)."""
        try:
            _arc(self._handle, x1, y1, x2, y2, start, end)
        except ctypes.ArgumentError:
            explain_reals((("x1", x1), ("y1", y1), ("x2", x2), ("y2", y2), ("start", start), ("end", end)))
            raise

    @reals
    def ellipse(self, x1: float, y1: float, x2: float, y2: float) -> None:
        """Draws an ellipse inside the box from the top-left (x1, y1) to the bottom-right (x2, y2)."""
        _lib.dxf_ellipse(self._handle, x1, y1, x2, y2)

    def polyline(self, points: Points, closed: Union[bool, int] = False) -> None:
        """Draws a polyline through points: (x, y) pairs, or flat x, y numbers as in C++."""
        xy, count = _coordinates(points)
        _lib.dxf_polyline(self._handle, xy, count, 1 if closed else 0)

    def polygon(self, points: Points) -> None:
        """Draws a closed polyline, hatched when a hatch pattern is set."""
        xy, count = _coordinates(points)
        _lib.dxf_polygon(self._handle, xy, count)

    @reals
    def rectangle(self, x1: float, y1: float, x2: float, y2: float) -> None:
        """Draws a closed rectangle from one corner to the opposite one, hatched when a pattern is set."""
        _lib.dxf_rectangle(self._handle, x1, y1, x2, y2)

    def text(self, x: float, y: float, text: Text, horizontal: int = 0, vertical: int = 4, rotation: float = 0,
             height: Optional[float] = None) -> None:
        """Draws a text justified to (x, y): horizontal 0 left, 1 centre, 2 right; vertical 1 middle,
        3 top, 4 baseline; rotation in degrees; height None for the current text height."""
        utf8, h, v = _text_bytes(text, "text"), integer(horizontal, "horizontal"), integer(vertical, "vertical")
        try:
            if height is None:
                _text(self._handle, x, y, utf8, h, v, rotation)
            else:
                _text_sized(self._handle, x, y, height, utf8, h, v, rotation)
        except ctypes.ArgumentError:
            explain_reals((("x", x), ("y", y), ("height", 0.0 if height is None else height), ("rotation", rotation)))
            raise

    # --- Blocks, hatches, dimension lines ---------------------------------------------------------
    def begin_block(self, name: Text) -> None:
        """Opens a block definition: later drawing calls go into it until end_block()."""
        _lib.dxf_begin_block(self._handle, _text_bytes(name, "name"))

    def end_block(self) -> None:
        """Closes the open block definition."""
        _lib.dxf_end_block(self._handle)

    @reals
    def insert_block(self, name: Text, x: float, y: float) -> None:
        """Inserts a block at (x, y)."""
        _lib.dxf_insert_block(self._handle, _text_bytes(name, "name"), x, y)

    @reals
    def insert_file(self, path: Path, block: Text, x: float = 0.0, y: float = 0.0, scale: float = 1.0,
                    rotation: float = 0.0, fields: Optional[Dict[Text, Text]] = None) -> bool:
        """Reads a DXF file into the drawing: its model space becomes the block `block`, inserted at (x, y)
        with a scale and a rotation in degrees. `fields` (a dict of a title block's field names to values)
        fills the template's attributes by tag and its "{{name}}" placeholders. Returns True when the file
        was read; otherwise message 19 said why (import_note() gives what and where)."""
        if fields is None:
            array, count = None, 0
        else:
            texts = []
            for name, value in fields.items():
                texts += [_text_bytes(name, "field name"), _text_bytes(value, "field value")]
            array, count = (ctypes.c_char_p * len(texts))(*texts), len(texts) // 2
        read: int = _lib.dxf_insert_file(self._handle, _path(path), _text_bytes(block, "block"), x, y, scale,
                                         rotation, array, count)
        return read == 1

    def import_note(self) -> str:
        """What the last insert_file said beside its message: why the file was not read, or the kinds it
        could not carry and the tags that named no field; "" when it had nothing to say."""
        return _name(_lib.dxf_get_import_note, self._handle)

    def hatch_polyline(self, points: Points) -> None:
        """Hatches the area inside the boundary points with the current hatch pattern."""
        xy, count = _coordinates(points)
        _lib.dxf_hatch_polyline(self._handle, xy, count)

    @reals
    def dimension_line(self, text: Text, x1: float, y1: float, x2: float, y2: float, side: int, offset: float,
                       text_height: float, extension: float, arrow_size: float, text_color: Optional[int] = None,
                       placement: int = 0, *, text_colour: Optional[int] = None) -> None:
        """Draws a linear dimension from P1 to P2 with its measurement text (see CDXFDrawing::DimensionLine)."""
        color = integer(alias(text_color, text_colour, "text_color"), "text_color")
        _lib.dxf_dimension_line(self._handle, _text_bytes(text, "text"), x1, y1, x2, y2, integer(side, "side"),
                                offset, text_height, extension, arrow_size, color, integer(placement, "placement"))

    # --- Sheet tables -----------------------------------------------------------------------------
    # The sizes the tables return are those of the C interface: the drawn table's width and height
    # multiplied by s once more (s squared times the size at scale 1), in drawing units; at s = 1 the
    # size itself.
    def wprowadz_dane_do_tabeli_glownej(self, *texts: Text) -> None:
        """Replaces the eighteen texts of the title block (any may be empty)."""
        if len(texts) != 18:
            raise TypeError(f"the title block takes 18 texts, {len(texts)} were given")
        _lib.dxf_wprowadz_dane_do_tabeli_glownej(self._handle,
                                                  *(_text_bytes(t, f"texts[{i}]") for i, t in enumerate(texts)))

    @reals
    def rysuj_tabele_glowna(self, x: float, y: float, s: float = 1.0) -> Tuple[float, float]:
        """Draws the title block at its top-left corner (x, y), scaled by s; returns (width, height): the
        drawn block's size multiplied by s once more (at s = 1, its size)."""
        return _size(_lib.dxf_rysuj_tabele_glowna, self._handle, x, y, s)

    @reals
    def dodaj_wiersz_do_tabeli_stali_profilowej(self, count: int, profile: Text, length: float, unit_weight: float,
                                                material: Text, remarks: Text = "") -> None:
        """Adds a row to the steel-profile schedule: pieces, profile, length of one (mm), kg/m, material."""
        _lib.dxf_dodaj_wiersz_do_tabeli_stali_profilowej(self._handle, integer(count, "count"),
                                                         _text_bytes(profile, "profile"), length, unit_weight,
                                                         _text_bytes(material, "material"),
                                                         _text_bytes(remarks, "remarks"))

    def usun_wiersze_z_tabeli_stali_profilowej(self) -> None:
        """Removes every row of the steel-profile schedule."""
        _lib.dxf_usun_wiersze_z_tabeli_stali_profilowej(self._handle)

    @reals
    def rysuj_wykaz_stali_profilowej(self, x: float, y: float, structure_class: Text, s: float = 1.0,
                                     rows: Iterable[Sequence[Any]] = ()) -> Tuple[float, float]:
        """Adds rows (count, profile, length, unit_weight, material, remarks) to the steel-profile
        schedule, then draws it at its top-left corner (x, y), scaled by s; returns (width, height): the
        drawn schedule's size multiplied by s once more (at s = 1, its size)."""
        for row in rows:
            self.dodaj_wiersz_do_tabeli_stali_profilowej(*row)
        return _size(_lib.dxf_rysuj_wykaz_stali_profilowej, self._handle, x, y,
                     _text_bytes(structure_class, "structure_class"), s)

    def wprowadz_numer_wykazu_stali_profilowej(self, number: Text) -> None:
        """Sets the number the steel-profile schedule's title ends with; an empty one leaves the title as it is."""
        _lib.dxf_wprowadz_numer_wykazu_stali_profilowej(self._handle, _text_bytes(number, "number"))

    def plan_wykazu_stali_profilowej(self) -> Dict[str, Any]:
        """Returns what the steel-profile schedule would print now, as a dict: "rows" (a list of dicts of
        "metres" and "weight"), "total", "allowance", "with_allowance" (kg), "materials" and "title"."""
        plan: Dict[str, Any] = json.loads(_name(_lib.dxf_plan_wykazu_stali_profilowej, self._handle))
        return plan

    @reals
    def dodaj_wiersz_do_tabeli_stali_zbrojeniowej(self, diameter: float, length: float, count: int,
                                                  grade: Text, mark: Optional[Union[Text, int]] = None) -> None:
        """Adds a bar row to the reinforcement schedule: diameter (mm), length of one bar (cm), bars, grade,
        and the bar's own mark ("12", "12a"), which the NR column prints when every row has one of its own."""
        if mark is None:
            _lib.dxf_dodaj_wiersz_do_tabeli_stali_zbrojeniowej(self._handle, diameter, length,
                                                               integer(count, "count"), _text_bytes(grade, "grade"))
        else:
            _lib.dxf_dodaj_wiersz_do_tabeli_stali_zbrojeniowej_z_numerem(
                self._handle, diameter, length, integer(count, "count"), _text_bytes(grade, "grade"),
                _text_bytes(mark if isinstance(mark, (str, bytes)) else str(mark), "mark"))

    def usun_wiersze_z_tabeli_stali_zbrojeniowej(self) -> None:
        """Removes every bar row of the reinforcement schedule."""
        _lib.dxf_usun_wiersze_z_tabeli_stali_zbrojeniowej(self._handle)

    @reals
    def rysuj_wykaz_stali_zbrojeniowej(self, x: float, y: float, concrete: Text, s: float = 1.0, a: Union[bool, int] = False,
                                       b: int = 1, rows: Iterable[Sequence[Any]] = ()) -> Tuple[float, float]:
        """Adds rows (diameter, length, count, grade) to the reinforcement schedule, then draws it at its
        top-left corner (x, y), scaled by s, with the masses for b identical elements when a is true;
        returns (width, height): the drawn schedule's size multiplied by s once more (at s = 1, its
        size)."""
        for row in rows:
            self.dodaj_wiersz_do_tabeli_stali_zbrojeniowej(*row)
        return _size(_lib.dxf_rysuj_wykaz_stali_zbrojeniowej, self._handle, x, y, _text_bytes(concrete, "concrete"),
                     s, 1 if a else 0, integer(b, "b"))

    def wprowadz_opcje_wykazu_stali_zbrojeniowej(self, wide_groups: bool = False, grand_total: bool = False,
                                                 two_decimal_unit_masses: bool = False) -> None:
        """Sets what the reinforcement schedule is drawn with beyond its standard layout, for every later
        drawing and plan: wide_groups gives a grade with more diameters than the standard columns one column
        for each; grand_total adds a row of the mass of every grade together ("MASA CAŁKOWITA [kg]");
        two_decimal_unit_masses takes the printed tables' 1.58, 2.00, 2.47 ... kg/m. Without arguments the
        standard layout, as at first."""
        _lib.dxf_wprowadz_opcje_wykazu_stali_zbrojeniowej(self._handle, (1 if wide_groups else 0) |
                                                          (2 if grand_total else 0) |
                                                          (4 if two_decimal_unit_masses else 0))

    def wprowadz_element_wykazu_stali_zbrojeniowej(self, element: Text) -> None:
        """Sets the element the reinforcement schedule is of, after its title ("WYKAZ STALI ZBROJENIOWEJ –
        B-1"), for every later drawing and plan; an empty one leaves the title alone."""
        _lib.dxf_wprowadz_element_wykazu_stali_zbrojeniowej(self._handle, _text_bytes(element, "element"))

    def plan_wykazu_stali_zbrojeniowej(self, a: Union[bool, int] = False, b: int = 1) -> Dict[str, Any]:
        """Returns what the reinforcement schedule would print if it were drawn now (with the masses for b
        identical elements when a is true), as a dict of the members dxf_plan_wykazu_stali_zbrojeniowej
        describes: "grades" (each with its "columns"), "rows", "notes", the masses, "split", "steel_list"..."""
        plan: Dict[str, Any] = json.loads(_name(_lib.dxf_plan_wykazu_stali_zbrojeniowej, self._handle, 1 if a else 0,
                                                integer(b, "b")))
        return plan

    def wiersze_stali_zbrojeniowej(self) -> int:
        """Returns how many bar rows the reinforcement schedule holds."""
        return int(_lib.dxf_wiersze_stali_zbrojeniowej(self._handle))

    def dodaj_do_zestawienia_stali_zbrojeniowej(self, a: Union[bool, int] = False, b: int = 1) -> None:
        """Adds the reinforcement schedule as it would be drawn now to the drawing's summary of steel over
        the elements' schedules, with the masses for b identical elements when a is true."""
        _lib.dxf_dodaj_do_zestawienia_stali_zbrojeniowej(self._handle, 1 if a else 0, integer(b, "b"))

    def rysuj_zestawienie_stali_zbrojeniowej(self, x: float, y: float, s: float = 1.0) -> Tuple[float, float]:
        """Draws the summary of steel over the schedules added ("ZESTAWIENIE STALI ZBROJENIOWEJ") at its
        top-left corner (x, y), scaled by s; returns its size multiplied by s once more."""
        return _size(_lib.dxf_rysuj_zestawienie_stali_zbrojeniowej, self._handle, x, y, s)

    # --- Continued tables -------------------------------------------------------------------------
    # A table too long for its room is drawn in parts, by the library's rule: each part holds the rows from
    # its first on that fit a room's height (drawing units, from the top of its title, which stands s over
    # y) under the whole heading, the parts after the first titled with " (cd.)", the totals on the last
    # alone. next is the first row of the next part, 0 after the last part, -1 when nothing fits (or was
    # drawn).
    @reals
    def rysuj_czesc_wykazu_stali_zbrojeniowej(self, x: float, y: float, concrete: Text, first: int, room: float,
                                              s: float = 1.0, a: Union[bool, int] = False,
                                              b: int = 1) -> Tuple[int, float, float]:
        """Draws the part of the reinforcement schedule from bar row first (1 up) that fits a room of height
        room at its top-left corner (x, y); returns (next, width, height), the size multiplied by s once
        more."""
        return _part(_lib.dxf_rysuj_czesc_wykazu_stali_zbrojeniowej, self._handle, x, y,
                     _text_bytes(concrete, "concrete"), s, 1 if a else 0, integer(b, "b"), integer(first, "first"),
                     room)

    @reals
    def czesc_wykazu_stali_zbrojeniowej(self, first: int, room: float, s: float = 1.0, a: Union[bool, int] = False,
                                        b: int = 1) -> Tuple[int, float, float]:
        """Returns (next, width, height) of the part rysuj_czesc_wykazu_stali_zbrojeniowej would draw, without
        drawing it."""
        return _part(_lib.dxf_czesc_wykazu_stali_zbrojeniowej, self._handle, s, 1 if a else 0, integer(b, "b"),
                     integer(first, "first"), room)

    @reals
    def rysuj_czesc_wykazu_stali_profilowej(self, x: float, y: float, structure_class: Text, first: int, room: float,
                                            s: float = 1.0) -> Tuple[int, float, float]:
        """Draws the part of the steel-profile schedule from row first (1 up) that fits a room of height room
        (from the top of its table, which holds its title) at its top-left corner (x, y); returns (next, width,
        height), the size multiplied by s once more."""
        return _part(_lib.dxf_rysuj_czesc_wykazu_stali_profilowej, self._handle, x, y,
                     _text_bytes(structure_class, "structure_class"), s, integer(first, "first"), room)

    @reals
    def czesc_wykazu_stali_profilowej(self, first: int, room: float, s: float = 1.0) -> Tuple[int, float, float]:
        """Returns (next, width, height) of the part rysuj_czesc_wykazu_stali_profilowej would draw, without
        drawing it."""
        return _part(_lib.dxf_czesc_wykazu_stali_profilowej, self._handle, s, integer(first, "first"), room)

    def wiersze_zestawienia_stali_zbrojeniowej(self) -> int:
        """Returns how many lines the summary of steel has over the mass of all (each grade's and diameter's,
        and each grade's "RAZEM"), as its parts count their rows."""
        return int(_lib.dxf_wiersze_zestawienia_stali_zbrojeniowej(self._handle))

    @reals
    def rysuj_czesc_zestawienia_stali_zbrojeniowej(self, x: float, y: float, first: int, room: float,
                                                   s: float = 1.0) -> Tuple[int, float, float]:
        """Draws the part of the summary of steel from line first (1 up) that fits a room of height room at its
        top-left corner (x, y); returns (next, width, height), the size multiplied by s once more."""
        return _part(_lib.dxf_rysuj_czesc_zestawienia_stali_zbrojeniowej, self._handle, x, y, s,
                     integer(first, "first"), room)

    @reals
    def czesc_zestawienia_stali_zbrojeniowej(self, first: int, room: float, s: float = 1.0) -> Tuple[int, float, float]:
        """Returns (next, width, height) of the part rysuj_czesc_zestawienia_stali_zbrojeniowej would draw,
        without drawing it."""
        return _part(_lib.dxf_czesc_zestawienia_stali_zbrojeniowej, self._handle, s, integer(first, "first"), room)

    @reals
    def rysuj_wykaz_stali_zbrojeniowej_w_czesciach(self, x: float, y: float, concrete: Text,
                                                   heights: Union[float, Iterable[float]], s: float = 1.0,
                                                   a: Union[bool, int] = False, b: int = 1,
                                                   gap: Optional[float] = None,
                                                   draw: bool = True) -> List[SchedulePart]:
        """Draws the reinforcement schedule continued in parts side by side from (x, y), gap apart (s, one
        table unit, by default): each part holds the rows that fit the next of heights (one height, or the
        rooms' heights in turn, the last for every further part). Returns the parts; with draw=False only
        what they would be. Raises ValueError, drawing nothing, when a room holds not even the heading and
        one row."""
        n, flag, count = self.wiersze_stali_zbrojeniowej(), 1 if a else 0, integer(b, "b")
        text = _text_bytes(concrete, "concrete")

        def query(first: int, room: float) -> Tuple[int, float, float]:
            return _part(_lib.dxf_czesc_wykazu_stali_zbrojeniowej, self._handle, s, flag, count, first, room)

        def draw_part(at: float, first: int, room: float) -> Tuple[int, float, float]:
            return _part(_lib.dxf_rysuj_czesc_wykazu_stali_zbrojeniowej, self._handle, at, y, text, s, flag,
                         count, first, room)

        return _continued(query, draw_part if draw else None, n, x, y, heights, s, gap)

    @reals
    def rysuj_wykaz_stali_profilowej_w_czesciach(self, x: float, y: float, structure_class: Text,
                                                 heights: Union[float, Iterable[float]], s: float = 1.0,
                                                 gap: Optional[float] = None,
                                                 draw: bool = True) -> List[SchedulePart]:
        """Draws the steel-profile schedule continued in parts side by side from (x, y), as
        rysuj_wykaz_stali_zbrojeniowej_w_czesciach draws the reinforcement schedule; each room's height is
        measured from the top of the table, which holds the title."""
        text = _text_bytes(structure_class, "structure_class")

        def query(first: int, room: float) -> Tuple[int, float, float]:
            return _part(_lib.dxf_czesc_wykazu_stali_profilowej, self._handle, s, first, room)

        def draw_part(at: float, first: int, room: float) -> Tuple[int, float, float]:
            return _part(_lib.dxf_rysuj_czesc_wykazu_stali_profilowej, self._handle, at, y, text, s, first, room)

        rows = len(self.plan_wykazu_stali_profilowej()["rows"])
        return _continued(query, draw_part if draw else None, rows, x, y, heights, s, gap)

    @reals
    def rysuj_zestawienie_stali_zbrojeniowej_w_czesciach(self, x: float, y: float,
                                                        heights: Union[float, Iterable[float]], s: float = 1.0,
                                                        gap: Optional[float] = None,
                                                        draw: bool = True) -> List[SchedulePart]:
        """Draws the summary of steel continued in parts side by side from (x, y), as
        rysuj_wykaz_stali_zbrojeniowej_w_czesciach draws the schedule; its rows are its lines (each grade's
        and diameter's, and each grade's "RAZEM")."""

        def query(first: int, room: float) -> Tuple[int, float, float]:
            return _part(_lib.dxf_czesc_zestawienia_stali_zbrojeniowej, self._handle, s, first, room)

        def draw_part(at: float, first: int, room: float) -> Tuple[int, float, float]:
            return _part(_lib.dxf_rysuj_czesc_zestawienia_stali_zbrojeniowej, self._handle, at, y, s, first, room)

        lines = int(_lib.dxf_wiersze_zestawienia_stali_zbrojeniowej(self._handle))
        return _continued(query, draw_part if draw else None, lines, x, y, heights, s, gap)


def find_template_area(path: Path) -> Dict[str, Any]:
    """Finds the drawing area of a sheet template (docs/import.md): the box of what it draws on a layer
    OBSZAR, else the largest rectangle inside its outer closed polyline that none of its entities
    enters. Returns {"frame": (x0, y0, x1, y1), "area": (x0, y0, x1, y1), "base": (x, y), "mm_per_unit":
    float, "marked": bool} in the template's units; raises ValueError saying why when it has none."""
    values = (ctypes.c_double * 12)()
    why = ctypes.create_string_buffer(1024)
    if _lib.dxf_find_template_area(_path(path), values, why, len(why)) != 1:
        raise ValueError(why.value.decode("utf-8", "replace"))
    return {"frame": tuple(values[0:4]), "area": tuple(values[4:8]), "base": tuple(values[8:10]),
            "mm_per_unit": values[10], "marked": values[11] == 1}
