"""The library's messages in Python: DXFError for a file that was not written, warnings for the rest.

Each drawing has a message handler of its own in the library (no handler of the process is installed).
It only notes the message; the warning is issued once the library call has returned, so a warning
filter of "error" or a showwarning hook runs outside the library and may do anything with the drawing,
close it included.
"""
import itertools
import os
import sys
import threading
import warnings
import weakref

from . import messages as _table


class _Message:
    """A message of the library: its number, its identifier (a name of dxfdrawing.messages, None for a
    text without a number), its text and the Drawing it is about (None when there is none)."""

    def __init__(self, number, text, drawing=None):
        super().__init__(number, text)
        self.number = number
        row = _table.MESSAGES.get(number)
        self.identifier = row[0] if row else None
        self.text = text
        self.drawing = drawing

    def __str__(self):
        return f"message {self.number}: {self.text}"


class DXFError(_Message, Exception):
    """A drawing's file could not be written: the message number (1 to 7 for the file, 15 for memory)
    and the message's text."""


class DXFWarning(_Message, UserWarning):
    """A message of the library other than a failed write, such as a character that code page 1250
    lacks (message 16)."""


_PACKAGE_DIR = os.path.dirname(os.path.abspath(__file__))
_local = threading.local()
_keys = itertools.count(1)
# key -> the Drawing, for the handler's user pointer; weak, so a drawing left alone is collected.
_drawings = weakref.WeakValueDictionary()
# How many messages wait on some thread to be issued after the call that raised them; read on every
# call, so a plain number.
waiting = 0


def new_key(drawing=None):
    """A key for a drawing's user pointer."""
    key = next(_keys)
    if drawing is not None:
        _drawings[key] = drawing
    return key


def bind(key, drawing):
    _drawings[key] = drawing


def on_drawing_message(handle, number, utf8, user):
    """The C callback of every drawing: notes the message for the end of the call; nothing else."""
    global waiting
    pending = _local.__dict__.setdefault("pending", [])
    pending.append((user or 0, number, utf8.decode("utf-8", "replace") if utf8 else ""))
    waiting += 1


def take(key):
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


def warn(number, text, drawing=None):
    """Issues the message as a DXFWarning from the first frame outside this package."""
    level, frame = 1, sys._getframe(0)
    while frame is not None and os.path.dirname(os.path.abspath(frame.f_code.co_filename)) == _PACKAGE_DIR:
        frame = frame.f_back
        level += 1
    warnings.warn(DXFWarning(number, text, drawing), stacklevel=level)


def issue_waiting():
    """Issues the messages the calls on this thread left, in order; an exception a warning raises (a
    filter of "error") passes out after the rest were issued."""
    global waiting
    pending = getattr(_local, "pending", None)
    if not pending:
        return
    _local.pending = []
    waiting -= len(pending)
    raised = None
    for key, number, text in pending:
        try:
            warn(number, text, _drawings.get(key))
        except BaseException as e:
            raised = raised or e
    if raised is not None:
        raise raised
