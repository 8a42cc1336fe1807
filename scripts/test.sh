#!/usr/bin/env bash
# Everything a fresh machine needs, then every test: the full build under CTest (with a
# sound server playing into a null sink), and the core tests and a short simulator run
# once more under the address and undefined behaviour sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# A test run must leave the source tree as it found it: a test that writes a set-up file
# or anything else beside the sources shows a program writing where it must not.
# (A path with a space in it comes in double quotes.)
tree_state() {
    git -C "$root" status --porcelain --ignored --untracked-files=all |
        grep -v -e '^!! "\?build[^/]*/' -e '^!! \.cache/' -e '^!! compile_commands\.json$' || true
}
tree_before=$(tree_state)
"$root/scripts/build.sh"
# The tests that drive the real program on a virtual X server spend most of their time
# waiting for the table's animations, so more of them run at once than there are cores.
jobs=$(nproc)
((jobs < 6)) && jobs=6
# Sound plays for real during the tests, into a sound server whose only output is a null
# sink; the tests that need one would start it themselves, this one serves every test.
sink="$root/build/null-sink"
"$root/scripts/null_sink.sh" start "$sink" test-command
trap '"$root/scripts/null_sink.sh" stop "$sink" test-command' EXIT
# A test that fails is run once more before the run fails: the end-to-end tests drive the
# real program on virtual X servers side by side, and on a loaded machine one of them can
# miss its moment; a fault fails both times.
(cd "$root/build" && PULSE_SERVER="unix:$sink/native" QT_QPA_PLATFORM=offscreen \
    ctest --output-on-failure -j "$jobs" --repeat until-pass:2)
"$root/scripts/null_sink.sh" stop "$sink" test-command
trap - EXIT

cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DRIDAVEZ_CORE_ONLY=ON -DRIDAVEZ_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize"
(cd "$root/build-sanitize" && ctest --output-on-failure -j "$jobs")

tree_after=$(tree_state)
if [[ "$tree_after" != "$tree_before" ]]; then
    echo "The test run changed the source tree:" >&2
    diff <(echo "$tree_before") <(echo "$tree_after") >&2 || true
    exit 1
fi
