"""The library's messages in Python: DXFError for a file that was not written, warnings for the rest.

The library has one message handler per process. This package installs its own when imported and
takes it back when the interpreter ends (a Python callback left installed past that would be called
into a dead interpreter).
"""
import os
import sys
import threading
import warnings


class _Numbered:
    """A message of the library by its number and its text."""

    def __init__(self, number, text):
        super().__init__(number, text)
        self.number = number
        self.text = text

    def __str__(self):
        return f"message {self.number}: {self.text}"


class DXFError(_Numbered, Exception):
    """A drawing's file could not be written: the message number (1 to 7 for the file, 15 for memory)
    and the message's text."""


class DXFWarning(_Numbered, UserWarning):
    """A message of the library other than a failed write, such as a character that code page 1250
    lacks (message 16)."""


_PACKAGE_DIR = os.path.dirname(os.path.abspath(__file__))
_local = threading.local()
_lock = threading.Lock()
# How many exceptions raised by warnings (a filter of "error") wait on some thread to be raised after
# the library call that showed their message; read on every call, so a plain number.
waiting = 0


def warn(number, text):
    """Issues the message as a DXFWarning from the first frame outside this package."""
    level, frame = 1, sys._getframe(0)
    while frame is not None and os.path.dirname(os.path.abspath(frame.f_code.co_filename)) == _PACKAGE_DIR:
        frame = frame.f_back
        level += 1
    warnings.warn(DXFWarning(number, text), stacklevel=level)


def on_message(number, utf8, user):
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


def raise_waiting():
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

    def __enter__(self):
        self.messages = []
        self.outer = getattr(_local, "held", None)
        _local.held = self.messages
        return self.messages

    def __exit__(self, *exc):
        _local.held = self.outer
        return False
