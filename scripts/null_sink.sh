#!/usr/bin/env bash
# A PulseAudio server whose only output is a null sink, for the tests that play sound
# for real: sounds go nowhere but take their real time, and their end is reported.
#
#   null_sink.sh start FOLDER [OWNER]   start a server with its socket at FOLDER/native
#   null_sink.sh stop FOLDER [OWNER]    stop it, if OWNER started it
#
# A start finds a server already answering at FOLDER and leaves it be; a stop ends the
# server only for the owner that started it. So the test command can run one server for
# every test while CTest's own start and stop around the sound tests still work alone.
set -euo pipefail
action=${1:?start or stop}
folder=${2:?the server folder}
owner=${3:-ctest}
socket=$folder/native

answering() {
    pactl --server="unix:$socket" info >/dev/null 2>&1
}

# The server keeps its runtime files, state and configuration inside the folder.
server_environment() {
    export PULSE_RUNTIME_PATH=$folder PULSE_STATE_PATH=$folder/state
    export XDG_RUNTIME_DIR=$folder XDG_CONFIG_HOME=$folder/config HOME=$folder
}

start() {
    mkdir -p "$folder"
    if answering; then
        echo "a sound server already answers at $socket"
        return 0
    fi
    rm -f "$folder/owner" "$socket"
    (
        server_environment
        pulseaudio --daemonize=yes --use-pid-file=yes --exit-idle-time=-1 -n \
            --log-target="file:$folder/server.log" \
            --load="module-null-sink sink_name=ridavez_null" \
            --load="module-native-protocol-unix auth-anonymous=1 socket=$socket"
    )
    for _ in $(seq 50); do
        if answering; then
            echo "$owner" >"$folder/owner"
            echo "sound server with a null sink at $socket"
            return 0
        fi
        sleep 0.1
    done
    echo "the sound server did not start; see $folder/server.log" >&2
    return 1
}

stop() {
    [[ -f $folder/owner && $(cat "$folder/owner") == "$owner" ]] || return 0
    local pid
    pid=$(cat "$folder/pid" 2>/dev/null || true)
    if [[ -n $pid ]] && kill "$pid" 2>/dev/null; then
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    rm -f "$folder/owner"
    echo "sound server stopped"
}

case $action in
    start) start ;;
    stop) stop ;;
    *) echo "usage: $0 start|stop FOLDER [OWNER]" >&2; exit 2 ;;
esac
