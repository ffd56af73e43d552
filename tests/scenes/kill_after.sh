#!/bin/sh
# kill_after.sh FILE SECONDS COMMAND...: runs COMMAND and, SECONDS after FILE appears, kills it
# with SIGKILL, as a crash or a pulled plug would end it. The status is COMMAND's (137 when killed).
file=$1
delay=$2
shift 2
"$@" &
pid=$!
while kill -0 "$pid" 2>/dev/null && [ ! -e "$file" ]; do sleep 0.05; done
sleep "$delay"
kill -KILL "$pid" 2>/dev/null
wait "$pid"
