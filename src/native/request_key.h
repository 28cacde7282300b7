// SPDX-License-Identifier: BSD-3-Clause
// The key that signs request clock tokens, read once from its file at startup, before a server
// drops its privileges. Plain C++: no engine headers.
#pragma once

#include <cstddef>

namespace warpkit {

constexpr size_t kKeyMin = 32;
constexpr size_t kKeyMax = 4096;

struct RequestKey {
    unsigned char bytes[kKeyMax];
    size_t length = 0;  // 0: no key
};

// Reads the key from `path`: an absolute path to a regular file (not a link) owned by root or
// this process's effective user, readable and writable by no one else (0600 or 0400), of kKeyMin
// to kKeyMax bytes, in folders that only root or that user can write. The file's bytes are the
// key, as they are. False with the refusal and its fix in `message` (naming the file, never its
// content).
bool read_request_key(const char *path, RequestKey *key, char *message, size_t room) noexcept;

}  // namespace warpkit
