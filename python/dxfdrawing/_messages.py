"""The library's messages in Python: DXFError for a file that was not written, warnings for the rest.

Each drawing has a message handler of its own in the library (no handler of the process is installed).
It only notes the message; the warning is issued once the library call has returned, so a warning
filter of "error" or a showwarning hook runs outside the library and may do anything with the drawing,
close it included.
"""
import errno
import itertools
import os
import sys
import threading
import types
import warnings
import weakref
from typing import Any, List, Optional, Tuple

from . import messages as _table


class _Numbered:
    """A message of the library: its number, its identifier (a name of dxfdrawing.messages, None for a
    text without a number), its text and the Drawing it is about (None when there is none)."""

    def __init__(self, number: int, text: str, drawing: Any = None) -> None:
        super().__init__(number, text)  # type: ignore[call-arg]
        self.number = number
        row = _table.MESSAGES.get(number)
        self.identifier: Optional[str] = row[0] if row else None
        self.text = text
        self.drawing = drawing

    def __str__(self) -> str:
        return f"message {self.number}: {self.text}"


class DXFError(_Numbered, Exception):
    """A drawing's file could not be written: the message number (1 to 7 for the file, 15 for memory)
    and the message's text."""


class DXFFileError(DXFError, OSError):
    """A drawing's file could not be opened or written (messages 1 to 7), as an OSError: .filename is
    the path given, .errno the cause's error number (1 another writer holds the file or the cause has no
    other name: EBUSY; 2 and 3 the path: ENOENT; 4 EMFILE; 5 EACCES; 6 EIO; 7 ENOSPC), .strerror the
    message's text; .number, .identifier, .text and .drawing (None for a file that could not be opened)
    as in every DXFError."""

    _ERRNO = {1: errno.EBUSY, 2: errno.ENOENT, 3: errno.ENOENT, 4: errno.EMFILE, 5: errno.EACCES, 6: errno.EIO,
              7: errno.ENOSPC}

    def __init__(self, number: int, text: str, filename: Any, drawing: Any = None) -> None:
        DXFError.__init__(self, number, text, drawing)
        OSError.__init__(self, self._ERRNO.get(number, errno.EIO), text, filename)


class DXFWarning(_Numbered, UserWarning):
    """A message of the library other than a failed write, such as a character that code page 1250
    lacks (message 16)."""


_PACKAGE_DIR = os.path.dirname(os.path.abspath(__file__))
_local = threading.local()
_keys = itertools.count(1)
# key -> the Drawing, for the handler's user pointer; weak, so a drawing left alone is collected.
_drawings: "weakref.WeakValueDictionary[int, Any]" = weakref.WeakValueDictionary()
# How many messages wait on some thread to be issued after the call that raised them; read on every
# call, so a plain number.
waiting: int = 0


def new_key() -> int:
    """A key for a drawing's user pointer."""
    return next(_keys)


def bind(key: int, drawing: Any) -> None:
    """Names the Drawing of a key, for the messages of its later calls."""
    _drawings[key] = drawing


def on_drawing_message(handle: Any, number: int, utf8: Optional[bytes], user: Any) -> None:
    """The C callback of every drawing: notes the message for the end of the call; nothing else."""
    global waiting
    pending = _local.__dict__.setdefault("pending", [])
    pending.append((user or 0, number, utf8.decode("utf-8", "replace") if utf8 else ""))
    waiting += 1


def take(key: int) -> List[Tuple[int, str]]:
    """Takes the messages of one drawing waiting on this thread, in order: [(number, text)]."""
    global waiting
    pending = getattr(_local, "pending", None)
    if not pending:
        return []
    mine = [(n, t) for k, n, t in pending if k == key]
    if mine:
        _local.pending = [p for p in pending if p[0] != key]
        waiting -= len(mine)
    return mine


def warn(number: int, text: str, drawing: Any = None) -> None:
    """Issues the message as a DXFWarning from the first frame outside this package."""
    level, frame = 1, sys._getframe(0)  # type: Tuple[int, Optional[types.FrameType]]
    while frame is not None and os.path.dirname(os.path.abspath(frame.f_code.co_filename)) == _PACKAGE_DIR:
        frame = frame.f_back
        level += 1
    warnings.warn(DXFWarning(number, text, drawing), stacklevel=level)


def issue_waiting() -> None:
    """Issues the messages the calls on this thread left, in order; an exception a warning raises (a
    filter of "error") passes out after the rest were issued."""
    global waiting
    pending = getattr(_local, "pending", None)
    if not pending:
        return
    _local.pending = []
    waiting -= len(pending)
    raised: Optional[BaseException] = None
    for key, number, text in pending:
        try:
            warn(number, text, _drawings.get(key))
        except BaseException as e:
            raised = raised or e
    if raised is not None:
        raise raised
