#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Runs a command so that nothing it starts outlives it: in a PID namespace of its own, with this
# script as the namespace's first process. A daemon leaves its process group and its parent
# (apachectl -k start, a server's workers whose parent was stopped), never its namespace.
#
#   scripts/stage.sh [--orphans] COMMAND [ARGS...]
#
# When COMMAND ends, whatever it left running is named (its pid in the stage and its command
# line), stopped (TERM, KILL 5 s later), and the stage fails: its status is 1 if COMMAND's was 0,
# and one failure is added to the tally test.sh reads (WARPKIT_TALLY, scripts/lib.sh).
#
# --orphans  for a test runner: a process whose parent died while COMMAND runs is killed at once,
#            and what is left at the end too; each is noted, the stage does not fail for it.
#            run-tests.php kills only the shell of a test that timed out, not the test.
#
# Needs root for the namespace; another user runs it through sudo (non-interactive), back as
# itself inside. Without either, COMMAND runs as it is and a warning says so.
set -uo pipefail

# The processes of the namespace but this one and the caller's own, into found[] (no command
# substitution: a subshell would be one of them). parent=N: only the children of N.
found=()
scan() {
  local parent=${1:-} d pid stat rest fields
  found=()
  for d in /proc/[0-9]*; do
    pid=${d#/proc/}
    if [ "$pid" = 1 ] || [ "$pid" = "$BASHPID" ]; then continue; fi
    read -r stat < "$d/stat" 2> /dev/null || continue
    rest=${stat##*) }
    read -ra fields <<< "$rest"
    # fields: state, ppid
    [ "${fields[0]}" != Z ] || continue
    [ -z "$parent" ] || [ "${fields[1]}" = "$parent" ] || continue
    found+=("$pid")
  done
}

describe() {  # describe PID: its command line, or its name
  local argv=() stat
  mapfile -d '' -t argv < "/proc/$1/cmdline" 2> /dev/null
  if [ ${#argv[@]} -gt 0 ]; then
    printf '%s' "${argv[*]}"
  else
    read -r stat < "/proc/$1/stat" 2> /dev/null && stat=${stat#*(} && printf '[%s]' "${stat%)*}"
  fi
}

# A sleep that starts no process (one would be among those found): a read that times out on a
# pipe nobody writes.
pause() { read -r -t "$1" -u "$pause_fd" || true; }

# TERM, then KILL for what is still there after 5 s.
stop_all() {
  local i
  kill -TERM "$@" 2> /dev/null
  for ((i = 0; i < 50; i++)); do
    scan
    [ ${#found[@]} -gt 0 ] || return 0
    pause 0.1
  done
  kill -KILL "${found[@]}" 2> /dev/null
}

# The orphan watch: every half second, a child of this namespace's first process other than the
# command itself was adopted when its parent died; it is killed.
watch_orphans() {
  local mainfile=$1 main="" pid
  while :; do
    pause 0.5
    [ -n "$main" ] || read -r main < "$mainfile" 2> /dev/null || continue
    scan 1
    for pid in "${found[@]}"; do
      [ "$pid" != "$main" ] || continue
      echo "stage: killed pid $pid, left running when its parent ended: $(describe "$pid")" >&2
      kill -KILL "$pid" 2> /dev/null
    done
  done
}

inside() {
  local orphans=$1
  shift
  export WARPKIT_STAGE=1
  # PID 1 ignores the signals it has no handler for: these end the stage (and so the namespace).
  trap 'exit 130' INT
  trap 'exit 143' TERM
  local mainfile watcher="" status
  mainfile=$(mktemp)
  mkfifo "$mainfile.pause"
  exec {pause_fd}<> "$mainfile.pause"
  rm -f "$mainfile.pause"
  if [ "$orphans" = yes ]; then
    watch_orphans "$mainfile" &
    watcher=$!
  fi
  # In the foreground, so that the command keeps the signals a terminal sends.
  (exec {pause_fd}>&-; echo "$BASHPID" > "$mainfile"; exec "$@")
  status=$?
  if [ -n "$watcher" ]; then
    kill "$watcher" 2> /dev/null
    wait "$watcher" 2> /dev/null
  fi
  rm -f "$mainfile"
  scan
  [ ${#found[@]} -gt 0 ] || exit "$status"
  local pid
  if [ "$orphans" = yes ]; then
    for pid in "${found[@]}"; do
      echo "stage: killed pid $pid, left running by $(basename "$1"): $(describe "$pid")" >&2
    done
    stop_all "${found[@]}"
    exit "$status"
  fi
  echo "FAIL $(basename "$1") left ${#found[@]} process(es) running (stopped now; pids as the stage saw them):"
  for pid in "${found[@]}"; do
    echo "  pid $pid: $(describe "$pid")"
  done
  stop_all "${found[@]}"
  [ -z "${WARPKIT_TALLY:-}" ] || echo "0 1 0" >> "$WARPKIT_TALLY"
  [ "$status" -ne 0 ] || status=1
  exit "$status"
}

if [ "${1:-}" = --inside ]; then
  shift
  inside "$@"
fi
orphans=no
if [ "${1:-}" = --orphans ]; then orphans=yes; shift; fi
[ $# -gt 0 ] || { echo "usage: $0 [--orphans] COMMAND [ARGS...]" >&2; exit 2; }

ns=(unshare --pid --fork --kill-child --mount-proc)
if [ "$(id -u)" -eq 0 ]; then
  "${ns[@]}" true 2> /dev/null && exec "${ns[@]}" "$0" --inside "$orphans" "$@"
elif sudo -n true 2> /dev/null; then
  # Back as this user inside, with this environment (sudo resets PATH and HOME).
  back=(setpriv --reuid="$(id -u)" --regid="$(id -g)" --init-groups env "PATH=$PATH" "HOME=$HOME")
  sudo -n -E "${ns[@]}" true 2> /dev/null &&
    exec sudo -n -E "${ns[@]}" "${back[@]}" "$0" --inside "$orphans" "$@"
fi
echo "stage: no PID namespace here (root or sudo needed); $1 runs uncontained" >&2
WARPKIT_STAGE=uncontained exec "$@"
