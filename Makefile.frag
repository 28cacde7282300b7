# SPDX-License-Identifier: BSD-3-Clause
# `make test` runs the phpt suite against the PHP this build is for, as scripts/test.sh runs it on
# each host: the module with this PHP's own calendar and intl where they are shared modules, the
# same settings for the engines tests start themselves, and the origtime fixture built here.

WARPKIT_HOST_MODULES = $(shell \
	dir=$$($(PHP_EXECUTABLE) -n -r 'echo ini_get("extension_dir");' 2>/dev/null); \
	for m in calendar intl; do \
		if ! $(PHP_EXECUTABLE) -n -r "exit(extension_loaded('$$m') ? 0 : 1);" 2>/dev/null && \
		   test -f "$$dir/$$m.so"; then \
			printf ' -d extension=%s' "$$dir/$$m.so"; \
		fi; \
	done)
WARPKIT_FIXTURE = $(top_builddir)/modules/origtime.so
WARPKIT_HEAPSTAT = $(top_builddir)/modules/heapstat.so

PHP_TEST_SHARED_EXTENSIONS = $(WARPKIT_HOST_MODULES) -d extension=$(top_builddir)/modules/warpkit.so

test: $(WARPKIT_FIXTURE) $(WARPKIT_HEAPSTAT)
test: export WARPKIT_TEST_INI = $(PHP_TEST_SHARED_EXTENSIONS)
test: export WARPKIT_FIXTURE_SO = $(WARPKIT_FIXTURE)
test: export WARPKIT_HEAPSTAT_SO = $(WARPKIT_HEAPSTAT)

# A module that already owns a name the module saves an original under.
$(WARPKIT_FIXTURE): $(srcdir)/tests/fixtures/origtime/origtime.c
	@$(CC) -shared -fPIC $(COMMON_FLAGS) $(CFLAGS_CLEAN) $(EXTRA_CFLAGS) $(INCLUDES) \
		-DCOMPILE_DL_ORIGTIME -o $@ $(srcdir)/tests/fixtures/origtime/origtime.c

# The C heap's live bytes, for the memory test.
$(WARPKIT_HEAPSTAT): $(srcdir)/tests/fixtures/heapstat/heapstat.c
	@$(CC) -shared -fPIC $(COMMON_FLAGS) $(CFLAGS_CLEAN) $(EXTRA_CFLAGS) $(INCLUDES) \
		-DCOMPILE_DL_HEAPSTAT -o $@ $(srcdir)/tests/fixtures/heapstat/heapstat.c
