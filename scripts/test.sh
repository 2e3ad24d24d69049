#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the full build (desktop
# program, flash images, GUI tests under Xvfb) and the headless tests again under ASan+UBSan.
# The fuzz targets are built with clang and libFuzzer, so that the fuzz build keeps building.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --fuzz

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTRIX_WERROR=ON
cmake --build build -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTRIX_WERROR=ON -DVANTRIX_SANITIZE=ON \
      -DVANTRIX_APP=OFF -DVANTRIX_FLASH=OFF -DVANTRIX_BENCH=OFF
cmake --build build-asan -j "$jobs"

# Built only; a campaign runs them (tests/README.md). clang warns where gcc does not, so
# warnings stay warnings here.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTRIX_FUZZ=ON \
      -DVANTRIX_APP=OFF -DVANTRIX_FLASH=OFF -DVANTRIX_BENCH=OFF
cmake --build build-fuzz -j "$jobs" --target fuzz_package_scan fuzz_descriptor fuzz_data_load \
      fuzz_data_roundtrip fuzz_template_format fuzz_elf_image

status=0
xvfb-run -a -s "-screen 0 1600x1000x24" ctest --test-dir build --output-on-failure -j "$jobs" || status=1
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs" -L headless || status=1
exit $status
