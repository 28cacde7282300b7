// SPDX-License-Identifier: BSD-3-Clause
// MariaDB's and MySQL's clock through mysqlnd (mysqli, PDO_MySQL): before a statement, a session
// whose timestamp differs from the mock clock's instant is told it (SET timestamp), and one the
// clock has left is told DEFAULT.
#pragma once

namespace warpkit {

// Whether the library was found and hooked.
bool follow_mysqlnd_clock() noexcept;
void leave_mysqlnd_clock() noexcept;

}  // namespace warpkit
