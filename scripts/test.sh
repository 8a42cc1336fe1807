#!/usr/bin/env bash
# Everything a fresh machine needs, then every test: the full build under CTest, and
# the core tests and a short simulator run once more under the address and undefined
# behaviour sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
jobs=$(nproc)
(cd "$root/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DRIDAVEZ_CORE_ONLY=ON -DRIDAVEZ_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize"
(cd "$root/build-sanitize" && ctest --output-on-failure -j "$jobs")
