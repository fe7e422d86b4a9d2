# Sourced by the scripts that need a display of their own (the end-to-end and
# accessibility tests, the Designer picture).
#
# start_xvfb FIRST LAST SIZE LOG starts Xvfb on the first free display number
# in FIRST..LAST with a screen of SIZE (such as 1024x768), its output in LOG;
# exports DISPLAY, drops QT_QPA_PLATFORM so that Qt uses the display, and sets
# xvfb_pid. Returns 1 when the server does not answer within ten seconds.
start_xvfb() {
    local first=$1 last=$2 size=$3 log=$4 n
    for n in $(seq "$first" "$last"); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
    done
    # -noreset: the server would otherwise start afresh each time its last
    # client leaves (the probe below, say), refusing whoever connects meanwhile.
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >"$log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    unset QT_QPA_PLATFORM
    for _ in $(seq 100); do
        xwininfo -root >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# wait_for_window TITLE PID prints the id of the top-level window titled TITLE
# once it is there, waiting up to thirty seconds; returns 1 when none came,
# 2 when the program PID ended first.
wait_for_window() {
    local title=$1 pid=$2 id
    for _ in $(seq 300); do
        id=$(xwininfo -root -children | grep -F "\"$title\"" | awk '{print $1}' | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || return 2
        sleep 0.1
    done
    return 1
}
