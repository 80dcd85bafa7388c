#!/usr/bin/env bash
# Set-up, build and start TORVEL.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target torvel
exec ./build/torvel "$@"
