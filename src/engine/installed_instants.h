// SPDX-License-Identifier: BSD-3-Clause
// Where the mocked instants installed for the host's calls (src/native/host_clock.h) are kept, as
// the engine runs: each fiber's C stack keeps its own, the engine's reports of errors see none of
// them (the error log keeps the real time), and no request starts or ends with any installed,
// whatever ended the one before.
#pragma once

namespace warpkit {

// At startup. False when the engine had no room to keep them per fiber.
bool keep_installed_instants() noexcept;
// At shutdown.
void stop_keeping_installed_instants() noexcept;
// At a request's start and end.
void forget_installed_instants() noexcept;

}  // namespace warpkit
