#!/usr/bin/env bash
# Installs what is missing, builds the desktop program and starts it on the sample device database.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target vantrix

# The program finds the sample's DevInfo beside itself (the build links it there), from
# whatever folder it is started.
exec build/app/wx/vantrix "$@"
