// SPDX-License-Identifier: BSD-3-Clause
// SQLite's 'now' (pdo_sqlite, sqlite3): a default file system layer of the module's, the one SQLite
// was using in all but its current-time calls, which answer from the calling thread's mock clock.
#pragma once

namespace warpkit {

// Whether the library was found and hooked.
bool follow_sqlite_clock() noexcept;
void leave_sqlite_clock() noexcept;

}  // namespace warpkit
