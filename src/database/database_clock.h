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

// Hooks the database libraries that are loaded (each one that is absent is left alone), and
// leaves them again at shutdown.
void follow_database_clocks() noexcept;
void leave_database_clocks() noexcept;

// "mysqlnd, SQLite": the libraries followed, for the information page; "none loaded" else.
const char *database_clocks_text() noexcept;

}  // namespace warpkit
