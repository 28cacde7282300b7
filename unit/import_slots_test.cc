// SPDX-License-Identifier: BSD-3-Clause
// The import-slot redirection, tried on this test program's own import of getppid(): a C library
// function no sanitizer intercepts, called through the program's import slots like the engine
// calls gettimeofday() and time().
#include <unistd.h>

#include <gtest/gtest.h>

#include "src/native/import_slots.h"

namespace {

pid_t fake_getppid() { return 424242; }

// Not inlined, so the call goes through the import slot at run time.
__attribute__((noinline)) pid_t call_getppid() { return getppid(); }

TEST(ImportSlots, RedirectsAndRestoresTheProgramsImport)
{
    const pid_t real = call_getppid();
    ASSERT_NE(real, 424242);
    warpkit::ImportSlot slots[4];
    const size_t changed = warpkit::redirect_imports(reinterpret_cast<const void *>(&call_getppid),
                                                     "getppid", reinterpret_cast<void *>(&fake_getppid),
                                                     slots, 4);
    ASSERT_GE(changed, 1u);
    EXPECT_EQ(call_getppid(), 424242);
    // A second redirection finds the slot already pointing at the replacement and changes nothing.
    warpkit::ImportSlot again[4];
    EXPECT_EQ(warpkit::redirect_imports(reinterpret_cast<const void *>(&call_getppid), "getppid",
                                        reinterpret_cast<void *>(&fake_getppid), again, 4),
              0u);
    for (size_t i = changed; i > 0; --i) {
        warpkit::restore_import(slots[i - 1]);
    }
    EXPECT_EQ(call_getppid(), real);
}

TEST(ImportSlots, LeavesUnknownSymbolsAndAddressesAlone)
{
    warpkit::ImportSlot slots[4];
    EXPECT_EQ(warpkit::redirect_imports(reinterpret_cast<const void *>(&call_getppid),
                                        "no_such_function_anywhere", reinterpret_cast<void *>(&fake_getppid),
                                        slots, 4),
              0u);
    int on_the_stack = 0;
    EXPECT_EQ(warpkit::object_base(&on_the_stack), nullptr);
    EXPECT_EQ(warpkit::redirect_imports(&on_the_stack, "getppid", reinterpret_cast<void *>(&fake_getppid),
                                        slots, 4),
              0u);
    EXPECT_NE(warpkit::object_base(reinterpret_cast<const void *>(&call_getppid)), nullptr);
}

}  // namespace
