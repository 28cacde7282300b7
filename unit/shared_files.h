// SPDX-License-Identifier: BSD-3-Clause
// What the state file tests share: a folder of their own in a chain of folders followers trust,
// and a writer and a reader of the file.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "src/native/shared_file.h"

namespace warpkit {
namespace test {

// Test folders in a chain only root (or, run as another user, only that user) can write: /tmp
// itself is one followers refuse.
inline std::string safe_base()
{
    if (const char *dir = std::getenv("WARPKIT_UNIT_DIR")) {
        return dir;
    }
    if (geteuid() == 0) {
        mkdir("/var/lib/warpkit-unit", 0755);
        chmod("/var/lib/warpkit-unit", 0755);
        return "/var/lib/warpkit-unit";
    }
    const char *home = std::getenv("HOME");
    return home ? home : "/";
}

struct Folder {
    std::string path;
    Folder()
    {
        std::string name = safe_base() + "/shared-XXXXXX";
        if (!mkdtemp(&name[0])) {
            ADD_FAILURE() << "cannot make a folder in " << safe_base();
        }
        path = name;
        chmod(path.c_str(), 0755);
    }
    ~Folder() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string file(const char *name = "clock") const { return path + "/" + name; }
};

// As the CLI trusts: root, and the process's own user.
inline TrustedOwners self_trust()
{
    TrustedOwners owners;
    owners.trust_self = true;
    return owners;
}

inline bool freeze_at(const SharedRead &, SharedState *after, void *context)
{
    after->clock.mode = MODE_FROZEN;
    after->clock.instant = *static_cast<TimeValue *>(context);
    return true;
}

inline WriteOutcome freeze(const std::string &file, TimeValue at, const TrustedOwners &owners = {})
{
    return update_shared_file(file.c_str(), owners, freeze_at, &at);
}

inline SharedRead read(const std::string &file, const TrustedOwners &owners = self_trust())
{
    return read_shared_file(file.c_str(), owners);
}

inline void put(const std::string &file, const void *data, size_t size)
{
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, data, size), static_cast<ssize_t>(size));
    close(fd);
}

}  // namespace test
}  // namespace warpkit
