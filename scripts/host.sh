#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Provides a PHP host engine the extension is built and tested against, and prints its install
# prefix on the last line. Hosts built from source are kept in a cache outside the clone, keyed by
# version and build flags, and reused.
#
#   scripts/host.sh [HOST]        HOST is one of (default 7.4-zts):
#     7.4-zts         PHP 7.4.33 thread-safe, opcache     (Debian's php7.4 source, bullseye)
#     7.4-zts-debug   the same, debug build: reports leaked request memory
#     7.4-zts-nocal   the same without ext/calendar
#     8.2             Debian 12's own PHP 8.2 (apt), non-thread-safe, opcache
#     8.4-zts         PHP 8.4 thread-safe, opcache, embed (Debian's php8.4 source, trixie-security)
#     8.4-zts-debug   the same, debug build
#     8.4-nts         PHP 8.4 non-thread-safe, opcache
#     8.4-zts-apache  PHP 8.4 thread-safe, opcache, Apache's mod_php (apxs2) instead of embed; the
#                     module is installed as lib/apache2/libphp.so under the prefix, not into Apache
#   scripts/host.sh --list        prints every host name
#   scripts/host.sh --src VERSION prints the unpacked source tree of a PHP version (7.4, 8.2, 8.4)
#
# Every host has bin/php, bin/phpize, bin/php-config and lib/php/run-tests.php under its prefix
# (for 8.2 the prefix is a folder of links to Debian's files). The apt mirror is read from this
# machine's own apt sources; nothing of the machine's apt state is touched.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
hosts=(7.4-zts 7.4-zts-debug 7.4-zts-nocal 8.2 8.4-zts 8.4-zts-debug 8.4-nts 8.4-zts-apache)

# Source package, suites and version of each PHP series.
series_of() {
  case $1 in
    7.4) pkg=php7.4; suites=("bullseye main");                                 dist=main ;;
    8.2) pkg=php8.2; suites=("bookworm main" "bookworm-security main");         dist=both ;;
    8.4) pkg=php8.4; suites=("trixie main" "trixie-security main");             dist=both ;;
    *) echo "unknown PHP series $1" >&2; exit 2 ;;
  esac
}

mirror() {  # mirror main|security: the URIs of the machine's Debian stanza of that kind
  local want=$1
  awk -v want="$want" '
    /^URIs:/ { uri=$2 }
    /^Suites:/ { sec=($0 ~ /-security/); if ((want=="security") == sec) { print uri; exit } }
  ' /etc/apt/sources.list.d/debian.sources
}

# Downloads and unpacks the upstream tarball of a series' newest source package; prints the tree.
fetch_source() {
  local series=$1
  series_of "$series"
  local stamp=$cache/src/$pkg.unpacked
  if [ -f "$stamp" ]; then cat "$stamp"; return; fi
  echo "fetching the $pkg source package (once; apt's output: $cache/apt-$pkg.log)" >&2
  local apt_dir=$cache/apt-$pkg main_uri sec_uri log=$cache/apt-$pkg.log
  main_uri=$(mirror main); sec_uri=$(mirror security)
  [ -n "$main_uri" ] || { echo "no URIs: in /etc/apt/sources.list.d/debian.sources" >&2; exit 1; }
  rm -rf "$apt_dir"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache" "$apt_dir/etc/preferences.d" "$apt_dir/etc/apt.conf.d"
  : > "$apt_dir/sources.list"
  local s
  for s in "${suites[@]}"; do
    local uri=$main_uri
    case $s in *-security*) uri=${sec_uri:-$main_uri} ;; esac
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $s" >> "$apt_dir/sources.list"
  done
  touch "$apt_dir/status"
  local apt_opts=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=-"
    -o "Dir::Etc::Parts=$apt_dir/etc/apt.conf.d" -o "Dir::Etc::Preferences=$apt_dir/etc/preferences"
    -o "Dir::Etc::PreferencesParts=$apt_dir/etc/preferences.d" -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::State::status=$apt_dir/status" -o "Dir::Cache=$apt_dir/cache"
    -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root"
  )
  apt-get "${apt_opts[@]}" -q update > "$log" 2>&1 || { tail -n 30 "$log" >&2; exit 1; }
  local dl=$cache/src/dl-$pkg
  rm -rf "$dl"; mkdir -p "$dl"
  # The newest version first; a mirror that no longer serves it may still serve an older one.
  local v got=no
  for v in $(apt-cache "${apt_opts[@]}" showsrc "$pkg" | awk '/^Version:/{print $2}' | sort -rV | uniq); do
    if (cd "$dl" && apt-get "${apt_opts[@]}" -q source --download-only "$pkg=$v" >> "$log" 2>&1); then
      got=yes; break
    fi
    rm -f "$dl"/*
  done
  [ "$got" = yes ] || { tail -n 30 "$log" >&2; echo "$pkg: no version of the source package could be downloaded" >&2; exit 1; }
  local orig
  orig=$(ls "$dl"/"${pkg}"_*.orig.tar.* 2>/dev/null | grep -v '\.asc$' | head -n 1)
  [ -f "$orig" ] || { echo "$pkg: no upstream tarball downloaded" >&2; exit 1; }
  local version
  version=$(basename "$orig" | sed -E "s/^${pkg}_([0-9.]+)\.orig.*/\1/")
  local tree=$cache/src/php-$version
  rm -rf "$tree"
  tar -C "$cache/src" -xf "$orig"
  [ -d "$tree" ] || { echo "$pkg: tarball did not unpack to $tree" >&2; exit 1; }
  rm -rf "$dl"
  echo "$tree" > "$stamp"
  echo "$tree"
}

# Debian's PHP 8.2 from apt, presented under a prefix like the built hosts.
provide_82() {
  local prefix=$cache/php-8.2-debian
  apt_install php8.2-cli php8.2-dev php8.2-opcache php8.2-intl || exit 1
  if [ ! -f "$prefix/.complete" ]; then
    rm -rf "$prefix"; mkdir -p "$prefix/bin" "$prefix/lib/php"
    ln -s "$(command -v php8.2)" "$prefix/bin/php"
    ln -s "$(command -v phpize8.2)" "$prefix/bin/phpize"
    ln -s "$(command -v php-config8.2)" "$prefix/bin/php-config"
    local tree
    tree=$(fetch_source 8.2)
    cp "$tree/run-tests.php" "$prefix/lib/php/run-tests.php"
    echo "$(php-config8.2 --extension-dir)/opcache.so" > "$prefix/opcache.path"
    touch "$prefix/.complete"
  fi
  echo "$prefix"
}

build_host() {
  local name=$1 series version flags=()
  series=${name%%-*}
  case $name in
    7.4-zts)       flags=(--enable-maintainer-zts --enable-calendar) ;;
    7.4-zts-debug) flags=(--enable-maintainer-zts --enable-calendar --enable-debug) ;;
    7.4-zts-nocal) flags=(--enable-maintainer-zts) ;;
    8.4-zts)       flags=(--enable-zts --enable-calendar) ;;
    8.4-zts-debug) flags=(--enable-zts --enable-calendar --enable-debug) ;;
    8.4-nts)       flags=(--enable-calendar) ;;
    8.4-zts-apache) flags=(--enable-zts --enable-calendar --with-apxs2=/usr/bin/apxs) ;;
    *) echo "unknown host $name; one of: ${hosts[*]}" >&2; exit 2 ;;
  esac
  # One shared SAPI per build: Apache's handler takes the place of embed.
  local sapi=(--enable-embed=shared)
  case $name in *-apache) sapi=() ;; esac
  flags+=(--disable-all --enable-cli "${sapi[@]+"${sapi[@]}"}" --enable-opcache --without-pear
          --disable-cgi --disable-phpdbg)
  local key
  key=$(printf '%s ' "${flags[@]}" | sha1sum | cut -c1-8)
  local prefix=$cache/php-$name-$key
  if [ -f "$prefix/.complete" ]; then echo "$prefix"; return; fi
  "$root/scripts/packages.sh" >&2
  local tree
  tree=$(fetch_source "$series")
  version=$(basename "$tree" | sed 's/^php-//')
  local build=$cache/build-$name-$key
  rm -rf "$build" "$prefix"; mkdir -p "$build"
  cd "$build"
  local started
  started=$(date +%s)
  echo "building PHP $version ($name): configure, make, make install into $prefix (logs in $build)" >&2
  "$tree/configure" --prefix="$prefix" "${flags[@]}" \
    CFLAGS="-O2 -g -fno-strict-aliasing -Wno-error" > configure.log 2>&1 \
    || { tail -n 30 configure.log >&2; exit 1; }
  make -j"$(nproc)" > make.log 2>&1 || { tail -n 40 make.log >&2; exit 1; }
  local install=()
  # Apache's handler goes under the prefix, by hand: apxs would install it into the machine's
  # Apache and enable it there.
  case $name in *-apache) install=(INSTALL_IT=:) ;; esac
  make install "${install[@]+"${install[@]}"}" > install.log 2>&1 || { tail -n 30 install.log >&2; exit 1; }
  case $name in
    *-apache) install -D -m 0755 libs/libphp.so "$prefix/lib/apache2/libphp.so" ;;
  esac
  # run-tests.php is not installed by make install; keep it with the host.
  cp "$tree/run-tests.php" "$prefix/lib/php/run-tests.php"
  # Where opcache.so landed, so callers need not ask php-config.
  find "$prefix/lib" -name opcache.so -print -quit > "$prefix/opcache.path"
  cd "$root"
  rm -rf "$build"
  touch "$prefix/.complete"
  echo "built PHP $version ($name) in $(since "$started") on $(nproc) cores" >&2
  echo "$prefix"
}

mkdir -p "$cache/src"
case ${1:-7.4-zts} in
  --list) printf '%s\n' "${hosts[@]}" ;;
  --src) fetch_source "${2:?usage: $0 --src 7.4|8.2|8.4}" ;;
  8.2) provide_82 ;;
  *) build_host "${1:-7.4-zts}" ;;
esac
