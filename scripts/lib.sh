# SPDX-License-Identifier: BSD-3-Clause
# shellcheck shell=bash disable=SC2034,SC2154  # sets variables for its callers, reads their root
# What the test scripts share; sourced (bash), after `root` is set to the clone.
#
#   note TEXT                 a heading: "== TEXT"
#   record LABEL P F [S]      a leg's counts into the tally: "LABEL: P passed, F failed, S skipped"
#   record_phpt LABEL FILE    the same from run-tests' -W file, its failing tests listed first
#   outcome LABEL STATUS      one result into the tally: "PASS LABEL" or "FAIL LABEL"
#                             (pass_mark and fail_mark change the words)
#   check LABEL COMMAND...    the outcome of a command
#   summary [PREFIX]          the failures, then "[PREFIX: ]N passed, N failed" as the last line;
#                             returns non-zero on any failure. Under test.sh (WARPKIT_TALLY names a
#                             file) the counts go to that file instead: the run prints one summary.
#   apt_install PACKAGE...    those of the Debian packages that are missing; apt's and dpkg's
#                             output go to $cache/apt.log, shown only on failure
#   contain ARGS...           re-runs the script under scripts/stage.sh unless it already is
#   since SECONDS             the time elapsed since `date +%s` said SECONDS, as "4m12s"
#   jit_ini                   the tracing JIT with every threshold at 1, so that code is compiled
#                             at once (ini settings, one a word)

cache=${WARPKIT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/warpkit}
jit_ini=(opcache.jit=tracing opcache.jit_buffer_size=64M opcache.jit_hot_func=1 opcache.jit_hot_loop=1
         opcache.jit_hot_return=1 opcache.jit_hot_side_exit=1)

passed=0
failed=0
skipped=0
failures=()
pass_mark=PASS
fail_mark=FAIL
# Taken here, so that the scripts this one starts do not count into it too.
tally_file=${WARPKIT_TALLY:-}
unset WARPKIT_TALLY

note() { printf '\n== %s\n' "$*"; }

record() {
    passed=$((passed + $2))
    failed=$((failed + $3))
    skipped=$((skipped + ${4:-0}))
    [ "$3" -eq 0 ] || failures+=("$1: $3 failed")
    printf '%s: %d passed, %d failed, %d skipped\n' "$1" "$2" "$3" "${4:-0}"
}

record_phpt() {
    local p f s
    p=$(grep -c '^PASS' "$2" || true)
    s=$(grep -c '^SKIP' "$2" || true)
    f=$(grep -cvE '^(PASS|SKIP)' "$2" || true)
    grep -vE '^(PASS|SKIP)' "$2" | sed "s/^/  $1: /" || true
    record "phpt ($1)" "$p" "$f" "$s"
}

outcome() {
    if [ "$2" -eq 0 ]; then
        passed=$((passed + 1)); echo "$pass_mark $1"
    else
        failed=$((failed + 1)); failures+=("failed: $1"); echo "$fail_mark $1"
    fi
}

check() {
    local label=$1 status=0
    shift
    "$@" || status=$?
    outcome "$label" "$status"
}

# shellcheck disable=SC2120  # PREFIX is optional
summary() {
    if [ -n "$tally_file" ]; then
        echo "$passed $failed $skipped" >> "$tally_file"
    else
        note summary
        local f
        for f in "${failures[@]+"${failures[@]}"}"; do echo "  $f"; done
        [ "$skipped" -eq 0 ] || echo "$skipped skipped"
        echo "${1:+$1: }$passed passed, $failed failed"
    fi
    [ "$failed" -eq 0 ]
}

apt_install() {
    local lacking=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2> /dev/null | grep -q 'install ok installed' || lacking+=("$p")
    done
    [ ${#lacking[@]} -gt 0 ] || return 0
    local sudo=() log=$cache/apt.log
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    mkdir -p "$cache"
    echo "installing: ${lacking[*]}" >&2
    local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
    {
        echo "== $(date -u +%FT%TZ) apt-get install ${lacking[*]}"
        # Stale lists make installs fail with 404s; refresh and retry once.
        "${apt[@]}" install -y -q "${lacking[@]}" ||
            { "${apt[@]}" update -q && "${apt[@]}" install -y -q "${lacking[@]}"; }
    } >> "$log" 2>&1 < /dev/null || {
        tail -n 30 "$log" >&2
        echo "apt-get could not install ${lacking[*]}; its output: $log" >&2
        return 1
    }
}

contain() {
    [ -n "${WARPKIT_STAGE:-}" ] || exec "$root/scripts/stage.sh" "$root/scripts/${0##*/}" "$@"
}

since() {
    local s=$(($(date +%s) - $1))
    if [ "$s" -ge 60 ]; then printf '%dm%02ds' $((s / 60)) $((s % 60)); else printf '%ds' "$s"; fi
}

# The server stages (server-tests.sh, shared-clock-tests.sh) share these two.
#
# legs_from "LEG..." ARGS...: the legs ARGS name (each of LEG when none) into legs[], --requests N
# and --seed N into requests and seed (their defaults set before).
legs_from() {
    local all=$1 usage
    shift
    usage="usage: $0 [${all// /|}]... [--requests N] [--seed N]"
    legs=()
    while [ $# -gt 0 ]; do
        case $1 in
            --requests) requests=${2:?$usage}; shift ;;
            --seed) seed=${2:?$usage}; shift ;;
            *) [[ " $all " == *" $1 "* ]] || { echo "$usage" >&2; exit 2; }
               legs+=("$1") ;;
        esac
        shift
    done
    [ ${#legs[@]} -gt 0 ] || read -ra legs <<< "$all"
}

# servers_prologue, once tests/servers/servers.sh is sourced: the packages, the servers' folder
# (what was started is stopped and the folder removed when the script exits), the load client in
# `client`, Debian's 8.2 opcache as -d options in opcache_82 and the JIT's in jit_82.
servers_prologue() {
    "$root/scripts/packages.sh" > /dev/null || return 1
    servers_packages || return 1
    servers_init
    client=$(load_client) || return 1
    opcache_82=(-d zend_extension=opcache.so -d opcache.enable=1 -d opcache.enable_cli=1)
    jit_82=()
    local setting
    for setting in "${jit_ini[@]}"; do jit_82+=(-d "$setting"); done
}
