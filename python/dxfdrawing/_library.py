"""Finds the shared library with the C interface, loads it and declares its functions for ctypes."""
import ctypes
import os
import sys
from pathlib import Path
from typing import Any, List, Tuple

# The interface this package is written for; a library of another ABI version is refused.
ABI_VERSION = 1
SOVERSION = 1

# functions: begin (generated from dxfdrawing_c.h by tools/c-exports: do not edit)
_D = ctypes.c_double
_I = ctypes.c_int
_U = ctypes.c_uint
_S = ctypes.c_char_p
_BUFFER = ctypes.c_char_p  # a buffer the library writes, made by ctypes.create_string_buffer
_TEXTS = ctypes.POINTER(ctypes.c_char_p)
_P = ctypes.c_void_p
_SIZE = ctypes.c_size_t
_DP = ctypes.POINTER(ctypes.c_double)

MESSAGE_HANDLER = ctypes.CFUNCTYPE(None, _I, _S, _P)
DRAWING_MESSAGE_HANDLER = ctypes.CFUNCTYPE(None, _P, _I, _S, _P)

# Every function of dxfdrawing_c.h: name, result type, argument types after the drawing (None: the
# function takes no drawing).
FUNCTIONS = (
    ("dxf_abi_version", _I, None),
    ("dxf_set_message_handler", _I, None),
    ("dxf_message_text", _SIZE, None),
    ("dxf_last_message", _I, ()),
    ("dxf_set_drawing_message_handler", None, (DRAWING_MESSAGE_HANDLER, _P)),
    ("dxf_drawing_new", _P, None),
    ("dxf_drawing_new_with_handler", _P, None),
    ("dxf_drawing_close", _I, ()),
    ("dxf_will_be_drawn", None, (_I,)),
    ("dxf_add_layer", None, (_S, _I)),
    ("dxf_set_current_layer", None, (_S,)),
    ("dxf_get_current_layer", _SIZE, (_BUFFER, _SIZE)),
    ("dxf_add_line_type", None, (_I, _D)),
    ("dxf_set_current_line_type", None, (_I,)),
    ("dxf_get_current_line_type", _I, ()),
    ("dxf_add_style", None, (_S, _I)),
    ("dxf_set_current_style", None, (_S,)),
    ("dxf_get_current_style", _SIZE, (_BUFFER, _SIZE)),
    ("dxf_set_current_color", None, (_I,)),
    ("dxf_get_current_color", _I, ()),
    ("dxf_set_current_hatch", None, (_I, _D)),
    ("dxf_get_current_hatch", _I, ()),
    ("dxf_set_current_hatch_color", None, (_I,)),
    ("dxf_get_current_hatch_color", _I, ()),
    ("dxf_set_text_height", None, (_D,)),
    ("dxf_get_text_height", _D, ()),
    ("dxf_set_units", None, (_I,)),
    ("dxf_get_units", _I, ()),
    ("dxf_line", None, (_D, _D, _D, _D)),
    ("dxf_point", None, (_D, _D)),
    ("dxf_solid", None, (_D, _D, _D, _D, _D, _D, _D, _D)),
    ("dxf_circle", None, (_D, _D, _D)),
    ("dxf_arc", None, (_D, _D, _D, _D, _D, _D)),
    ("dxf_ellipse", None, (_D, _D, _D, _D)),
    ("dxf_polyline", None, (_DP, _SIZE, _I)),
    ("dxf_polygon", None, (_DP, _SIZE)),
    ("dxf_rectangle", None, (_D, _D, _D, _D)),
    ("dxf_text", None, (_D, _D, _S, _I, _I, _D)),
    ("dxf_text_sized", None, (_D, _D, _D, _S, _I, _I, _D)),
    ("dxf_begin_block", None, (_S,)),
    ("dxf_end_block", None, ()),
    ("dxf_insert_block", None, (_S, _D, _D)),
    ("dxf_insert_file", _I, (_S, _S, _D, _D, _D, _D, _TEXTS, _SIZE)),
    ("dxf_get_import_note", _SIZE, (_BUFFER, _SIZE)),
    ("dxf_find_template_area", _I, None),
    ("dxf_hatch_polyline", None, (_DP, _SIZE)),
    ("dxf_dimension_line", None, (_S, _D, _D, _D, _D, _I, _D, _D, _D, _D, _I, _I)),
    ("dxf_rysuj_tabele_glowna", None, (_D, _D, _D, _DP, _DP)),
    ("dxf_wprowadz_dane_do_tabeli_glownej", None,
     (_S, _S, _S, _S, _S, _S, _S, _S, _S, _S, _S, _S, _S, _S, _S, _S, _S, _S)),
    ("dxf_dodaj_wiersz_do_tabeli_stali_profilowej", None, (_I, _S, _D, _D, _S, _S)),
    ("dxf_usun_wiersze_z_tabeli_stali_profilowej", None, ()),
    ("dxf_rysuj_wykaz_stali_profilowej", None, (_D, _D, _S, _D, _DP, _DP)),
    ("dxf_wprowadz_numer_wykazu_stali_profilowej", None, (_S,)),
    ("dxf_plan_wykazu_stali_profilowej", _SIZE, (_BUFFER, _SIZE)),
    ("dxf_dodaj_wiersz_do_tabeli_stali_zbrojeniowej", None, (_D, _D, _I, _S)),
    ("dxf_dodaj_wiersz_do_tabeli_stali_zbrojeniowej_z_numerem", None, (_D, _D, _I, _S, _S)),
    ("dxf_usun_wiersze_z_tabeli_stali_zbrojeniowej", None, ()),
    ("dxf_rysuj_wykaz_stali_zbrojeniowej", None, (_D, _D, _S, _D, _I, _I, _DP, _DP)),
    ("dxf_wprowadz_opcje_wykazu_stali_zbrojeniowej", None, (_U,)),
    ("dxf_wprowadz_element_wykazu_stali_zbrojeniowej", None, (_S,)),
    ("dxf_plan_wykazu_stali_zbrojeniowej", _SIZE, (_I, _I, _BUFFER, _SIZE)),
    ("dxf_wiersze_stali_zbrojeniowej", _I, ()),
    ("dxf_dodaj_do_zestawienia_stali_zbrojeniowej", None, (_I, _I)),
    ("dxf_rysuj_zestawienie_stali_zbrojeniowej", None, (_D, _D, _D, _DP, _DP)),
    ("dxf_rysuj_czesc_wykazu_stali_zbrojeniowej", _I, (_D, _D, _S, _D, _I, _I, _I, _D, _DP, _DP)),
    ("dxf_czesc_wykazu_stali_zbrojeniowej", _I, (_D, _I, _I, _I, _D, _DP, _DP)),
    ("dxf_rysuj_czesc_zestawienia_stali_zbrojeniowej", _I, (_D, _D, _D, _I, _D, _DP, _DP)),
    ("dxf_czesc_zestawienia_stali_zbrojeniowej", _I, (_D, _I, _D, _DP, _DP)),
    ("dxf_wiersze_zestawienia_stali_zbrojeniowej", _I, ()),
    ("dxf_rysuj_czesc_wykazu_stali_profilowej", _I, (_D, _D, _S, _D, _I, _D, _DP, _DP)),
    ("dxf_czesc_wykazu_stali_profilowej", _I, (_D, _I, _D, _DP, _DP)),
)
# Those without a drawing first.
_OWN_ARGUMENTS = {
    "dxf_abi_version": (),
    "dxf_set_message_handler": (MESSAGE_HANDLER, _P),
    "dxf_message_text": (_I, _I, _BUFFER, _SIZE),
    "dxf_drawing_new": (_S, _S, _I, _I),
    "dxf_drawing_new_with_handler": (_S, _S, _I, _I, DRAWING_MESSAGE_HANDLER, _P),
    "dxf_find_template_area": (_S, _DP, _BUFFER, _SIZE),
}
# functions: end


def library_names() -> Tuple[str, ...]:
    """The file names the library has on this system, the most specific first."""
    if sys.platform == "win32" or sys.platform == "cygwin":
        return ("dxfdrawing.dll",)
    if sys.platform == "darwin":
        return (f"libdxfdrawing.{SOVERSION}.dylib", "libdxfdrawing.dylib")
    return (f"libdxfdrawing.so.{SOVERSION}", "libdxfdrawing.so")


def _install_dirs(here: Path) -> List[Path]:
    # Written by `cmake --install`: the library's folder relative to this package's.
    try:
        from . import _install  # type: ignore[attr-defined]
    except ImportError:
        return []
    return [(here / d).resolve() for d in _install.LIBRARY_DIRS]


def candidates() -> List[str]:
    """Where the library is looked for, in order: DXFDRAWING_LIBRARY, beside the package, the install
    prefix; last the bare name, for the system's loader (LD_LIBRARY_PATH, the loader's cache)."""
    explicit = os.environ.get("DXFDRAWING_LIBRARY")
    if explicit:
        return [explicit]
    here = Path(__file__).resolve().parent
    found: List[str] = []
    for folder in [here] + _install_dirs(here):
        found += [str(folder / name) for name in library_names() if (folder / name).is_file()]
    return found + list(library_names()[:1])


def load() -> Any:
    """Loads the library and declares every function; raises ImportError naming where it looked."""
    tried: List[str] = []
    for path in candidates():
        try:
            lib = ctypes.CDLL(path)
            break
        except OSError as e:
            tried.append(f"{path}: {e}")
    else:
        raise ImportError("dxfdrawing: the shared library was not found (set DXFDRAWING_LIBRARY to its "
                          "path); tried:\n  " + "\n  ".join(tried))
    for name, result, after_drawing in FUNCTIONS:
        try:
            f = getattr(lib, name)
        except AttributeError:
            raise ImportError(f"dxfdrawing: {lib._name} has no function {name}: not a library of "
                              f"ABI version {ABI_VERSION}") from None
        f.restype = result
        f.argtypes = _OWN_ARGUMENTS[name] if after_drawing is None else (_P,) + after_drawing
    version = lib.dxf_abi_version()
    if version != ABI_VERSION:
        raise ImportError(f"dxfdrawing: {lib._name} has ABI version {version}, this package needs "
                          f"{ABI_VERSION}")
    return lib
