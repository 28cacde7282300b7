// SPDX-License-Identifier: BSD-3-Clause
// How the shared clock is moved: the states its controls write, and the shared clocks a request
// puts back to real when it ends.
#pragma once

#include "src/engine/globals.h"
#include "src/native/shared_file.h"

namespace warpkit {

enum class SharedMoveKind { FREEZE, TRAVEL, SCALE, RETURN };

struct SharedMove {
    SharedMoveKind kind = SharedMoveKind::RETURN;
    TimeValue instant = {0, 0};     // freeze, travel
    Speed speed;                    // scale
    TimeValue expires_in = {0, 0};  // of real time from the write; {0, 0}: never
};

// Writes the change to the state file at `path` (absolute), read and checked as a follower of
// this process would.
WriteOutcome move_shared_clock(const char *path, const SharedMove &change) noexcept;

// The request that wrote `written` to `path` puts the file back to real when it ends, if the file
// still holds that generation then (a state with an expiry is renewed until then); false when the
// request holds too many such files.
bool return_shared_at_end(const char *path, const SharedState &written) noexcept;

// A later move of `path` by the same request without return_shared_at_end(): nothing of it is put
// back or renewed any more, and its place is free for another file.
void forget_shared_at_end(const char *path) noexcept;

// At the request's end (whatever ended it): the files of return_shared_at_end() go back to real.
void shared_returns_at_end() noexcept;

}  // namespace warpkit
