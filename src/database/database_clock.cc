// SPDX-License-Identifier: BSD-3-Clause
// The databases' clocks: the libraries are found at startup, each through the module that loaded
// it.
#include "src/database/database_clock.h"

#include "src/database/mysql_clock.h"
#include "src/database/sqlite_clock.h"

namespace warpkit {

namespace {

bool mysqlnd_followed = false;
bool sqlite_followed = false;

}  // namespace

void follow_database_clocks() noexcept
{
    mysqlnd_followed = follow_mysqlnd_clock();
    sqlite_followed = follow_sqlite_clock();
}

const char *database_clocks_text() noexcept
{
    return mysqlnd_followed ? (sqlite_followed ? "mysqlnd, SQLite" : "mysqlnd")
                            : (sqlite_followed ? "SQLite" : "none loaded");
}

void leave_database_clocks() noexcept
{
    leave_sqlite_clock();
    leave_mysqlnd_clock();
}

}  // namespace warpkit
