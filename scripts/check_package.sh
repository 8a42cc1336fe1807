#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a clean folder as its own root, checks that
# this machine has every package it declares, and starts the installed game there under a
# virtual X server as a player would (splash, then the main menu). The screen is captured
# to <build>/installed-game.png and must show the game's window with its pictures.
#   scripts/check_package.sh [build folder]      (default: build-package)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-package}
"$root/scripts/setup.sh"
"$root/scripts/setup.sh" "$root/scripts/package-check-packages.txt"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/ridavez_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/ridavez_*.deb)
dpkg-deb -I "$deb"
# dpkg checks the declared dependencies against what is installed, and installs nothing.
dpkg --dry-run -i "$deb" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
mkdir -p "$work/home"
game="$work/root/usr/bin/ridavez"
shot="$build/installed-game.png"
rm -f "$shot"

# Runs inside the virtual X server: the game from the unpacked root, from elsewhere than
# its folder, with a fresh home; the screen is captured once its main menu stands.
cat >"$work/play.sh" <<'INNER'
set -euo pipefail
game=$1 shot=$2 home=$3
cd "$home"
HOME=$home XDG_DATA_HOME=$home/.local/share "$game" >"$home/game.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
if ! timeout 60 xdotool search --sync --onlyvisible --classname ridavez >/dev/null; then
    echo "the installed game showed no window; it said:" >&2
    cat "$home/game.log" >&2
    exit 1
fi
# The splash stands for a few seconds; the main menu follows in the same program.
sleep 8
kill -0 "$pid"
windows=$(xdotool search --onlyvisible --classname ridavez getwindowname %@)
echo "windows shown: $windows"
if [[ $windows != *"Main Menu"* ]]; then
    echo "the installed game did not reach its main menu; it said:" >&2
    cat "$home/game.log" >&2
    exit 1
fi
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shot"
INNER
xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/play.sh" "$game" "$shot" "$work/home"

# A black screen or a window without its pictures holds a handful of colours.
colours=$(pngtopnm "$shot" | ppmhist -noheader | wc -l)
echo "screen captured to $shot: $colours colours"
if ((colours < 1000)); then
    echo "the installed game's window lacks its pictures" >&2
    exit 1
fi
echo "the package installs a game that starts and shows its window"
