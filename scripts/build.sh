#!/usr/bin/env bash
# Configures and builds into build/: everything (the game, the simulator and the tests),
# or only the targets named, e.g. `build.sh ridavez` for the game and its data files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if (($#)); then
    cmake --build "$root/build" --target "$@"
else
    cmake --build "$root/build"
fi
