// SPDX-License-Identifier: BSD-3-Clause
// The wrapper VFS. SQLite reads the time once per statement through its VFS (xCurrentTimeInt64,
// else xCurrentTime), in milliseconds: every other call goes to the VFS it wraps, unchanged.
#include "src/database/sqlite_clock.h"

#include "src/database/database_clock.h"
#include "src/database/loaded_library.h"

namespace warpkit {

namespace {

// sqlite3_vfs as sqlite3.h declares it (version 3, a stable interface): the module does not need
// SQLite's headers to build.
struct SqliteVfs {
    int iVersion;
    int szOsFile;
    int mxPathname;
    SqliteVfs *pNext;
    const char *zName;
    void *pAppData;
    int (*xOpen)(SqliteVfs *, const char *, void *, int, int *);
    int (*xDelete)(SqliteVfs *, const char *, int);
    int (*xAccess)(SqliteVfs *, const char *, int, int *);
    int (*xFullPathname)(SqliteVfs *, const char *, int, char *);
    void *(*xDlOpen)(SqliteVfs *, const char *);
    void (*xDlError)(SqliteVfs *, int, char *);
    void (*(*xDlSym)(SqliteVfs *, void *, const char *))(void);
    void (*xDlClose)(SqliteVfs *, void *);
    int (*xRandomness)(SqliteVfs *, int, char *);
    int (*xSleep)(SqliteVfs *, int);
    int (*xCurrentTime)(SqliteVfs *, double *);
    int (*xGetLastError)(SqliteVfs *, int, char *);
    // Version 2
    int (*xCurrentTimeInt64)(SqliteVfs *, int64_t *);
    // Version 3
    int (*xSetSystemCall)(SqliteVfs *, const char *, void (*)(void));
    void (*(*xGetSystemCall)(SqliteVfs *, const char *))(void);
    const char *(*xNextSystemCall)(SqliteVfs *, const char *);
};

using VfsFind = SqliteVfs *(*)(const char *);
using VfsRegister = int (*)(SqliteVfs *, int);
using VfsUnregister = int (*)(SqliteVfs *);

const char *const sqlite_modules[] = {"pdo_sqlite", "sqlite3", nullptr};

// The VFS wrapped (SQLite's default when the module started) and the module's copy of it.
SqliteVfs *wrapped = nullptr;
SqliteVfs own;
bool registered = false;
VfsRegister vfs_register = nullptr;
VfsUnregister vfs_unregister = nullptr;

// The Julian day of the Unix epoch, in milliseconds, as SQLite counts it.
constexpr int64_t kUnixEpochJulianMs = 210866760000000LL;

int64_t mocked_julian_ms() noexcept
{
    const TimeValue now = mock_now();
    return kUnixEpochJulianMs + now.sec * 1000 + now.usec / 1000;
}

int current_time_int64(SqliteVfs *vfs, int64_t *now) noexcept
{
    (void)vfs;
    if (!database_follows_mock()) {
        return wrapped->xCurrentTimeInt64(wrapped, now);
    }
    *now = mocked_julian_ms();
    return 0;
}

int current_time(SqliteVfs *vfs, double *now) noexcept
{
    (void)vfs;
    if (!database_follows_mock()) {
        return wrapped->xCurrentTime(wrapped, now);
    }
    *now = static_cast<double>(mocked_julian_ms()) / 86400000.0;
    return 0;
}

}  // namespace

bool follow_sqlite_clock() noexcept
{
    const auto find =
        reinterpret_cast<VfsFind>(symbol_of_module(sqlite_modules, "sqlite3_vfs_find"));
    vfs_register =
        reinterpret_cast<VfsRegister>(symbol_of_module(sqlite_modules, "sqlite3_vfs_register"));
    vfs_unregister =
        reinterpret_cast<VfsUnregister>(symbol_of_module(sqlite_modules, "sqlite3_vfs_unregister"));
    if (!find || !vfs_register || !vfs_unregister) {
        return false;
    }
    SqliteVfs *base = find(nullptr);
    if (!base || base->iVersion < 1 || !base->xCurrentTime) {
        return false;
    }
    // The fields of the versions known here; a later version's are not copied, and the copy says
    // so.
    const size_t known = base->iVersion >= 3   ? sizeof own
                         : base->iVersion == 2 ? offsetof(SqliteVfs, xSetSystemCall)
                                               : offsetof(SqliteVfs, xCurrentTimeInt64);
    own = SqliteVfs{};
    std::memcpy(&own, base, known);
    own.iVersion = base->iVersion > 3 ? 3 : base->iVersion;
    own.pNext = nullptr;
    own.zName = "warpkit";
    own.xCurrentTime = current_time;
    if (own.iVersion >= 2 && base->xCurrentTimeInt64) {
        own.xCurrentTimeInt64 = current_time_int64;
    }
    wrapped = base;
    registered = vfs_register(&own, 1) == 0;
    return registered;
}

void leave_sqlite_clock() noexcept
{
    if (registered) {
        // The wrapped VFS is the default again; a connection still open keeps using the copy,
        // which forwards to it until the module is unloaded.
        vfs_unregister(&own);
        vfs_register(wrapped, 1);
        registered = false;
    }
}

}  // namespace warpkit
