"""dxfdrawing: CAD drawings written as DXF files, from Python, over the library's C interface.

    import dxfdrawing
    with dxfdrawing.Drawing("plan.dxf", layer="KONTUR", colour=7, version=1) as d:
        d.add_layer("OSIE", 1)
        d.rectangle(0, 0, 300, 500)
        d.set_current_layer("OSIE")
        d.line(150, -50, 150, 550)
        d.text(150, 560, "Przekrój A-A", horizontal=1, height=25)

The file is written when the with block ends (or by close()); a file that could not be written raises
DXFError there. The library's other messages are DXFWarning warnings. Both carry the message's number,
identifier (a name of dxfdrawing.messages), text and drawing. The shared library is found
beside this package, in its install prefix, or at the path in the environment variable
DXFDRAWING_LIBRARY.
"""
from . import messages
from ._drawing import Drawing, _lib
from ._messages import DXFError, DXFWarning

__all__ = ["Drawing", "DXFError", "DXFWarning", "abi_version", "library_path", "messages"]
__version__ = "1.0.0"

#: The path (or name) of the shared library that was loaded.
library_path = _lib._name


def abi_version():
    """Returns the ABI version of the loaded library's C interface."""
    return _lib.dxf_abi_version()
