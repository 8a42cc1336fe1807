#!/bin/sh
# The system ends the program in the middle of a hand (SIGTERM, as at shutdown): it ends
# cleanly, keeps the game beside the set-up file, and the next start goes on with it and
# keeps it again when it is ended once more. Usage: resume_on_sigterm.sh RIDAVEZ
set -u
ridavez=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export APPDATA="$root"
kept="$root/Tamberlyn Software/Ridavez/current game"

play_then_end() {
    "$ridavez" --deal-at-once --seed 5 &
    pid=$!
    sleep "$1"
    kill -TERM "$pid"
    wait "$pid"
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "ended with status $status" >&2
        exit 1
    fi
    if ! head -n 1 "$kept" | grep -qx "Ridavez current game"; then
        echo "no game kept after SIGTERM" >&2
        exit 1
    fi
}

play_then_end 6
cp "$kept" "$root/first"
play_then_end 4
if ls "$root/Tamberlyn Software/Ridavez/" | grep -q unreadable; then
    echo "the kept game was set aside as unreadable" >&2
    exit 1
fi
echo "kept twice: $(wc -c < "$root/first") and $(wc -c < "$kept") bytes"
