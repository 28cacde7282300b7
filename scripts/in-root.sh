#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Runs a command inside a Debian root made by scripts/root.sh, with /proc and /dev (its pts and
# shm included) mounted for the command's time and unmounted on exit.
#
#   scripts/in-root.sh DIR COMMAND [ARGS...]     DIR: a root's folder, as scripts/root.sh prints it
#
# The command starts with an empty environment but for PATH, HOME and TERM; give it more with
# `env NAME=VALUE ...`. The mounts are made in a mount namespace of this command's own when the
# machine allows one, so two commands in the same root at once do not take each other's mounts
# away, and nothing is left mounted should this script be killed. Needs root.
set -euo pipefail

dir=${1:?usage: $0 DIR COMMAND [ARGS...]}
shift
[ $# -gt 0 ] || { echo "usage: $0 DIR COMMAND [ARGS...]" >&2; exit 2; }
[ -x "$dir/bin/sh" ] || { echo "$dir is not a root (no bin/sh)" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "$0 needs root (mount, chroot)" >&2; exit 1; }
dir=$(cd "$dir" && pwd)

if [ -z "${WARPKIT_IN_ROOT_NS:-}" ] && unshare --mount --propagation private true 2>/dev/null; then
  WARPKIT_IN_ROOT_NS=1 exec unshare --mount --propagation private "$0" "$dir" "$@"
fi

mounted=()
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -R "${mounted[$i]}" 2>/dev/null || umount -lR "${mounted[$i]}" 2>/dev/null || true
  done
}
trap unmount_all EXIT

mount -t proc proc "$dir/proc"
mounted+=("$dir/proc")
mount --rbind /dev "$dir/dev"
# Slave: unmounting the root's copy never reaches back to the machine's /dev.
mount --make-rslave "$dir/dev"
mounted+=("$dir/dev")

chroot "$dir" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root TERM="${TERM:-dumb}" "$@"
