#!/usr/bin/env bash
# Builds the PHP host engine the extension is developed against (7.4.33, thread-safe, minimal) from
# Debian's source package php7.4 (suite bullseye) into a cache folder, and reuses it when present.
#
#   scripts/host.sh            release host  -> $WARPKIT_CACHE/php-7.4-zts
#   scripts/host.sh --debug    debug host    -> $WARPKIT_CACHE/php-7.4-zts-debug (reports request leaks)
#   scripts/host.sh --no-calendar  host without ext/calendar -> $WARPKIT_CACHE/php-7.4-zts-nocal
#
# Prints the install prefix on its last line. The apt mirror comes from this machine's own apt sources.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${WARPKIT_CACHE:-$root/.cache}
variant=release
case "${1:-}" in
  "") ;;
  --debug) variant=debug ;;
  --no-calendar) variant=nocal ;;
  *) echo "usage: $0 [--debug|--no-calendar]" >&2; exit 2 ;;
esac

case $variant in
  release) prefix=$cache/php-7.4-zts;       extra=(--enable-calendar) ;;
  debug)   prefix=$cache/php-7.4-zts-debug; extra=(--enable-calendar --enable-debug) ;;
  nocal)   prefix=$cache/php-7.4-zts-nocal; extra=() ;;
esac

if [ -x "$prefix/bin/php" ] && [ -x "$prefix/bin/phpize" ] && [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
"$root/scripts/packages.sh" >&2

src=$cache/src/php-7.4.33
if [ ! -f "$src/.unpacked" ]; then
  # A private apt configuration: only bullseye's deb-src, lists kept in the cache, nothing of the
  # machine's own apt state touched.
  apt_dir=$cache/apt
  uri=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources)
  [ -n "$uri" ] || { echo "no URIs: in /etc/apt/sources.list.d/debian.sources" >&2; exit 1; }
  rm -rf "$apt_dir/lists"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/etc/preferences.d" "$apt_dir/etc/apt.conf.d"
  cat > "$apt_dir/sources.list" <<SOURCES
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri bullseye main
SOURCES
  touch "$apt_dir/status"
  apt_opts=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=-"
    -o "Dir::Etc::Parts=$apt_dir/etc/apt.conf.d"
    -o "Dir::Etc::Preferences=$apt_dir/etc/preferences"
    -o "Dir::Etc::PreferencesParts=$apt_dir/etc/preferences.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::State::status=$apt_dir/status"
    -o "Dir::Cache=$apt_dir/cache"
    -o "Debug::NoLocking=1"
    -o "APT::Sandbox::User=root"
  )
  mkdir -p "$apt_dir/cache"
  apt-get "${apt_opts[@]}" -qq update >&2
  dl=$cache/src/dl
  rm -rf "$dl"; mkdir -p "$dl"
  (cd "$dl" && apt-get "${apt_opts[@]}" -qq source --download-only php7.4 >&2)
  orig=$(ls "$dl"/php7.4_7.4.33.orig.tar.* | head -n 1)
  [ -f "$orig" ] || { echo "php7.4 7.4.33 orig tarball not downloaded" >&2; exit 1; }
  rm -rf "$src"; mkdir -p "$cache/src"
  tar -C "$cache/src" -xf "$orig"
  [ -d "$src" ] || mv "$cache/src"/php-7.4.33* "$src" 2>/dev/null || true
  touch "$src/.unpacked"
fi

# Each variant builds out of tree so the three never share objects.
build=$cache/build-$variant
rm -rf "$build" "$prefix"; mkdir -p "$build"
cd "$build"
echo "configuring php 7.4.33 ($variant) into $prefix" >&2
"$src/configure" --prefix="$prefix" --enable-maintainer-zts --disable-all --enable-cli \
  --enable-embed=shared --without-pear --disable-cgi --disable-phpdbg "${extra[@]}" \
  CFLAGS="-O2 -g -fno-strict-aliasing -Wno-error" > "$build/configure.log" 2>&1 \
  || { tail -n 30 "$build/configure.log" >&2; exit 1; }
make -j"$(nproc)" > "$build/make.log" 2>&1 || { tail -n 40 "$build/make.log" >&2; exit 1; }
make install > "$build/install.log" 2>&1 || { tail -n 30 "$build/install.log" >&2; exit 1; }
# run-tests.php is not installed by make install; keep it with the host.
cp "$src/run-tests.php" "$prefix/lib/php/run-tests.php"
touch "$prefix/.complete"
echo "$prefix"
