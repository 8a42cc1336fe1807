#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, so tests that need a display can run
# side by side: Xvfb picks a free display itself (-displayfd), where xvfb-run -a can hand
# two tests started together the same one.
# Usage, as xvfb-run's:  xvfb_run.sh [-a] [-s "SERVER ARGUMENTS"] COMMAND [ARGUMENT...]
set -uo pipefail
server_args=()
while (($#)); do
    case $1 in
        -a | --auto-servernum) shift ;;
        -s | --server-args)
            read -r -a server_args <<<"$2"
            shift 2
            ;;
        *) break ;;
    esac
done
if ((!$#)); then
    echo "usage: xvfb_run.sh [-a] [-s \"SERVER ARGUMENTS\"] COMMAND [ARGUMENT...]" >&2
    exit 2
fi
number_file=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp "${server_args[@]}" 3>"$number_file" 2>/dev/null &
server=$!
# Xvfb writes the display's number once it accepts clients.
for ((tries = 0; tries < 1000; tries++)); do
    [[ -s $number_file ]] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.01
done
display=$(<"$number_file")
rm -f "$number_file"
if [[ -z $display ]]; then
    echo "xvfb_run.sh: the virtual X server did not start" >&2
    kill "$server" 2>/dev/null
    exit 1
fi
DISPLAY=":$display" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit "$status"
