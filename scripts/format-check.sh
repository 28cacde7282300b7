#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Checks that the C++ files of src/ and unit/ that changed since .clang-format came in are as
# clang-format makes them: every later change is held to it, and files no change has touched since
# are left as they are (no mass reformat).
#
#   scripts/format-check.sh          names each file that is not, and the command that formats it
#   scripts/format-check.sh --diff   shows what clang-format would change, too
#
# A file has changed when it differs from the commit that added .clang-format: changed by a later
# commit, in the work tree, or new. The last line reads "format: N passed, N failed" (one a file).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
show_diff=no
case ${1:-} in
  --diff) show_diff=yes ;;
  "") ;;
  *) echo "usage: $0 [--diff]" >&2; exit 2 ;;
esac
command -v clang-format > /dev/null ||
  { echo "no clang-format: install Debian's (scripts/packages.sh)" >&2; exit 1; }
version=$(clang-format --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
[ "$version" = 14 ] ||
  echo "note: clang-format $version; .clang-format is tuned to 14 (Debian 12's), others may format otherwise" >&2

base=""
if git rev-parse --git-dir > /dev/null 2>&1; then
  base=$(git log --format=%H -n1 --diff-filter=A -- .clang-format)
fi
files=()
if [ -n "$base" ]; then
  mapfile -t files < <({
    git diff --name-only --diff-filter=d "$base" -- src unit
    git ls-files --others --exclude-standard -- src unit
  } | grep -E '\.(cc|h)$' | sort -u)
  since="since ${base:0:12}, which added .clang-format"
elif git rev-parse --git-dir > /dev/null 2>&1 && [ -f .clang-format ]; then
  # .clang-format not committed yet: the work tree's changes are what will come after it.
  mapfile -t files < <({
    git diff --name-only --diff-filter=d HEAD -- src unit
    git ls-files --others --exclude-standard -- src unit
  } | grep -E '\.(cc|h)$' | sort -u)
  since="in the work tree (.clang-format is not committed yet)"
else
  echo "no git history with .clang-format here: nothing to compare with" >&2
  exit 1
fi

bad=()
for f in "${files[@]+"${files[@]}"}"; do
  if clang-format --style=file "$f" | cmp -s - "$f"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    bad+=("$f")
    echo "FAIL $f is not as clang-format makes it"
    [ "$show_diff" = no ] || clang-format --style=file "$f" | diff -u --label "$f" --label "$f (clang-format)" "$f" -
  fi
done
echo "format: ${#files[@]} C++ file(s) of src/ and unit/ changed $since; ${#bad[@]} not formatted"
if [ ${#bad[@]} -gt 0 ]; then
  failures+=("not formatted: ${bad[*]}")
  echo "  format them with: clang-format -i ${bad[*]}"
  echo "  (scripts/format-check.sh --diff shows the changes)"
fi
summary format
