#!/usr/bin/env bash
# Runs a command on an X server of its own, so that GUI tests run side by side never draw over
# each other's windows: Xvfb picks a free display itself (-displayfd) and ends with the command.
# Without Xvfb the command runs on the display it was given (or reports itself skipped).
# VANTRIX_GUI_SCREEN gives the server's screen (default 1600x1000x24).
set -u
screen=${VANTRIX_GUI_SCREEN:-1600x1000x24}
command -v Xvfb >/dev/null 2>&1 || exec "$@"
fifo_dir=$(mktemp -d) || exit 1
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$fifo_dir"' EXIT
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fifo_dir/display" 2>"$fifo_dir/server.log" &
server=$!
read -r number <"$fifo_dir/display" || { cat "$fifo_dir/server.log" >&2; exit 1; }
DISPLAY=":$number" "$@"
