# Sourced by the scripts that drive programs in an X server of their own (the end-to-end test and
# the benchmarks), so that nothing ever touches the user's desktop. Every process a script starts
# goes into `pids`; all of them are ended when the script exits.

pids=()

end_own_processes()
{
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}
trap end_own_processes EXIT

# Starts Xvfb with a WIDTH x HEIGHT screen on the first free display, its messages in LOG, and
# points DISPLAY at it. Without -noreset the server would reset each time its last client leaves,
# and a program connecting meanwhile would be turned away.
# Usage: start_own_x_server WIDTH HEIGHT LOG
start_own_x_server()
{
    local display_fd display_number
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 "$1x$2x24" -nolisten tcp -noreset >"$3" 2>&1 &
    pids+=($!)
    read -r -t 10 -u "$display_fd" display_number
    exec {display_fd}>&-
    export DISPLAY=":$display_number"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}
