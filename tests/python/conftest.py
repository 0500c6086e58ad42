"""What the Python package's tests share: the build's example programs, which write the C++ files the
Python ones must equal, and a folder for the files."""
import os
import subprocess
from pathlib import Path

import pytest

EXAMPLES = os.environ.get("DXF_EXAMPLES_DIR")
SOURCE = Path(__file__).resolve().parents[2]


@pytest.fixture
def cpp_file(tmp_path):
    """Runs the C++ example NAME, which writes its drawing; returns the file's bytes."""

    def run(name):
        if not EXAMPLES:
            pytest.skip("DXF_EXAMPLES_DIR is not set: no C++ examples to compare with")
        path = tmp_path / f"{name}.cpp.dxf"
        subprocess.run([os.path.join(EXAMPLES, name), str(path)], check=True, stdout=subprocess.DEVNULL)
        return path.read_bytes()

    return run
