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
  PHP_REQUIRE_CXX()
  PHP_CXX_COMPILE_STDCXX([17], [mandatory], [WARPKIT_STDCXX])

  WARPKIT_CXXFLAGS="$WARPKIT_STDCXX -Wall -Wextra -fvisibility=hidden -fvisibility-inlines-hidden -DZEND_ENABLE_STATIC_TSRMLS_CACHE=1 -I@ext_srcdir@"
  if test "$PHP_WARPKIT_SANITIZE" != "no"; then
    WARPKIT_CXXFLAGS="$WARPKIT_CXXFLAGS -fsanitize=address,undefined -fno-omit-frame-pointer"
    PHP_ADD_LIBRARY(asan, 1, WARPKIT_SHARED_LIBADD)
    PHP_ADD_LIBRARY(ubsan, 1, WARPKIT_SHARED_LIBADD)
  fi

  WARPKIT_SOURCES="
    src/module/module.cc
    src/module/state.cc
    src/module/settings.cc
    src/module/lifecycle.cc
    src/module/host_classes.cc
    src/module/function_list.cc
    src/clock/timeval.cc
    src/clock/mock_clock.cc
    src/clock/control.cc
    src/clock/request_time.cc
    src/clock/datetime_instant.cc
    src/clock/import_slots.cc
    src/clock/host_clock.cc
    src/clock/hrtime.cc
    src/clock/mocked_sleep.cc
    src/functions/host_call.cc
    src/functions/rows.cc
    src/functions/follow_clock.cc
    src/substitution/install.cc
    src/dateobj/classes.cc
  "

  PHP_NEW_EXTENSION(warpkit, $WARPKIT_SOURCES, $ext_shared, , $WARPKIT_CXXFLAGS, cxx)
  PHP_SUBST(WARPKIT_SHARED_LIBADD)
  PHP_ADD_BUILD_DIR($ext_builddir/src/module)
  PHP_ADD_BUILD_DIR($ext_builddir/src/clock)
  PHP_ADD_BUILD_DIR($ext_builddir/src/substitution)
  PHP_ADD_BUILD_DIR($ext_builddir/src/functions)
  PHP_ADD_BUILD_DIR($ext_builddir/src/dateobj)
fi
