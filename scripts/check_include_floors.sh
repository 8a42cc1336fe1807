#!/usr/bin/env bash
# Fails when a source file includes against the floors of the layout, or when plain C++
# outside a qt/ folder includes a Qt header.
#
#   floor 0  model/
#   floor 1  persistence/  sound/
#   floor 2  table/  computer/  expert/
#   floor 3  review/  shell/
#   floor 4  engine/
#   floor 5  app/  tools/  bench/
#
# A folder includes its own files and the floors below it, never a floor above or a
# neighbour on its own floor. app/ is the only folder that is Qt through and through.
# Usage: check_include_floors.sh [source root]   (default: the repository holding this script)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

declare -A floor=(
    [model]=0
    [persistence]=1 [sound]=1
    [table]=2 [computer]=2 [expert]=2
    [review]=3 [shell]=3
    [engine]=4
    [app]=5 [tools]=5 [bench]=5
)

faults=0
report() {
    echo "$1" >&2
    faults=$((faults + 1))
}

check_include() {
    local file=$1 number=$2 line=$3 folder=${1%%/*} target
    if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([a-z_]+)/ ]]; then
        target=${BASH_REMATCH[1]}
        [[ -n ${floor[$target]+set} && $target != "$folder" ]] || return 0
        if ((floor[$target] >= floor[$folder])); then
            report "$file:$number: $folder/ (floor ${floor[$folder]}) may not include $target/ (floor ${floor[$target]})"
        fi
    elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z0-9_/]*)\> ]]; then
        if [[ $folder != app && $file != */qt/* ]]; then
            report "$file:$number: plain C++ outside a qt/ folder may not include <${BASH_REMATCH[1]}>"
        fi
    fi
}

folders=()
for folder in "${!floor[@]}"; do
    [[ -d $root/$folder ]] && folders+=("$folder")
done
while IFS=: read -r file number line; do
    check_include "$file" "$number" "$line"
done < <(cd "$root" && grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' "${folders[@]}")

if ((faults > 0)); then
    echo "$faults include(s) against the layout's floors" >&2
    exit 1
fi
echo "includes follow the layout's floors"
