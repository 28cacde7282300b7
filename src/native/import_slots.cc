// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/import_slots.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace warpkit {

namespace {

#if defined(__x86_64__)
// A jump slot holds a function called through the procedure linkage table, a global data slot an
// address the object loads itself. An object may reach the same function either way, so both kinds
// are redirected.
constexpr uint32_t kJumpSlot = R_X86_64_JUMP_SLOT;
constexpr uint32_t kGlobData = R_X86_64_GLOB_DAT;
#elif defined(__aarch64__)
constexpr uint32_t kJumpSlot = R_AARCH64_JUMP_SLOT;
constexpr uint32_t kGlobData = R_AARCH64_GLOB_DAT;
#else
#error "import slots are only known for x86-64 and AArch64"
#endif

// One object's layout in memory. `base` is what the loader adds to the addresses in the object's
// headers. An object without a relro segment keeps the empty range 0 to 0, so no slot counts as
// read-only.
struct LoadedObject {
    ElfW(Addr) base = 0;
    const ElfW(Dyn) *dynamic = nullptr;
    uintptr_t relro_start = 0;
    uintptr_t relro_end = 0;
};

struct Search {
    uintptr_t address;
    LoadedObject found;
    bool hit;
};

// Called by dl_iterate_phdr() for one object at a time; a nonzero return ends the walk. All
// headers are read before deciding, because the dynamic and relro segments may come after the
// PT_LOAD that holds the address.
int find_object(struct dl_phdr_info *info, size_t, void *data)
{
    auto *search = static_cast<Search *>(data);
    bool contains = false;
    LoadedObject object;
    object.base = info->dlpi_addr;
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &ph = info->dlpi_phdr[i];
        const uintptr_t start = info->dlpi_addr + ph.p_vaddr;
        switch (ph.p_type) {
            case PT_LOAD:
                // The range is half open: a segment at 0x1000 of size 0x200 holds 0x11ff but not
                // 0x1200. The memory size is used, not the file size, so zero-filled data counts
                // too.
                if (search->address >= start && search->address < start + ph.p_memsz) {
                    contains = true;
                }
                break;
            case PT_DYNAMIC:
                object.dynamic = reinterpret_cast<const ElfW(Dyn) *>(start);
                break;
            case PT_GNU_RELRO:
                object.relro_start = start;
                object.relro_end = start + ph.p_memsz;
                break;
            default:
                break;
        }
    }
    if (contains) {
        search->found = object;
        search->hit = true;
        return 1;
    }
    return 0;
}

// Fails for an address in no loaded object and for an object without a dynamic section, since
// there would be no tables to read. `out` is untouched on failure.
bool locate(const void *address, LoadedObject *out) noexcept
{
    Search search{reinterpret_cast<uintptr_t>(address), {}, false};
    dl_iterate_phdr(find_object, &search);
    if (!search.hit || !search.found.dynamic) {
        return false;
    }
    *out = search.found;
    return true;
}

// The loader has already relocated the dynamic section's addresses on most systems; where it has
// not, they are still offsets from the object's start.
template <typename T>
const T *dynamic_pointer(const LoadedObject &object, ElfW(Addr) value) noexcept
{
    return reinterpret_cast<const T *>(value < object.base ? value + object.base : value);
}

bool write_slot(const LoadedObject &object, void **slot, void *value) noexcept
{
    const long page_size = sysconf(_SC_PAGESIZE);
    const auto where = reinterpret_cast<uintptr_t>(slot);
    // mprotect() needs a page-aligned address: with 4096-byte pages, a slot at 0x5018 gives
    // 0x5000.
    void *page = reinterpret_cast<void *>(where & ~static_cast<uintptr_t>(page_size - 1));
    // Slots resolved at load time sit in the read-only-after-relocation area: open the page for
    // the write and close it again, so the object keeps its protection.
    const bool read_only = where >= object.relro_start && where < object.relro_end;
    if (mprotect(page, static_cast<size_t>(page_size), PROT_READ | PROT_WRITE) != 0) {
        return false;
    }
    // Other threads may be calling through this slot, so the pointer changes in one atomic step:
    // they reach the old function or the new one.
    __atomic_store_n(slot, value, __ATOMIC_SEQ_CST);
    // A slot outside the relro range must stay writable, because the loader writes to it when it
    // binds the function lazily.
    if (read_only) {
        mprotect(page, static_cast<size_t>(page_size), PROT_READ);
    }
    return true;
}

struct NameSearch {
    const char *name;
    const void **out;
    size_t capacity;
    size_t found;
};

// Returns 0 even after a match, so the walk goes on to further objects. The name is matched
// anywhere in the path, folders included, and once `out` is full later matches are passed over.
int find_named(struct dl_phdr_info *info, size_t, void *data)
{
    auto *search = static_cast<NameSearch *>(data);
    if (search->found == search->capacity || !info->dlpi_name || !std::strstr(info->dlpi_name, search->name)) {
        return 0;
    }
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        if (info->dlpi_phdr[i].p_type == PT_LOAD) {
            // The start of the first loadable segment is an address locate() can find again; one
            // per object is enough.
            search->out[search->found++] =
                reinterpret_cast<const void *>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
            break;
        }
    }
    return 0;
}

}  // namespace

size_t objects_named(const char *name, const void **out, size_t capacity) noexcept
{
    NameSearch search{name, out, capacity, 0};
    dl_iterate_phdr(find_named, &search);
    return search.found;
}

// Serves as the object's identity: two addresses in the same object give the same value.
const void *object_base(const void *address) noexcept
{
    LoadedObject object;
    return locate(address, &object) ? reinterpret_cast<const void *>(object.base) : nullptr;
}

size_t redirect_imports(const void *address, const char *symbol, void *replacement,
                        ImportSlot *out, size_t capacity) noexcept
{
    LoadedObject object;
    if (!locate(address, &object)) {
        return 0;
    }
    const ElfW(Sym) *symbols = nullptr;
    const char *names = nullptr;
    const ElfW(Rela) *tables[2] = {nullptr, nullptr};
    size_t sizes[2] = {0, 0};
    bool plt_is_rela = true;
    // The entries come in no fixed order, so the whole section is read before any table is used.
    for (const ElfW(Dyn) *d = object.dynamic; d->d_tag != DT_NULL; ++d) {
        switch (d->d_tag) {
            case DT_SYMTAB: symbols = dynamic_pointer<ElfW(Sym)>(object, d->d_un.d_ptr); break;
            case DT_STRTAB: names = dynamic_pointer<char>(object, d->d_un.d_ptr); break;
            case DT_JMPREL: tables[0] = dynamic_pointer<ElfW(Rela)>(object, d->d_un.d_ptr); break;
            case DT_PLTRELSZ: sizes[0] = d->d_un.d_val; break;
            // The jump slot table may hold entries of either format. They differ in size, so
            // walking the other one as Rela would misread it; such an object is left alone.
            case DT_PLTREL: plt_is_rela = d->d_un.d_val == DT_RELA; break;
            case DT_RELA: tables[1] = dynamic_pointer<ElfW(Rela)>(object, d->d_un.d_ptr); break;
            case DT_RELASZ: sizes[1] = d->d_un.d_val; break;
            default: break;
        }
    }
    if (!symbols || !names || !plt_is_rela) {
        return 0;
    }
    size_t changed = 0;
    for (int t = 0; t < 2; ++t) {
        if (!tables[t]) {
            continue;
        }
        // The sizes are in bytes: 240 bytes of 24-byte entries make 10.
        const size_t count = sizes[t] / sizeof(ElfW(Rela));
        for (size_t i = 0; i < count && changed < capacity; ++i) {
            const ElfW(Rela) &rel = tables[t][i];
            const auto type = static_cast<uint32_t>(ELF64_R_TYPE(rel.r_info));
            if (type != kJumpSlot && type != kGlobData) {
                continue;
            }
            const ElfW(Sym) &sym = symbols[ELF64_R_SYM(rel.r_info)];
            if (std::strcmp(names + sym.st_name, symbol) != 0) {
                continue;
            }
            auto **slot = reinterpret_cast<void **>(object.base + rel.r_offset);
            void *original = *slot;
            // A slot that already holds the replacement is skipped. Recording it would make the
            // replacement its own original, and restoring would then change nothing.
            if (original == replacement || !write_slot(object, slot, replacement)) {
                continue;
            }
            out[changed++] = {slot, original, replacement};
        }
    }
    return changed;
}

// Locates the object again because write_slot() needs its relro range to put the page protection
// back. An entry with a null slot is ignored.
void restore_import(const ImportSlot &slot) noexcept
{
    LoadedObject object;
    if (slot.slot && __atomic_load_n(slot.slot, __ATOMIC_SEQ_CST) == slot.replacement &&
        locate(slot.slot, &object)) {
        write_slot(object, slot.slot, slot.original);
    }
}

}  // namespace warpkit
