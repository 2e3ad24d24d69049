#!/usr/bin/env bash
# Installs what is missing, builds the desktop program and starts it on the sample device database.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target vantrix

# The program reads DevInfo from its working directory.
cd sample
exec ../build/app/wx/vantrix "$@"
