#!/usr/bin/env bash
# Everything a fresh machine needs, then the game. Only the game and the files it loads
# are built, so the first start does not wait for the tests; scripts/test.sh builds the
# rest into the same folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" ridavez
exec "$root/build/app/ridavez" "$@"
