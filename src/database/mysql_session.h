// SPDX-License-Identifier: BSD-3-Clause
// A MariaDB or MySQL session's timestamp: what the module last told it, kept in the connection's
// plugin slot (so a persistent connection carries it into the next request), and what it says
// before the script's statement.
#pragma once

#include "src/database/mysqlnd_api.h"

#if WARPKIT_HAVE_MYSQLND

namespace warpkit {

// Where each connection's slot is: mysqlnd's getters of plugin areas, and the module's plugin
// number (mysqlnd_plugin_register()).
void use_session_slots(const st_mysqlnd_plugin__plugin_area_getters *getters,
                       unsigned int plugin) noexcept;

// Brings the session's timestamp to the calling thread's clock before the script's statement
// `text` (null for a prepared statement's execution). False when the connection broke under the
// module's statement: the script's would have met the same, and its error is the connection's.
bool prepare_session(MYSQLND_CONN_DATA *conn, const char *text, size_t length) noexcept;

// Whether `text` is the module's own statement.
bool is_session_statement(const char *text) noexcept;

// After COM_CHANGE_USER: the server started the session afresh, at DEFAULT, unless it failed.
void session_was_reset(MYSQLND_CONN_DATA *conn, bool reset) noexcept;

}  // namespace warpkit

#endif
