/* SPDX-License-Identifier: BSD-3-Clause */
/* warpkit: lets a PHP program freeze, move and speed up the clock that PHP code sees. */
#ifndef PHP_WARPKIT_H
#define PHP_WARPKIT_H

#define PHP_WARPKIT_EXTNAME "warpkit"
#define PHP_WARPKIT_VERSION "1.2.10"

/* Documentation reference passed with the module's own warnings. */
#ifndef WARPKIT_DOCREF
#define WARPKIT_DOCREF "https://github.com/warpkit/warpkit#readme"
#endif

#endif
