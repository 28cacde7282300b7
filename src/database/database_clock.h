// SPDX-License-Identifier: BSD-3-Clause
// What the databases a script talks to are told the time is: the mock clock of the calling thread
// while warpkit.mock_database is on, the real clock otherwise.
#pragma once

#include "src/clock/mock_clock.h"

namespace warpkit {

// Whether the calling thread's database sessions answer from the mock clock now.
inline bool database_follows_mock() noexcept
{
    return WARPKIT_G(mock_database) && clock_is_mocked();
}

// A line in the error log, "warpkit: " and the text: the script's own output and errors stay
// exactly what they would be without the module.
void log_database(const char *format, ...) noexcept __attribute__((format(printf, 1, 2)));

// Hooks the database libraries that are loaded (each one that is absent is left alone), and
// leaves them again at shutdown.
void follow_database_clocks() noexcept;
void leave_database_clocks() noexcept;

// "mysqlnd, SQLite": the libraries followed, for the information page; "none loaded" else.
const char *database_clocks_text() noexcept;

}  // namespace warpkit
