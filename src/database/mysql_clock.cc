// SPDX-License-Identifier: BSD-3-Clause
// mysqlnd's hooks, found through the mysqlnd module when it is loaded: its command table's query
// and prepared-statement execution (each statement of mysqli and PDO_MySQL passes one, after any
// pending result of the statement was flushed), and its connections' change of user, which
// starts a session afresh (mysqli's persistent connections on reuse).
#include "src/database/mysql_clock.h"

#include "src/database/loaded_library.h"
#include "src/database/mysql_session.h"

#if WARPKIT_HAVE_MYSQLND

namespace warpkit {

namespace {

const char *const mysqlnd_modules[] = {"mysqlnd", nullptr};

MYSQLND_CLASS_METHODS_TYPE(mysqlnd_command) *commands = nullptr;
MYSQLND_CLASS_METHODS_TYPE(mysqlnd_conn_data) *connections = nullptr;
func_mysqlnd_execute_com_query original_query = nullptr;
func_mysqlnd_execute_com_stmt_execute original_execute = nullptr;
func_mysqlnd_conn_data__change_user original_change_user = nullptr;

enum_func_status query(MYSQLND_CONN_DATA *const conn, MYSQLND_CSTRING text) noexcept
{
    if (!is_session_statement(text.s) && !prepare_session(conn, text.s, text.l)) {
        return FAIL;
    }
    return original_query(conn, text);
}

enum_func_status execute(MYSQLND_CONN_DATA *conn, const MYSQLND_CSTRING payload) noexcept
{
    if (!prepare_session(conn, nullptr, 0)) {
        return FAIL;
    }
    return original_execute(conn, payload);
}

enum_func_status change_user(MYSQLND_CONN_DATA *const conn, const char *user, const char *passwd,
                             const char *db, bool silent, size_t passwd_len) noexcept
{
    const enum_func_status status =
        original_change_user(conn, user, passwd, db, silent, passwd_len);
    session_was_reset(conn, status == PASS);
    return status;
}

}  // namespace

bool follow_mysqlnd_clock() noexcept
{
    const auto *getters = static_cast<const st_mysqlnd_plugin__plugin_area_getters *>(
        symbol_of_module(mysqlnd_modules, "mysqlnd_plugin_area_getters"));
    auto *xetters = static_cast<st_mysqlnd_plugin_methods_xetters *>(
        symbol_of_module(mysqlnd_modules, "mysqlnd_plugin_methods_xetters"));
    const auto plugin_register = reinterpret_cast<unsigned int (*)()>(
        symbol_of_module(mysqlnd_modules, "mysqlnd_plugin_register"));
    if (!getters || !xetters || !plugin_register) {
        return false;
    }
    commands = xetters->command.get();
    connections = xetters->connection_data.get();
    if (!commands || !connections) {
        return false;
    }
    use_session_slots(getters, plugin_register());
    original_query = commands->query;
    original_execute = commands->stmt_execute;
    original_change_user = connections->change_user;
    commands->query = query;
    commands->stmt_execute = execute;
    connections->change_user = change_user;
    return true;
}

void leave_mysqlnd_clock() noexcept
{
    if (original_query) {
        commands->query = original_query;
        commands->stmt_execute = original_execute;
        connections->change_user = original_change_user;
        original_query = nullptr;
    }
}

}  // namespace warpkit

#else

namespace warpkit {

// Built against an engine without mysqlnd's headers: there is no mysqlnd to follow.
bool follow_mysqlnd_clock() noexcept
{
    return false;
}
void leave_mysqlnd_clock() noexcept {}

}  // namespace warpkit

#endif
