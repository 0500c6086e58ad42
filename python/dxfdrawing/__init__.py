"""dxfdrawing: CAD drawings written as DXF files, from Python, over the library's C interface.

    import dxfdrawing
    with dxfdrawing.Drawing("plan.dxf", layer="KONTUR", color=7, version="R2000") as d:
        d.add_layer("OSIE", 1)
        d.rectangle(0, 0, 300, 500)
        d.set_current_layer("OSIE")
        d.line(150, -50, 150, 550)
        d.text(150, 560, "Przekrój A-A", horizontal=1, height=25)

The file is opened at once (a path that cannot be opened raises DXFFileError, an OSError) and written
when the with block ends (or by close()); a block that ends by an exception writes nothing and leaves
the file empty. A file that could not be written raises DXFFileError there. The library's other
messages are DXFWarning warnings; both carry the message's number, identifier (a name of
dxfdrawing.messages), text and drawing. Arguments of the wrong kind raise TypeError, integers the C int
cannot hold OverflowError, texts and paths with a NUL ValueError. The shared library is found
beside this package, in its install prefix, or at the path in the environment variable
DXFDRAWING_LIBRARY.
"""
from . import messages
from ._drawing import Drawing, SchedulePart, _lib, find_template_area
from ._messages import DXFError, DXFFileError, DXFWarning

__all__ = ["Drawing", "DXFError", "DXFFileError", "DXFWarning", "SchedulePart", "abi_version", "find_template_area",
           "library_path", "messages"]
__version__ = "1.0.0"

#: The path (or name) of the shared library that was loaded.
library_path: str = _lib._name


def abi_version() -> int:
    """Returns the ABI version of the loaded library's C interface."""
    return int(_lib.dxf_abi_version())
