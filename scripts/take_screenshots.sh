#!/usr/bin/env bash
# Records the screenshots the metainfo shows in data/screenshots: a hand under way with
# four players and the main menu, as the end-to-end tests capture them on a 1280 x 720
# virtual screen. Run after a full build (the tests' programs take the pictures):
#   scripts/take_screenshots.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
screen="-screen 0 1280x720x24"
out="$root/data/screenshots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/shell"

QT_QPA_PLATFORM=xcb RIDAVEZ_HAND_PLAYERS=4 RIDAVEZ_MELDED_TABLE_SHOT="$work/table.png" \
    xvfb-run -a -s "$screen" "$build/tests/app/whole_hand_test" -nocrashhandler >"$work/table.log"
QT_QPA_PLATFORM=xcb RIDAVEZ_SHELL_SHOTS="$work/shell" \
    xvfb-run -a -s "$screen" "$build/tests/app/menu_journey_test" -nocrashhandler >"$work/menu.log"
cp "$work/table.png" "$out/table.png"
cp "$work/shell/menu-hotspots.png" "$out/menu.png"
echo "recorded $out/table.png and $out/menu.png"
