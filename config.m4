dnl SPDX-License-Identifier: BSD-3-Clause
dnl warpkit: control the clock PHP code sees.

PHP_ARG_ENABLE([warpkit],
  [whether to enable warpkit],
  [AS_HELP_STRING([--enable-warpkit], [Enable warpkit])],
  [no])

PHP_ARG_ENABLE([warpkit-sanitize],
  [whether to build warpkit with AddressSanitizer and UndefinedBehaviorSanitizer],
  [AS_HELP_STRING([--enable-warpkit-sanitize], [Build warpkit with ASan and UBSan])],
  [no], [no])

if test "$PHP_WARPKIT" != "no"; then
  dnl The module redirects the engine's clock imports through the ELF dynamic section
  dnl (dl_iterate_phdr, GOT slots): known for Linux (glibc, musl) on x86-64 and AArch64 only.
  AC_MSG_CHECKING([whether warpkit can redirect the engine's clock imports on $host_os $host_cpu])
  case $host_os in
    linux*)
      case $host_cpu in
        x86_64|aarch64) AC_MSG_RESULT([yes, through ELF import slots])
          case $host_os in *musl*) AC_MSG_WARN([warpkit on musl is untested; see docs/platforms.md]) ;; esac ;;
        *) AC_MSG_RESULT([no])
           AC_MSG_ERROR([warpkit knows the ELF import relocations of x86-64 and AArch64 only, not of $host_cpu; see docs/platforms.md]) ;;
      esac ;;
    darwin*)
      AC_MSG_RESULT([no])
      AC_MSG_ERROR([warpkit does not support macOS yet: redirecting the engine's clock imports needs Mach-O symbol pointers, which it does not know; see docs/platforms.md]) ;;
    *)
      AC_MSG_RESULT([no])
      AC_MSG_ERROR([warpkit supports Linux (glibc or musl) only; on $host_os the engine's clock imports cannot be redirected; see docs/platforms.md]) ;;
  esac
  AC_CHECK_HEADERS([link.h elf.h], [], [AC_MSG_ERROR([warpkit needs <link.h> and <elf.h> (dl_iterate_phdr)])])

  PHP_REQUIRE_CXX()
  PHP_CXX_COMPILE_STDCXX([17], [mandatory], [WARPKIT_STDCXX])

  WARPKIT_CXXFLAGS="$WARPKIT_STDCXX -Wall -Wextra -fvisibility=hidden -fvisibility-inlines-hidden -DZEND_ENABLE_STATIC_TSRMLS_CACHE=1 -I@ext_srcdir@"
  dnl Two flags for the mocked clock reads, where the compiler has them:
  dnl -mtls-dialect=gnu2: thread-locals (the engine's per-thread globals) through TLS descriptors, a
  dnl   load once the C library has given the module static TLS, which it does where it has room,
  dnl   instead of a call to __tls_get_addr;
  dnl -fno-tree-slp-vectorize: no vectorising of straight-line code, which moves a time value (two
  dnl   64-bit words) through one 16-byte register, stored whole and loaded in halves (or the
  dnl   reverse), which the processor cannot forward: a stall on every travelling clock read.
  AC_LANG_PUSH([C++])
  for warpkit_flag in -mtls-dialect=gnu2 -fno-tree-slp-vectorize; do
    warpkit_saved_cxxflags=$CXXFLAGS
    CXXFLAGS="$CXXFLAGS -fPIC -Werror $warpkit_flag"
    AC_MSG_CHECKING([whether $CXX accepts $warpkit_flag])
    AC_LINK_IFELSE([AC_LANG_PROGRAM([[__thread int warpkit_tls_probe;]], [[return warpkit_tls_probe;]])],
      [AC_MSG_RESULT([yes]); WARPKIT_CXXFLAGS="$WARPKIT_CXXFLAGS $warpkit_flag"],
      [AC_MSG_RESULT([no])])
    CXXFLAGS=$warpkit_saved_cxxflags
  done
  AC_LANG_POP([C++])

  if test "$PHP_WARPKIT_SANITIZE" != "no"; then
    WARPKIT_CXXFLAGS="$WARPKIT_CXXFLAGS -fsanitize=address,undefined -fno-omit-frame-pointer"
    PHP_ADD_LIBRARY(asan, 1, WARPKIT_SHARED_LIBADD)
    PHP_ADD_LIBRARY(ubsan, 1, WARPKIT_SHARED_LIBADD)
  fi

  dnl The layers, lowest first: each folder includes only from the folders listed before it.
  WARPKIT_SOURCES="
    src/native/clock_state.cc
    src/native/host_clock.cc
    src/native/import_slots.cc
    src/native/timeval.cc
    src/native/travel.cc
    src/native/travel_form.cc
    src/native/julian_day.cc
    src/native/utc_date.cc
    src/native/waits.cc
    src/native/shared_state.cc
    src/native/shared_refusal.cc
    src/native/trust.cc
    src/native/shared_file.cc
    src/native/shared_follower.cc
    src/native/shared_lease.cc
    src/native/request_token.cc
    src/native/request_key.cc
    src/engine/host_call.cc
    src/engine/host_classes.cc
    src/engine/installed_instants.cc
    src/engine/hmac.cc
    src/engine/request_headers.cc
    src/clock/real_clock.cc
    src/clock/shared_clock.cc
    src/clock/request_clock.cc
    src/clock/mock_clock.cc
    src/clock/hrtime.cc
    src/clock/request_time.cc
    src/clock/move.cc
    src/clock/mocked_sleep.cc
    src/clock/mocked_wait.cc
    src/clock/shared_moves.cc
    src/clock/request.cc
    src/controls/arguments.cc
    src/controls/shift.cc
    src/controls/clock_controls.cc
    src/controls/blocks.cc
    src/controls/shared_controls.cc
    src/substitution/handlers.cc
    src/substitution/handler_table.cc
    src/substitution/install.cc
    src/substitution/rows.cc
    src/substitution/wait_handlers.cc
    src/database/loaded_library.cc
    src/database/mysql_session.cc
    src/database/mysql_clock.cc
    src/database/sqlite_clock.cc
    src/database/database_clock.cc
    src/module/classes.cc
    src/module/functions.cc
    src/module/lifecycle.cc
    src/module/module.cc
    src/module/settings.cc
  "

  PHP_NEW_EXTENSION(warpkit, $WARPKIT_SOURCES, $ext_shared, , $WARPKIT_CXXFLAGS, cxx)
  PHP_SUBST(WARPKIT_SHARED_LIBADD)
  PHP_ADD_MAKEFILE_FRAGMENT
  PHP_ADD_BUILD_DIR($ext_builddir/src/native)
  PHP_ADD_BUILD_DIR($ext_builddir/src/engine)
  PHP_ADD_BUILD_DIR($ext_builddir/src/clock)
  PHP_ADD_BUILD_DIR($ext_builddir/src/controls)
  PHP_ADD_BUILD_DIR($ext_builddir/src/substitution)
  PHP_ADD_BUILD_DIR($ext_builddir/src/database)
  PHP_ADD_BUILD_DIR($ext_builddir/src/module)
fi
