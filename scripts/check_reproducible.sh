#!/usr/bin/env bash
# Builds one commit twice, each from its own copy of the sources in a folder of another
# path, with a fresh home folder and another time zone, and compares every file the game
# loads (pictures, sounds, help, set-up file) and the manual page byte for byte. Prints
# each file that differs; exits 1 if any does.
#   scripts/check_reproducible.sh [commit] [jobs]      (default: HEAD, every core)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=${1:-HEAD}
jobs=${2:-$(nproc)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
targets=(ridavez_pictures ridavez_sounds ridavez_help ridavez_man)

# build_in FOLDER TIMEZONE: the commit's sources in FOLDER/source, built in FOLDER/build.
build_in() {
    local folder=$1 zone=$2 home=$1/home
    mkdir -p "$folder/source" "$home"
    git -C "$root" archive "$commit" | tar -x -C "$folder/source"
    export HOME=$home XDG_DATA_HOME=$home/.local/share TZ=$zone
    cmake -S "$folder/source" -B "$folder/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$folder/build" -j "$jobs" --target "${targets[@]}" >"$folder/build.log" 2>&1 ||
        { cat "$folder/build.log" >&2; exit 1; }
}

# What the build made, without CMake's own files (which name their build folder).
made_files() {
    find data -type f ! -name '*.cmake' ! -path '*/CMakeFiles/*' | sort
    echo app/ridavez.6
}

(build_in "$work/first" UTC)
(build_in "$work/a-second-folder-elsewhere" Pacific/Auckland)
first=$work/first/build
second=$work/a-second-folder-elsewhere/build

differ=0
compared=0
while IFS= read -r file; do
    if [[ ! -e $second/$file ]]; then
        echo "only in the first build: $file"
        differ=1
    elif ! cmp -s "$first/$file" "$second/$file"; then
        echo "differs: $file"
        differ=1
    fi
    compared=$((compared + 1))
done < <(cd "$first" && made_files)
while IFS= read -r file; do
    [[ -e $first/$file ]] || { echo "only in the second build: $file"; differ=1; }
done < <(cd "$second" && made_files)

if ((differ)); then
    echo "the two builds differ" >&2
    exit 1
fi
echo "$compared files are byte for byte the same in both builds"
