"""Python values made into what the C interface takes, each checked under the Python parameter's name:
TypeError for a wrong kind, OverflowError for an integer the C int cannot hold, ValueError for a NUL
(which C would cut the text at) or an unknown version."""
import ctypes
import functools
import inspect
import numbers
import operator
import os
from typing import Any, Callable, TypeVar, Union

INT_MIN = -(2 ** 31)
INT_MAX = 2 ** 31 - 1

_F = TypeVar("_F", bound=Callable[..., Any])


def integer(value: Any, name: str) -> int:
    """An int of the C range, from an int or anything with __index__."""
    if type(value) is int and -0x80000000 <= value <= 0x7FFFFFFF:
        return value
    try:
        number = operator.index(value)
    except TypeError:
        raise TypeError(f"{name} must be an integer, not {type(value).__name__}") from None
    if not INT_MIN <= number <= INT_MAX:
        raise OverflowError(f"{name} is {number}, outside the C int range {INT_MIN} to {INT_MAX}")
    return number


def real(value: Any, name: str) -> float:
    """A float, from any real number."""
    if not isinstance(value, numbers.Real):
        raise TypeError(f"{name} must be a real number, not {type(value).__name__}")
    try:
        return float(value)
    except OverflowError:
        raise OverflowError(f"{name} is too large for a double") from None


def text(value: Any, name: str) -> bytes:
    """The UTF-8 bytes of a str (a lone surrogate goes on as invalid UTF-8, which the library writes as
    '?' with message 16), or bytes as they are; never with a NUL."""
    if type(value) is str:
        encoded = value.encode("utf-8", "surrogatepass")
    elif isinstance(value, str):
        encoded = str(value).encode("utf-8", "surrogatepass")
    elif isinstance(value, bytes):
        encoded = value
    else:
        raise TypeError(f"{name} must be str, not {type(value).__name__}")
    if b"\0" in encoded:
        raise ValueError(f"{name} holds a null character")
    return encoded


def path(value: Any) -> bytes:
    """The bytes of a file's path as the library opens it; a NUL is refused as open() refuses it."""
    try:
        value = os.fspath(value)
    except TypeError:
        raise TypeError(f"path must be str, bytes or os.PathLike, not {type(value).__name__}") from None
    if os.name == "nt":
        # The library opens a UTF-8 path through its UTF-16 form.
        encoded = os.fsdecode(value).encode("utf-8", "surrogatepass")
    else:
        encoded = os.fsencode(value)  # elsewhere the bytes of the name, as the file system has them
    if b"\0" in encoded:
        raise ValueError("embedded null byte")
    return encoded


def version(value: Union[str, int]) -> int:
    """The C interface's version flag: 1 for release 2000, 0 for release 14."""
    if isinstance(value, str):
        if value in ("R2000", "R14"):
            return 1 if value == "R2000" else 0
    elif isinstance(value, int) and value in (0, 1):
        return int(value)
    raise ValueError(f'version must be "R2000" or "R14" (or 1 or 0), not {value!r}')


_MISSING: Any = object()


def alias(color: Any, colour: Any, name: str, default: Any = _MISSING) -> Any:
    """One of the two spellings of a colour parameter: color, or colour kept for older scripts."""
    if color is None and colour is None:
        if default is _MISSING:
            raise TypeError(f"missing the argument {name}")
        return default
    if color is not None and colour is not None:
        raise TypeError(f"{name} was given twice (as {name} and as {name.replace('color', 'colour')})")
    return color if color is not None else colour


def explain_reals(values: Any) -> None:
    """After ctypes refused a call: raises the error of the first bad real number of values (the name
    and value of each float parameter, in order), by its name."""
    for name, value in values:
        real(value, name)


def reals(function: _F) -> _F:
    """Lets ctypes convert the method's float parameters itself, which is quick, and when it cannot,
    raises the error of the first bad one by its name in place of ctypes' count of the arguments."""
    signature = inspect.signature(function)
    names = [n for n, p in signature.parameters.items() if p.annotation in (float, "float")]

    @functools.wraps(function)
    def call(*args: Any, **kwargs: Any) -> Any:
        try:
            return function(*args, **kwargs)
        except ctypes.ArgumentError:
            bound = signature.bind(*args, **kwargs)
            for n in names:
                if n in bound.arguments:
                    real(bound.arguments[n], n)
            raise

    return call  # type: ignore[return-value]
