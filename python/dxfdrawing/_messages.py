"""The library's messages in Python: DXFError for a file that was not written, warnings for the rest.

The library has one message handler per process. This package installs its own when imported and
takes it back when the interpreter ends (a Python callback left installed past that would be called
into a dead interpreter).
"""
import errno
import os
import sys
import threading
import types
import warnings
from typing import Any, List, Optional, Tuple


class _Numbered:
    """A message of the library by its number and its text."""

    def __init__(self, number: int, text: str) -> None:
        super().__init__(number, text)  # type: ignore[call-arg]
        self.number = number
        self.text = text

    def __str__(self) -> str:
        return f"message {self.number}: {self.text}"


class DXFError(_Numbered, Exception):
    """A drawing's file could not be written: the message number (1 to 7 for the file, 15 for memory)
    and the message's text."""


class DXFFileError(DXFError, OSError):
    """A drawing's file could not be opened or written (messages 1 to 7), as an OSError: .filename is
    the path given, .errno the cause's error number (1 another writer holds the file or the cause has no
    other name: EBUSY; 2 and 3 the path: ENOENT; 4 EMFILE; 5 EACCES; 6 EIO; 7 ENOSPC), .strerror the
    message's text; .number and .text as in every DXFError."""

    _ERRNO = {1: errno.EBUSY, 2: errno.ENOENT, 3: errno.ENOENT, 4: errno.EMFILE, 5: errno.EACCES, 6: errno.EIO,
              7: errno.ENOSPC}

    def __init__(self, number: int, text: str, filename: Any) -> None:
        DXFError.__init__(self, number, text)
        OSError.__init__(self, self._ERRNO.get(number, errno.EIO), text, filename)


class DXFWarning(_Numbered, UserWarning):
    """A message of the library other than a failed write, such as a character that code page 1250
    lacks (message 16)."""


_PACKAGE_DIR = os.path.dirname(os.path.abspath(__file__))
_local = threading.local()
_lock = threading.Lock()
# How many exceptions raised by warnings (a filter of "error") wait on some thread to be raised after
# the library call that showed their message; read on every call, so a plain number.
waiting: int = 0


def warn(number: int, text: str) -> None:
    """Issues the message as a DXFWarning from the first frame outside this package."""
    level, frame = 1, sys._getframe(0)  # type: Tuple[int, Optional[types.FrameType]]
    while frame is not None and os.path.dirname(os.path.abspath(frame.f_code.co_filename)) == _PACKAGE_DIR:
        frame = frame.f_back
        level += 1
    warnings.warn(DXFWarning(number, text), stacklevel=level)


def on_message(number: int, utf8: Optional[bytes], user: Any) -> None:
    """The C callback: held while a drawing is made or closed, else issued as a warning at once."""
    text = utf8.decode("utf-8", "replace") if utf8 else ""
    held = getattr(_local, "held", None)
    if held is not None:
        held.append((number, text))
        return
    try:
        warn(number, text)
    except BaseException as e:  # nothing may leave a C callback: raised when the call returns
        global waiting
        with _lock:
            _local.__dict__.setdefault("raised", []).append(e)
            waiting += 1


def raise_waiting() -> None:
    """Raises the first exception the warnings left on this thread during the call that just returned;
    the others of that call go with it."""
    global waiting
    raised = getattr(_local, "raised", None)
    if raised:
        with _lock:
            waiting -= len(raised)
            _local.raised = []
        raise raised[0]


class Held:
    """Collects the messages shown during a with block instead of issuing them."""

    def __enter__(self) -> List[Tuple[int, str]]:
        self.messages: List[Tuple[int, str]] = []
        self.outer = getattr(_local, "held", None)
        _local.held = self.messages
        return self.messages

    def __exit__(self, *exc: Any) -> None:
        _local.held = self.outer
