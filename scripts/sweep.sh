#!/usr/bin/env bash
# The long random sweep of generated projects (tests/README.md, "Random sweep"): builds
# compile_sweep in build/ and runs it over every sample device, 30 projects each unless told
# otherwise. Options go to compile_sweep: --seed N, --projects K, --device NAME (again for
# more), --keep DIR (failing projects with their scripts), --all (every project's report).
# Without --seed the sweep takes one of its own and prints it first. SWEEP_JOBS (default: the
# number of cores) is both the build's jobs and the devices swept at once.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTRIX_WERROR=ON
fi
jobs="${SWEEP_JOBS:-$(nproc)}"
cmake --build build -j "$jobs" --target compile_sweep

args=("$@")
case " $* " in
    *" --projects "*) ;;
    *) args=(--projects 30 "${args[@]}") ;;
esac
case " $* " in
    *" --jobs "*) ;;
    *) args=(--jobs "$jobs" "${args[@]}") ;;
esac
exec build/tests/compile/compile_sweep "${args[@]}"
