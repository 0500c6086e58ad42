"""Drawing: one drawing of the C interface, written to its file by close() or at the end of a with block."""
import atexit
import ctypes
import json
import numbers
import os
import weakref

from . import _library, _messages
from ._messages import DXFError, Held

_lib = _library.load()


def _checked(result, func, args):
    # After every call with a drawing: an exception a warning raised in the callback, then a closed
    # drawing (whose null handle the library ignored).
    if _messages.waiting:
        _messages.raise_waiting()
    if args[0] is None:
        raise ValueError("the drawing is closed")
    return result


for _name, _result, _after in _library.FUNCTIONS:
    if _after is not None and _name != "dxf_drawing_close":
        getattr(_lib, _name).errcheck = _checked

# The handler stays referenced here for as long as the library may call it.
_handler = _library.MESSAGE_HANDLER(_messages.on_message)
_lib.dxf_set_message_handler(_handler, None)
_open = weakref.WeakSet()


@atexit.register
def _release():
    # Drawings still open are written as the C++ destructors would, their messages still warnings;
    # then the library gets its default handler back before the interpreter goes.
    for drawing in list(_open):
        try:
            drawing.close()
        except DXFError as e:
            _messages.warn(e.number, e.text)
    _lib.dxf_set_message_handler(_library.MESSAGE_HANDLER(), None)


def _utf8(text):
    if isinstance(text, str):
        # A lone surrogate goes on as invalid UTF-8, which the library writes as '?' with message 16.
        return text.encode("utf-8", "surrogatepass")
    if isinstance(text, bytes):
        return text
    raise TypeError(f"a text must be str, not {type(text).__name__}")


def _path(path):
    path = os.fspath(path)
    if os.name == "nt":
        # The library opens a UTF-8 path through its UTF-16 form.
        return _utf8(os.fsdecode(path))
    return os.fsencode(path)  # elsewhere the bytes of the name, as the file system has them


def _coordinates(points):
    """A ctypes array of x, y pairs and the number of points, from (x, y) pairs or flat numbers."""
    points = list(points)
    if points and not isinstance(points[0], numbers.Real):
        flat = []
        for p in points:
            x, y = p
            flat += (x, y)
    else:
        flat = points
        if len(flat) % 2:
            raise ValueError("flat coordinates come in x, y pairs: an odd count was given")
    return (ctypes.c_double * len(flat))(*flat), len(flat) // 2


def _name(getter, handle, *args):
    length = getter(handle, *args, None, 0)
    buffer = ctypes.create_string_buffer(length + 1)
    getter(handle, *args, buffer, length + 1)
    return buffer.value.decode("utf-8", "replace")


def _size(draw, handle, *args):
    width, height = ctypes.c_double(), ctypes.c_double()
    draw(handle, *args, ctypes.byref(width), ctypes.byref(height))
    return width.value, height.value


# Bound once: the drawing calls below are the per-entity path.
_line, _point, _circle, _arc = _lib.dxf_line, _lib.dxf_point, _lib.dxf_circle, _lib.dxf_arc
_text, _text_sized = _lib.dxf_text, _lib.dxf_text_sized


class Drawing:
    """One drawing and its file, created at once and written by close() (or at the end of a with
    block, or when the interpreter ends). Coordinates are drawing units, angles degrees
    counter-clockwise, colours colour indexes (7 white or black, 256 by layer), texts str.

    path: the file (str, bytes or a path-like object); layer and colour: the first layer and its
    colour; version: 1 for release 2000 ("AC1015"), any other value for release 14 ("AC1014").
    """

    def __init__(self, path, layer="0", colour=7, version=1):
        self.path = path
        self._handle = None
        with Held() as held:
            handle = _lib.dxf_drawing_new(_path(path), _utf8(layer), colour, version)
        if not handle:
            raise MemoryError("dxfdrawing: no memory for a drawing")
        self._handle = ctypes.c_void_p(handle)
        _open.add(self)
        # A file that could not be opened is reported by close(); the rest at once.
        self._file_messages = [m for m in held if 1 <= m[0] <= 7]
        for number, text in held:
            if not 1 <= number <= 7:
                _messages.warn(number, text)

    # --- The file ---------------------------------------------------------------------------------
    def close(self):
        """Writes the file (unless will_be_drawn(False)) and frees the drawing; a second call does
        nothing. Raises DXFError when the file was not written."""
        handle, self._handle = self._handle, None
        if handle is None:
            return
        _open.discard(self)
        with Held() as held:
            number = _lib.dxf_drawing_close(handle)
        said = self._file_messages + held
        for n, text in held:
            if n != number:
                _messages.warn(n, text)
        if number:
            text = next((t for n, t in reversed(said) if n == number), "")
            raise DXFError(number, text)

    @property
    def closed(self):
        """True once close() ran."""
        return self._handle is None

    def __enter__(self):
        return self

    def __exit__(self, kind, value, traceback):
        if kind is None:
            self.close()
            return False
        # The body's exception goes on; a failed write beside it becomes a warning.
        try:
            self.close()
        except DXFError as e:
            _messages.warn(e.number, e.text)
        return False

    def __del__(self):
        if getattr(self, "_handle", None) is not None:
            try:
                self.close()
            except DXFError as e:
                _messages.warn(e.number, e.text)

    def __repr__(self):
        state = "closed" if self.closed else "open"
        return f"<dxfdrawing.Drawing {os.fspath(self.path)!r} {state}>"

    def will_be_drawn(self, flag=True):
        """Switches writing at close off (False) or on (True)."""
        _lib.dxf_will_be_drawn(self._handle, 1 if flag else 0)

    # --- Layers, line types, styles ---------------------------------------------------------------
    def add_layer(self, name, colour):
        """Adds a layer unless one of that name exists (a negative colour switches it off)."""
        _lib.dxf_add_layer(self._handle, _utf8(name), colour)

    def set_current_layer(self, name):
        """Sets the layer of later entities."""
        _lib.dxf_set_current_layer(self._handle, _utf8(name))

    def get_current_layer(self):
        """Returns the current layer's name."""
        return _name(_lib.dxf_get_current_layer, self._handle)

    def add_line_type(self, number, scale):
        """Adds a line type of the built-in library (0 to 31) with a scale."""
        _lib.dxf_add_line_type(self._handle, number, scale)

    def set_current_line_type(self, number):
        """Sets the line type of later entities (one added before; 0, 1 and 2 always are)."""
        _lib.dxf_set_current_line_type(self._handle, number)

    def get_current_line_type(self):
        """Returns the current line type number."""
        return _lib.dxf_get_current_line_type(self._handle)

    def add_style(self, name, font):
        """Adds a text style with a font number of the built-in list (6 to 22)."""
        _lib.dxf_add_style(self._handle, _utf8(name), font)

    def set_current_style(self, name):
        """Sets the text style of later texts."""
        _lib.dxf_set_current_style(self._handle, _utf8(name))

    def get_current_style(self):
        """Returns the current text style's name."""
        return _name(_lib.dxf_get_current_style, self._handle)

    # --- Colours, hatching, text height -----------------------------------------------------------
    def set_current_color(self, colour):
        """Sets the colour index of later entities (0 to 256; others keep the current one)."""
        _lib.dxf_set_current_color(self._handle, colour)

    def get_current_color(self):
        """Returns the current colour index."""
        return _lib.dxf_get_current_color(self._handle)

    def set_current_hatch(self, number, scale=1.0):
        """Sets the hatch pattern (1 to 98, 0 for none) and its scale for later closed shapes."""
        _lib.dxf_set_current_hatch(self._handle, number, scale)

    def get_current_hatch(self):
        """Returns the current hatch pattern number (0 for none)."""
        return _lib.dxf_get_current_hatch(self._handle)

    def set_current_hatch_color(self, colour):
        """Sets the colour of later hatches."""
        _lib.dxf_set_current_hatch_color(self._handle, colour)

    def get_current_hatch_color(self):
        """Returns the hatch colour."""
        return _lib.dxf_get_current_hatch_color(self._handle)

    def set_text_height(self, height):
        """Sets the height of later texts drawn without one."""
        _lib.dxf_set_text_height(self._handle, height)

    def get_text_height(self):
        """Returns the height of texts drawn without one."""
        return _lib.dxf_get_text_height(self._handle)

    # --- Entities ---------------------------------------------------------------------------------
    def line(self, x1, y1, x2, y2):
        """Draws a line from (x1, y1) to (x2, y2)."""
        _line(self._handle, x1, y1, x2, y2)

    def point(self, x, y):
        """Draws a point."""
        _point(self._handle, x, y)

    def solid(self, x1, y1, x2, y2, x3, y3, x4, y4):
        """Draws a filled area with four corners, in the order given."""
        _lib.dxf_solid(self._handle, x1, y1, x2, y2, x3, y3, x4, y4)

    def circle(self, x, y, r):
        """Draws a circle, hatched when a hatch pattern is set."""
        _circle(self._handle, x, y, r)

    def arc(self, x1, y1, x2, y2, start, end):
        """Draws an arc inside the box from the top-left (x1, y1) to the bottom-right (x2, y2),
        counter-clockwise from start to end (degrees)."""
        _arc(self._handle, x1, y1, x2, y2, start, end)

    def ellipse(self, x1, y1, x2, y2):
        """Draws an ellipse inside the box from the top-left (x1, y1) to the bottom-right (x2, y2)."""
        _lib.dxf_ellipse(self._handle, x1, y1, x2, y2)

    def polyline(self, points, closed=False):
        """Draws a polyline through points: (x, y) pairs, or flat x, y numbers as in C++."""
        xy, count = _coordinates(points)
        _lib.dxf_polyline(self._handle, xy, count, 1 if closed else 0)

    def polygon(self, points):
        """Draws a closed polyline, hatched when a hatch pattern is set."""
        xy, count = _coordinates(points)
        _lib.dxf_polygon(self._handle, xy, count)

    def rectangle(self, x1, y1, x2, y2):
        """Draws a closed rectangle from one corner to the opposite one, hatched when a pattern is set."""
        _lib.dxf_rectangle(self._handle, x1, y1, x2, y2)

    def text(self, x, y, text, horizontal=0, vertical=4, rotation=0, height=None):
        """Draws a text justified to (x, y): horizontal 0 left, 1 centre, 2 right; vertical 1 middle,
        3 top, 4 baseline; rotation in degrees; height None for the current text height."""
        if height is None:
            _text(self._handle, x, y, _utf8(text), horizontal, vertical, rotation)
        else:
            _text_sized(self._handle, x, y, height, _utf8(text), horizontal, vertical, rotation)

    # --- Blocks, hatches, dimension lines ---------------------------------------------------------
    def begin_block(self, name):
        """Opens a block definition: later drawing calls go into it until end_block()."""
        _lib.dxf_begin_block(self._handle, _utf8(name))

    def end_block(self):
        """Closes the open block definition."""
        _lib.dxf_end_block(self._handle)

    def insert_block(self, name, x, y):
        """Inserts a block at (x, y)."""
        _lib.dxf_insert_block(self._handle, _utf8(name), x, y)

    def insert_file(self, path, block, x=0.0, y=0.0, scale=1.0, rotation=0.0, fields=None):
        """Reads a DXF file into the drawing: its model space becomes the block `block`, inserted at (x, y)
        with a scale and a rotation in degrees. `fields` (a dict of a title block's field names to values)
        fills the template's attributes by tag and its "{{name}}" placeholders. Returns True when the file
        was read; otherwise message 18 said why."""
        if fields is None:
            array, count = None, 0
        else:
            texts = []
            for name, value in fields.items():
                texts += [_utf8(name), _utf8(value)]
            array, count = (ctypes.c_char_p * len(texts))(*texts), len(texts) // 2
        return _lib.dxf_insert_file(self._handle, _path(path), _utf8(block), x, y, scale, rotation, array, count) == 1

    def hatch_polyline(self, points):
        """Hatches the area inside the boundary points with the current hatch pattern."""
        xy, count = _coordinates(points)
        _lib.dxf_hatch_polyline(self._handle, xy, count)

    def dimension_line(self, text, x1, y1, x2, y2, side, offset, text_height, extension, arrow_size,
                       text_colour, placement=0):
        """Draws a linear dimension from P1 to P2 with its measurement text (see CDXFDrawing::DimensionLine)."""
        _lib.dxf_dimension_line(self._handle, _utf8(text), x1, y1, x2, y2, side, offset, text_height, extension,
                                arrow_size, text_colour, placement)

    # --- Sheet tables -----------------------------------------------------------------------------
    def wprowadz_dane_do_tabeli_glownej(self, *texts):
        """Replaces the eighteen texts of the title block (any may be empty)."""
        if len(texts) != 18:
            raise TypeError(f"the title block takes 18 texts, {len(texts)} were given")
        _lib.dxf_wprowadz_dane_do_tabeli_glownej(self._handle, *map(_utf8, texts))

    def rysuj_tabele_glowna(self, x, y, s=1.0):
        """Draws the title block at its top-left corner (x, y), scaled by s; returns (width, height)."""
        return _size(_lib.dxf_rysuj_tabele_glowna, self._handle, x, y, s)

    def dodaj_wiersz_do_tabeli_stali_profilowej(self, count, profile, length, unit_weight, material, remarks=""):
        """Adds a row to the steel-profile schedule: pieces, profile, length of one (mm), kg/m, material."""
        _lib.dxf_dodaj_wiersz_do_tabeli_stali_profilowej(self._handle, count, _utf8(profile), length, unit_weight,
                                                         _utf8(material), _utf8(remarks))

    def usun_wiersze_z_tabeli_stali_profilowej(self):
        """Removes every row of the steel-profile schedule."""
        _lib.dxf_usun_wiersze_z_tabeli_stali_profilowej(self._handle)

    def rysuj_wykaz_stali_profilowej(self, x, y, structure_class, s=1.0, rows=()):
        """Adds rows (count, profile, length, unit_weight, material, remarks) to the steel-profile
        schedule, then draws it at its top-left corner (x, y), scaled by s; returns (width, height)."""
        for row in rows:
            self.dodaj_wiersz_do_tabeli_stali_profilowej(*row)
        return _size(_lib.dxf_rysuj_wykaz_stali_profilowej, self._handle, x, y, _utf8(structure_class), s)

    def wprowadz_numer_wykazu_stali_profilowej(self, number):
        """Sets the number the steel-profile schedule's title ends with; an empty one leaves the title as it is."""
        _lib.dxf_wprowadz_numer_wykazu_stali_profilowej(self._handle, _utf8(number))

    def plan_wykazu_stali_profilowej(self):
        """Returns what the steel-profile schedule would print now, as a dict: "rows" (a list of dicts of
        "metres" and "weight"), "total", "allowance", "with_allowance" (kg), "materials" and "title"."""
        return json.loads(_name(_lib.dxf_plan_wykazu_stali_profilowej, self._handle))

    def dodaj_wiersz_do_tabeli_stali_zbrojeniowej(self, diameter, length, count, grade):
        """Adds a bar row to the reinforcement schedule: diameter (mm), length of one bar (cm), bars, grade."""
        _lib.dxf_dodaj_wiersz_do_tabeli_stali_zbrojeniowej(self._handle, diameter, length, count, _utf8(grade))

    def usun_wiersze_z_tabeli_stali_zbrojeniowej(self):
        """Removes every bar row of the reinforcement schedule."""
        _lib.dxf_usun_wiersze_z_tabeli_stali_zbrojeniowej(self._handle)

    def rysuj_wykaz_stali_zbrojeniowej(self, x, y, concrete, s=1.0, a=0, b=1, rows=()):
        """Adds rows (diameter, length, count, grade) to the reinforcement schedule, then draws it at its
        top-left corner (x, y), scaled by s, with the masses for b identical elements when a is true;
        returns (width, height)."""
        for row in rows:
            self.dodaj_wiersz_do_tabeli_stali_zbrojeniowej(*row)
        return _size(_lib.dxf_rysuj_wykaz_stali_zbrojeniowej, self._handle, x, y, _utf8(concrete), s,
                     1 if a else 0, b)

    def plan_wykazu_stali_zbrojeniowej(self, a=0, b=1):
        """Returns what the reinforcement schedule would print if it were drawn now (with the masses for b
        identical elements when a is true), as a dict of the members dxf_plan_wykazu_stali_zbrojeniowej
        describes: "grades" (each with its "columns"), "rows", "notes", the masses, "split", "steel_list"..."""
        return json.loads(_name(_lib.dxf_plan_wykazu_stali_zbrojeniowej, self._handle, 1 if a else 0, b))

    def wiersze_stali_zbrojeniowej(self):
        """Returns how many bar rows the reinforcement schedule holds."""
        return _lib.dxf_wiersze_stali_zbrojeniowej(self._handle)
