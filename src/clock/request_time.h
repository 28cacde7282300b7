// Keeps $_SERVER['REQUEST_TIME'] in step with the mock clock.
#pragma once

#include "src/module/globals.h"

// Makes REQUEST_TIME show sec, saving the value it had first.
int update_request_time(int64_t sec) noexcept;
// Puts the saved value back, when there is one and $_SERVER is an array to put it in.
int restore_request_time() noexcept;
// Drops a saved value that could not be put back: it must not outlive its request.
void discard_saved_request_time() noexcept;
