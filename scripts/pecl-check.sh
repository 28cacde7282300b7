#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Checks the PECL package against Debian's PHP 8.2 (php8.2-dev, php-pear, php-parser):
#   - package.xml lists every file the build needs: each source config.m4 names, every file under
#     src/, config.m4, php_warpkit.h, warpkit.stub.php; every file it lists exists; its release is
#     the version in php_warpkit.h;
#   - composer.json (for PIE) declares config.m4's build options;
#   - warpkit_arginfo.h and warpkit_legacy_arginfo.h are what the host's gen_stub.php makes of
#     warpkit.stub.php;
#   - `pecl package` makes the release archive, `pecl install` of that archive builds the module and
#     installs it into a throwaway copy of the system PHP's extension folder, and the installed
#     module loads, works and passes the phpt tests of the clock, the functions, the date classes,
#     the substitution and the module itself.
# Nothing of the machine's PHP or PEAR is touched: pecl runs with a PEAR configuration, registry and
# php-config of its own under a temporary folder, and PHP runs with -n.
#
#   scripts/pecl-check.sh            the checks; the last line reads "N passed, N failed"
#   scripts/pecl-check.sh --arginfo  regenerates both headers from the stub
#
# Exits non-zero on any failure. WARPKIT_KEEP=1 keeps the temporary folder and says where it is.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
headers=(warpkit_arginfo.h warpkit_legacy_arginfo.h)

# Debian's PHP 8.2, installed by scripts/host.sh when missing.
"$root/scripts/host.sh" 8.2 > /dev/null || exit 1
php=/usr/bin/php8.2
php_config=/usr/bin/php-config8.2
ext_dir=$("$php_config" --extension-dir)
for tool in "$php" "$php_config" /usr/bin/phpize8.2 /usr/bin/pecl /usr/share/php/PhpParser/Parser.php; do
  [ -e "$tool" ] || { echo "missing $tool: install php8.2-dev, php-pear and php-parser (scripts/packages.sh)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/warpkit-pecl.XXXXXX")
if [ "${WARPKIT_KEEP:-}" = 1 ]; then
  echo "keeping $work"
else
  trap 'rm -rf "$work"' EXIT
fi

# The stub's argument information, made by the host's own gen_stub.php: generate_arginfo <folder>
generate_arginfo() {
  local gen=$ext_dir/build/gen_stub.php dir=$work/gen-stub version
  [ -f "$gen" ] || { echo "no $gen (php8.2-dev)" >&2; return 1; }
  rm -rf "$dir"; mkdir -p "$dir"
  cp "$gen" "$dir/gen_stub.php"
  # gen_stub.php downloads the PHP-Parser it wants unless a copy sits beside it: Debian's.
  version=$(sed -n 's/^ *\$version = "\([0-9.]*\)";/\1/p' "$gen" | head -n 1)
  mkdir -p "$dir/PHP-Parser-$version/lib"
  ln -s /usr/share/php/PhpParser "$dir/PHP-Parser-$version/lib/PhpParser"
  cp warpkit.stub.php "$dir/"
  "$php" -n -d extension=tokenizer "$dir/gen_stub.php" -f "$dir/warpkit.stub.php" > "$dir/gen.log" 2>&1 &&
    [ -f "$dir/warpkit_arginfo.h" ] || { cat "$dir/gen.log" >&2; return 1; }
  local h
  for h in "${headers[@]}"; do
    [ -f "$dir/$h" ] || { echo "gen_stub.php made no $h" >&2; return 1; }
    cp "$dir/$h" "$1/$h"
  done
}

if [ "${1:-}" = --arginfo ]; then
  generate_arginfo . && echo "wrote ${headers[*]}"
  exit
fi
[ $# -eq 0 ] || { echo "usage: $0 [--arginfo]" >&2; exit 2; }

pass_mark=ok:
fail_mark=FAILED:

# Files named by package.xml, one a line.
package_files() {
  sed -n 's/.*<file [^>]*name="\([^"]*\)".*/\1/p' package.xml
}

files_listed() {
  local listed needed missing=0 f
  listed=$(package_files | sort -u)
  needed=$( {
    sed -n '/WARPKIT_SOURCES="/,/"/p' config.m4 | tr -s ' \t"' '\n' | grep -E '\.(cc|c|cpp)$'
    find src -type f
    printf '%s\n' config.m4 php_warpkit.h warpkit.stub.php warpkit_originals.stub.php "${headers[@]}"
  } | sort -u)
  for f in $(comm -23 <(printf '%s\n' "$needed") <(printf '%s\n' "$listed")); do
    echo "  package.xml lacks $f: add   <file name=\"$f\" role=\"src\"/>"
    missing=1
  done
  for f in $listed; do
    [ -f "$f" ] || { echo "  package.xml lists $f, which does not exist"; missing=1; }
  done
  [ "$missing" = 0 ]
}

same_version() {
  local release header_version
  release=$(sed -n '/<version>/,/<\/version>/s/.*<release>\(.*\)<\/release>.*/\1/p' package.xml)
  header_version=$(sed -n 's/^#define PHP_WARPKIT_VERSION "\(.*\)"/\1/p' php_warpkit.h)
  [ "$release" = "$header_version" ] || { echo "  package.xml releases $release, php_warpkit.h says $header_version"; return 1; }
}

# The build options config.m4 declares are the ones composer.json declares for PIE, and those
# package.xml asks pecl for are among them.
options_declared() {
  local m4 pie pecl
  m4=$(sed -n 's/^PHP_ARG_ENABLE(\[\([^]]*\)\].*/enable-\1/p; s/^PHP_ARG_WITH(\[\([^]]*\)\].*/with-\1/p' config.m4 | sort)
  pie=$("$php" -n -r '
    $c = json_decode(file_get_contents("composer.json"), true, 512, JSON_THROW_ON_ERROR);
    if (($c["type"] ?? "") !== "php-ext" || ($c["php-ext"]["extension-name"] ?? "") !== "warpkit") {
        fwrite(STDERR, "  composer.json is not the php-ext package of warpkit\n");
        exit(1);
    }
    foreach ($c["php-ext"]["configure-options"] ?? [] as $o) {
        echo $o["name"], "\n";
    }' | sort) || return 1
  pecl=$(sed -n 's/.*<configureoption name="\([^"]*\)".*/\1/p' package.xml | sort)
  [ "$m4" = "$pie" ] || { echo "  config.m4 declares: $(echo $m4); composer.json: $(echo $pie)"; return 1; }
  [ -z "$(comm -13 <(echo "$m4") <(echo "$pecl"))" ] || { echo "  package.xml asks for $(echo $pecl)"; return 1; }
}

arginfo_current() {
  mkdir -p "$work/arginfo"
  generate_arginfo "$work/arginfo" || return 1
  local h stale=0
  for h in "${headers[@]}"; do
    cmp -s "$work/arginfo/$h" "$h" && continue
    echo "  $h is not what gen_stub.php makes of warpkit.stub.php: run scripts/pecl-check.sh --arginfo"
    diff -u "$h" "$work/arginfo/$h" | head -n 20
    stale=1
  done
  [ "$stale" = 0 ]
}

# pecl with a PEAR of its own: PEAR's own PHP runs with -n and ext/xml, and php-config8.2 is a
# wrapper that names the throwaway prefix and extension folder, which is where `pecl install`
# puts the module it built (PEAR installs at php-config's --extension-dir, not at ext_dir).
prefix=$work/php
throwaway_ext=$prefix/lib/php/$(basename "$ext_dir")
pecl_env=(env "PATH=$work/bin:$PATH" "PHP_PEAR_PHP_BIN=$php -n -d extension=xml" "MAKE=make -j$(nproc)")
pecl_opts=(-c "$work/pearrc" -d "php_bin=$php" -d php_suffix=8.2 -d php_ini= -d "ext_dir=$throwaway_ext")
setup_pear() {
  mkdir -p "$work/bin" "$prefix/lib/php"
  cp -a "$ext_dir" "$throwaway_ext"
  rm -f "$throwaway_ext/warpkit.so"
  cat > "$work/bin/php-config8.2" <<EOF
#!/bin/sh
case "\$1" in
  --prefix) echo "$prefix" ;;
  --extension-dir) echo "$throwaway_ext" ;;
  *) exec $php_config "\$@" ;;
esac
EOF
  chmod +x "$work/bin/php-config8.2"
  "${pecl_env[@]}" pear config-create "$work/pear" "$work/pearrc" > "$work/config.log" 2>&1 ||
    { cat "$work/config.log"; return 1; }
}

# `pecl package` in a copy holding only what package.xml lists, so that an unlisted file the build
# needs makes the install fail.
archive=""
packaged() {
  mkdir -p "$work/package"
  package_files | sed 's|^/||' | while read -r f; do cp --parents "$f" "$work/package/"; done
  cp package.xml "$work/package/"
  (cd "$work/package" && "${pecl_env[@]}" pecl "${pecl_opts[@]}" package) > "$work/package.log" 2>&1 ||
    { cat "$work/package.log"; return 1; }
  archive=$(ls "$work"/package/warpkit-*.tgz 2>/dev/null | head -n 1)
  [ -n "$archive" ] || { cat "$work/package.log"; return 1; }
  grep -i warning "$work/package.log" | sed 's/^/  /'
  echo "  $(basename "$archive"): $(tar -tzf "$archive" | grep -c /) files"
}

installed() {
  [ -n "$archive" ] || return 1
  (cd "$work" && "${pecl_env[@]}" pecl "${pecl_opts[@]}" install --offline \
      -D 'enable-warpkit-sanitize="no"' "$archive") > "$work/install.log" 2>&1 < /dev/null ||
    { grep -E 'error|Error|ERROR' "$work/install.log" | tail -n 20 | sed 's/^/  /'; return 1; }
  grep -q '^install ok: channel://pecl.php.net/warpkit-' "$work/install.log" &&
    [ -f "$throwaway_ext/warpkit.so" ] || { tail -n 20 "$work/install.log"; return 1; }
  [ ! -e "$ext_dir/warpkit.so" ] || [ "$ext_dir/warpkit.so" -ot "$work/install.log" ] ||
    { echo "  the system's extension folder was written to"; return 1; }
}

load=(-n -d "extension_dir=$throwaway_ext" -d extension=calendar -d extension=warpkit.so)
loads_and_works() {
  [ -f "$throwaway_ext/warpkit.so" ] || return 1
  local out version
  version=$(sed -n 's/^#define PHP_WARPKIT_VERSION "\(.*\)"/\1/p' php_warpkit.h)
  out=$("$php" "${load[@]}" -d date.timezone=UTC -r '
    $ok = ["version" => phpversion("warpkit") === $argv[1]];
    warpkit_freeze(new DateTime("2012-03-04 05:06:07"));
    $ok["date()"] = date("Y-m-d H:i:s") === "2012-03-04 05:06:07";
    $ok["new DateTime()"] = (new DateTime())->format("U") === "1330837567";
    $ok["unixtojd()"] = unixtojd() === 2455991;
    $ok["warpkit_orig_time()"] = abs(warpkit_orig_time() - (new WarpkitOrigDateTime())->getTimestamp()) <= 1;
    warpkit_return();
    $ok["back to real time"] = abs(time() - warpkit_orig_time()) <= 1;
    foreach ($ok as $what => $good) {
        echo $good ? "" : "  wrong: $what\n";
    }
    echo in_array(false, $ok, true) ? "" : "works\n";' "$version" 2>&1)
  echo "$out" | grep -v '^works$'
  [ "$(echo "$out" | tail -n 1)" = works ]
}

suite_passes() {
  [ -f "$throwaway_ext/warpkit.so" ] || return 1
  local fixture results ini="" s
  fixture=$("$root/scripts/build-fixture.sh" 8.2 | tail -n 1) || return 1
  results=$work/phpt-results
  for s in "${load[@]:1}"; do [ "$s" = -d ] || ini="$ini -d $s"; done
  WARPKIT_TEST_INI=$ini WARPKIT_FIXTURE_SO=$fixture TEST_PHP_EXECUTABLE=$php "$root/scripts/stage.sh" \
    --orphans "$php" -n "$ext_dir/build/run-tests.php" "${load[@]}" -q -j"$(nproc)" -W "$results" \
    tests/module tests/clock tests/functions tests/dateobj tests/substitution \
    > "$work/phpt.log" 2>&1
  local bad
  bad=$(grep -cvE '^(PASS|SKIP)' "$results")
  grep -vE '^(PASS|SKIP)' "$results" | sed 's/^/  /'
  echo "  phpt with the installed module: $(grep -c '^PASS' "$results") passed, $bad failed"
  [ "$bad" -eq 0 ]
}

check "package.xml lists every file the build needs" files_listed
check "package.xml releases php_warpkit.h's version" same_version
check "composer.json (PIE) and package.xml declare config.m4's build options" options_declared
check "${headers[*]} are generated from warpkit.stub.php" arginfo_current
check "stubs/warpkit.php (the analysers' package) is made from the stubs" "$root/scripts/stubs.sh" --check
check "a throwaway PEAR and extension folder" setup_pear
check "pecl package makes the archive" packaged
check "pecl install builds and installs it into the throwaway extension folder" installed
check "the installed module loads and works" loads_and_works
check "the phpt tests pass with the installed module" suite_passes
summary
