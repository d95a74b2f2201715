"""Builds the tricklet package with the project's own CMake build, for the interpreter that
runs pip: `pip install --no-build-isolation ./python` from the repository's root."""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent


def project_version():
    match = re.search(r"project\(Tricklet VERSION ([0-9.]+)", (ROOT / "CMakeLists.txt").read_text())
    return match.group(1)


class CMakeBuild(build_ext):
    """The module is the CMake target _core; only the libraries it needs are built."""

    def build_extension(self, extension):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        jobs = os.environ.get("JOBS", str(os.cpu_count() or 1))
        subprocess.check_call(["cmake", "-S", str(ROOT), "-B", str(build),
                               f"-DPython3_EXECUTABLE={sys.executable}",
                               "-DTRICKLET_BUILD_TESTS=OFF"])
        subprocess.check_call(["cmake", "--build", str(build), "--target", "_core", "-j", jobs])
        built = next((build / "python" / "tricklet").glob("_core*.so"))
        target = pathlib.Path(self.get_ext_fullpath(extension.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


setup(
    name="tricklet",
    version=project_version(),
    description="Double-dummy analysis of bridge deals",
    packages=["tricklet", "tricklet.distributed"],
    package_data={"tricklet": ["py.typed", "*.pyi"]},
    ext_modules=[Extension("tricklet._core", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    python_requires=">=3.9",
    extras_require={"distributed": ["dask", "distributed"]},
    zip_safe=False,
)
