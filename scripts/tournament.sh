#!/bin/bash
# Plays a simulator tournament both ways round and sums it up: the same deals with the
# partnerships' players swapped, several seeds side by side, games won by the first side
# with a Wilson 95% interval, points a hand, each side's mistakes when the runs count them
# (--mistakes), and the Expert's decision times of every run.
#
#   scripts/tournament.sh [-j JOBS] [-o DIR] SIM RUNS GAMES SEED "SIDE" "SWAPPED" [ARG...]
#
# SIDE and SWAPPED are the simulator options that seat the players: in SIDE the measured
# player holds partnership 0, in SWAPPED partnership 1 (e.g. "--styles expert,2" and
# "--styles 2,expert"). Every run plays GAMES games; seeds SEED .. SEED+RUNS-1; the ARGs go
# to every run (e.g. --players 4 --expert-ms 10).
set -euo pipefail

jobs=$(nproc)
out=""
while getopts "j:o:" flag; do
    case $flag in
    j) jobs=$OPTARG ;;
    o) out=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [ $# -lt 6 ]; then
    sed -n '2,12p' "$0" >&2
    exit 2
fi
sim=$1 runs=$2 games=$3 seed=$4 side=$5 swapped=$6
shift 6
[ -n "$out" ] || out=$(mktemp -d)
mkdir -p "$out"

commands=()
for ((i = 0; i < runs; i++)); do
    s=$((seed + i))
    common="--tournament --games $games --seed $s $*"
    commands+=("$sim $common $side >$out/a_$s.txt 2>&1")
    commands+=("$sim $common $swapped >$out/b_$s.txt 2>&1")
done
printf '%s\n' "${commands[@]}" >"$out/commands.txt"
printf '%s\0' "${commands[@]}" | xargs -0 -P "$jobs" -I{} bash -c {}

# "partnership T: W of N games won, P points a hand" and "hands: H" of every run; the
# measured side is partnership 0 in the a_ files and 1 in the b_ files.
awk '
FNR == 1 { ours = (FILENAME ~ /\/a_[0-9]+\.txt$/) ? 0 : 1 }
/^hands: / { hands = $2; total_hands += hands }
/^partnership [01]: .* games won/ {
    team = substr($2, 1, 1) + 0
    side = (team == ours) ? "ours" : "theirs"
    won[side] += $3; games[side] += $5
    points[side] += $(NF - 3) * hands
}
/^expert decisions: / { times = times sprintf("  %s\n", $0) }
# --mistakes: "  what: R0 (N0), R1 (N1)", the counts of partnership 0 and 1.
/^  .*: [0-9.]+ \([0-9]+\), [0-9.]+ \([0-9]+\)$/ {
    line = $0
    sub(/: [0-9.]+ \([0-9]+\), [0-9.]+ \([0-9]+\)$/, "", line)
    if (!(line in seen)) { seen[line] = 1; order[++kinds] = line }
    n0 = $(NF - 2); n1 = $NF
    gsub(/[(),]/, "", n0); gsub(/[(),]/, "", n1)
    mine[line] += (ours == 0) ? n0 : n1
    other[line] += (ours == 0) ? n1 : n0
}
END {
    n = games["ours"]; w = won["ours"]
    if (n == 0) { print "no games finished"; exit 1 }
    z = 1.96; p = w / n; d = 1 + z * z / n; c = p + z * z / (2 * n)
    r = z * sqrt(p * (1 - p) / n + z * z / (4 * n * n))
    printf "measured side won %d of %d games = %.1f%% (95%% CI %.1f-%.1f%%)\n",
        w, n, 100 * p, 100 * (c - r) / d, 100 * (c + r) / d
    printf "points a hand over %d hands: measured side %.0f, the other %.0f (margin %+.0f)\n",
        total_hands, points["ours"] / total_hands, points["theirs"] / total_hands,
        (points["ours"] - points["theirs"]) / total_hands
    if (kinds > 0) print "mistakes per 1000 hands (count), measured side, the other:"
    for (k = 1; k <= kinds; k++)
        printf "%s: %.1f (%d), %.1f (%d)\n", order[k], 1000 * mine[order[k]] / total_hands,
            mine[order[k]], 1000 * other[order[k]] / total_hands, other[order[k]]
    if (times != "") printf "decision times of each run:\n%s", times
}' "$out"/a_*.txt "$out"/b_*.txt | tee "$out/summary.txt"
