// SPDX-License-Identifier: BSD-3-Clause
// Keeping a shared state this process wrote from expiring while the process lives: a thread of
// its own moves the expiry on every third of its span, as long as the file still holds what the
// process wrote. A process killed outright renews nothing, and its state expires. Plain C++.
#pragma once

#include <cstdint>

#include "src/native/shared_file.h"

namespace warpkit {

// Renews the state of generation `generation` in `path` (absolute) by `span` while the lease
// lasts; -1 where no more leases can be kept or no thread started.
int keep_renewed(const char *path, const TrustedOwners &owners, uint64_t generation,
                 const TimeValue &span) noexcept;

// Ends the lease (once a renewal under way has finished); the generation the file held at its
// last renewal, or at its start.
uint64_t end_lease(int lease) noexcept;

// Ends every lease and the thread; before the module is unloaded.
void stop_renewing() noexcept;

}  // namespace warpkit
