# Two entry points: `make run` (the program on the bundled example, under Wine on Linux) and
# `make check` (every test: the layer and format checks, native, ASan+UBSan, TSan, Windows
# under Wine, fuzzing, the Python package).
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
EXAMPLE ?= examples/squeeze.pbn
# Debian's interpreter: the python3 first on PATH may be another, without Debian's packages.
PYTHON ?= /usr/bin/python3
CMAKE_FLAGS = -DTRICKLET_WERROR=ON -DPython3_EXECUTABLE=$(PYTHON)

.PHONY: all deps native asan tsan windows fuzz-build check check-native check-asan check-tsan \
        check-windows check-fuzz check-layers check-format check-python run clean

all: native

deps:
	@tools/install-deps.sh

build/native/Makefile: | deps
	cmake -S . -B build/native $(CMAKE_FLAGS)
build/asan/Makefile: | deps
	cmake -S . -B build/asan $(CMAKE_FLAGS) -DTRICKLET_SANITIZE=address -DCMAKE_BUILD_TYPE=Debug
build/tsan/Makefile: | deps
	cmake -S . -B build/tsan $(CMAKE_FLAGS) -DTRICKLET_SANITIZE=thread
# The shipped program: -O3 searches about 5% faster than the default -O2, and needs no debug
# information.
build/windows/Makefile: | deps
	cmake -S . -B build/windows $(CMAKE_FLAGS) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
	  -DCMAKE_BUILD_TYPE=Release
build/fuzz/Makefile: | deps
	cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DTRICKLET_FUZZ=ON -DTRICKLET_SANITIZE=address

native asan tsan windows: %: build/%/Makefile
	cmake --build build/$* -j $(JOBS)
fuzz-build: build/fuzz/Makefile
	cmake --build build/fuzz -j $(JOBS)

check-native: native
	ctest --test-dir build/native --output-on-failure -j $(JOBS)
check-asan: asan
	ctest --test-dir build/asan --output-on-failure -j $(JOBS)
check-tsan: tsan
	ctest --test-dir build/tsan --output-on-failure -j $(JOBS)
check-windows: windows
	tools/wine-session.sh ctest --test-dir build/windows --output-on-failure
check-fuzz: fuzz-build
	tools/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)
# The include lines against the one-way layers of the tree.
check-layers:
	$(PYTHON) -B tests/tools/check_layers_test.py
	$(PYTHON) -B tools/check-layers.py
# Every tracked C++ file as clang-format (.clang-format) would write it.
check-format:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

# The module's tests against the native build's module and tool; pytest's status 5 (no test
# collected) is a failure too, with its reason.
check-python: native
	@test -e build/native/python/tricklet/__init__.py || \
	  { echo "check-python: the Python module was not built (pybind11-dev, python3-dev?)"; exit 1; }
	cd python/tests && PYTHONPATH=$(CURDIR)/build/native/python PYTHONDONTWRITEBYTECODE=1 \
	  TRICKLET_CLI=$(CURDIR)/build/native/cli/tricklet-cli \
	  $(PYTHON) -m pytest -q -p no:cacheprovider; status=$$?; \
	  if [ $$status -eq 5 ]; then echo "check-python: pytest collected no test"; fi; exit $$status

check: deps
	$(MAKE) check-layers check-format check-native check-asan check-tsan check-windows check-fuzz \
	  check-python

run: deps windows
	tools/run-tricklet.sh build/windows/app/tricklet.exe $(EXAMPLE)

clean:
	rm -rf build
