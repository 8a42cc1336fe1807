#!/usr/bin/env bash
# Builds the files the game loads (pictures, sounds, help, set-up file) and the manual
# page in two fresh build folders of different paths, each with a fresh home folder, and
# compares every file byte for byte. Prints each file that differs; exits 1 if any does.
#   scripts/check_reproducible.sh [jobs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${1:-$(nproc)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
targets=(ridavez_pictures ridavez_sounds ridavez_help ridavez_man)

build_in() {
    local build=$1 home=$2
    mkdir -p "$home"
    HOME=$home XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR= \
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF >/dev/null
    HOME=$home XDG_DATA_HOME=$home/.local/share \
        cmake --build "$build" -j "$jobs" --target "${targets[@]}" >"$build.log" 2>&1 ||
        { cat "$build.log" >&2; exit 1; }
}

# What the build made, without CMake's own files (which name their build folder).
made_files() {
    find data -type f ! -name '*.cmake' ! -path '*/CMakeFiles/*' | sort
    echo app/ridavez.6
}

first=$work/first
second=$work/a-second-build-folder-elsewhere
build_in "$first" "$work/home-one"
build_in "$second" "$work/home-two"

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
