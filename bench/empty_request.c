/* SPDX-License-Identifier: BSD-3-Clause */
/* The cost of an empty request, for bench/readers.sh.
 *
 *   empty_request INI SCRIPT REQUESTS
 *
 * Starts the engine once through the embed SAPI with INI as its only php.ini (no php.ini search,
 * no scan folder) and runs SCRIPT in the request php_embed_init starts, as a warm-up. Then prints
 * "ready" and, for every line it reads, runs REQUESTS requests, each php_request_startup(),
 * php_execute_script() of SCRIPT and php_request_shutdown(), and prints their microseconds per
 * request. Stops the engine at the end of its input. With WARPKIT_BENCH_TOKEN set, every request
 * carries it as its Warpkit-Clock header (and Host 127.0.0.1): the cost of a request clock token.
 */
#include <sapi/embed/php_embed.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double now_us(void)
{
	struct timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

static int run_script(const char *script)
{
	zend_file_handle fh;
	int ok;
	SG(options) |= SAPI_OPTION_NO_CHDIR;
	SG(headers_sent) = 1;
	SG(request_info).no_headers = 1;
	zend_stream_init_filename(&fh, script);
	/* 1 or true when the script ran, on 7.4 and 8.x alike. */
	ok = php_execute_script(&fh) ? 1 : 0;
#if PHP_VERSION_ID >= 80100
	zend_destroy_file_handle(&fh);
#endif
	return ok;
}

/* The request's CGI variables, as a web server passes them: a token and its host. */
#if PHP_VERSION_ID >= 80000
static char *bench_getenv(const char *name, size_t length)
#else
static char *bench_getenv(char *name, size_t length)
#endif
{
	if (length == sizeof "HTTP_WARPKIT_CLOCK" - 1 && memcmp(name, "HTTP_WARPKIT_CLOCK", length) == 0) {
		return getenv("WARPKIT_BENCH_TOKEN");
	}
	if (length == sizeof "HTTP_HOST" - 1 && memcmp(name, "HTTP_HOST", length) == 0) {
		return (char *) "127.0.0.1";
	}
	return NULL;
}

int main(int argc, char **argv)
{
	if (argc != 4) {
		fprintf(stderr, "usage: %s INI SCRIPT REQUESTS\n", argv[0]);
		return 2;
	}
	const char *script = argv[2];
	long requests = atol(argv[3]);
	php_embed_module.php_ini_path_override = argv[1];
	php_embed_module.php_ini_ignore = 1;
	if (getenv("WARPKIT_BENCH_TOKEN")) {
		php_embed_module.getenv = bench_getenv;
	}
	char *embed_argv[] = {argv[0], NULL};
	if (php_embed_init(1, embed_argv) == FAILURE) {
		fprintf(stderr, "empty_request: the engine did not start\n");
		return 1;
	}
	if (!run_script(script)) {
		fprintf(stderr, "empty_request: the script did not run\n");
		return 1;
	}
	fflush(stdout);
	printf("\nn\t%ld\nhow\tembed SAPI, engine started once; startup, empty script, shutdown\nready\n",
	       requests);
	fflush(stdout);
	char line[64];
	while (fgets(line, sizeof line, stdin)) {
		php_request_shutdown(NULL);
		double start = now_us();
		for (long i = 0; i < requests; i++) {
			if (php_request_startup() == FAILURE) {
				fprintf(stderr, "empty_request: request startup failed\n");
				return 1;
			}
			run_script(script);
			php_request_shutdown(NULL);
		}
		double per = (now_us() - start) / requests;
		php_request_startup();
		printf("%.4f\n", per);
		fflush(stdout);
	}
	/* php_embed_shutdown ends the open request before it stops the engine. */
	php_embed_shutdown();
	return 0;
}
