"""The build step pyproject.toml cannot say: the shared library, built by CMake into the build folder and
copied beside the package in the wheel. DXF_WHEEL_JOBS bounds the build's jobs (4 by default)."""
import os
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import setup
from setuptools.command.build_py import build_py
from setuptools.dist import Distribution

try:
    from wheel.bdist_wheel import bdist_wheel
except ImportError:  # no wheel: pip install . goes another way, still through build_py
    bdist_wheel = None

SOURCE = Path(__file__).resolve().parent
# What the package looks for in its own folder, by system.
if sys.platform == "win32":
    LIBRARY = "dxfdrawing.dll"
elif sys.platform == "darwin":
    LIBRARY = "libdxfdrawing.1.dylib"
else:
    LIBRARY = "libdxfdrawing.so.1"


class BuildWithLibrary(build_py):
    """Builds the package and then the shared library into it."""

    def run(self):
        super().run()
        build = Path(self.get_finalized_command("build").build_temp).resolve() / "cmake"
        jobs = os.environ.get("DXF_WHEEL_JOBS", "4")
        subprocess.run(["cmake", "-S", str(SOURCE), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                        "-DBUILD_SHARED_LIBS=ON", "-DDXF_BUILD_TESTS=OFF", "-DDXF_BUILD_EXAMPLES=OFF",
                        "-DDXF_BUILD_APPS=OFF", "-DDXF_BUILD_RENDER=OFF", "-DDXF_INSTALL=OFF"], check=True)
        subprocess.run(["cmake", "--build", str(build), "--config", "Release", "--target", "dxfdrawing",
                        "-j", jobs], check=True)
        built = next((p for p in build.rglob(LIBRARY) if p.is_file()), None)
        if built is None:
            raise RuntimeError(f"the build made no {LIBRARY} in {build}")
        target = Path(self.build_lib) / "dxfdrawing" / LIBRARY
        target.unlink(missing_ok=True)
        shutil.copyfile(built.resolve(), target)  # the file itself, not the link


class WithLibrary(Distribution):
    """A wheel for one platform: it holds the platform's library."""

    def has_ext_modules(self):
        return True


commands = {"build_py": BuildWithLibrary}
if bdist_wheel is not None:

    class PlatformWheel(bdist_wheel):
        """Any Python 3 of the platform: the package calls the library through ctypes, no C API of Python."""

        def get_tag(self):
            _, _, platform = super().get_tag()
            return "py3", "none", platform

    commands["bdist_wheel"] = PlatformWheel

# Everything the build makes stays in the source tree's build folder, which git ignores.
BUILD = SOURCE / "build" / "python"
BUILD.mkdir(parents=True, exist_ok=True)
setup(cmdclass=commands, distclass=WithLibrary,
      options={"build": {"build_base": str(BUILD)}, "egg_info": {"egg_base": str(BUILD)}})
