#!/usr/bin/env bash
# Everything a fresh machine needs, then the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "$root/build/app/ridavez" "$@"
