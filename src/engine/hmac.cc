// SPDX-License-Identifier: BSD-3-Clause
#include "src/engine/hmac.h"

#include "src/engine/engine.h"

namespace warpkit {

namespace {

// Hashes on the stack through the function table that ops() finds: sha256() makes one pass of
// digest(), hmac_sha256() two or three. Without a usable table both return false and leave `out`
// unwritten. The two sizes here bound the stack buffers, and ops() refuses a hash that exceeds
// either, so later code does not check again.
constexpr size_t kContextRoom = 512;
constexpr size_t kBlockRoom = 128;

const php_hash_ops *ops() noexcept
{
    // Worked out on the first call and kept for the process, a null included.
    static const php_hash_ops *found = [] {
        const php_hash_ops *o = compat::sha256_ops();
        return o && o->digest_size == kSha256Length && o->context_size <= kContextRoom &&
                       o->block_size <= kBlockRoom
                   ? o
                   : nullptr;
    }();
    return found;
}

// One hash over two parts, the context on the stack.
void digest(const php_hash_ops *o, const unsigned char *a, size_t a_length, const unsigned char *b,
            size_t b_length, unsigned char *out) noexcept
{
    alignas(64) unsigned char context[kContextRoom];
    compat::hash_init(o, context);
    o->hash_update(context, a, a_length);
    if (b_length) {
        o->hash_update(context, b, b_length);
    }
    o->hash_final(out, context);
    explicit_bzero(context, sizeof context);
}

}  // namespace

bool hmac_ready() noexcept
{
    return ops() != nullptr;
}

bool sha256(const unsigned char *data, size_t length, unsigned char *out) noexcept
{
    const php_hash_ops *o = ops();
    if (!o) {
        return false;
    }
    digest(o, data, length, nullptr, 0, out);
    return true;
}

bool hmac_sha256(const unsigned char *key, size_t key_length, const char *message, size_t length,
                 unsigned char *out) noexcept
{
    const php_hash_ops *o = ops();
    if (!o) {
        return false;
    }
    const size_t block = o->block_size;
    unsigned char pad[kBlockRoom] = {};
    // With a 64-byte block, a 65-byte key becomes its 32-byte digest and 32 zeros, while a 64-byte
    // key is copied whole.
    if (key_length > block) {
        digest(o, key, key_length, nullptr, 0, pad);
    } else {
        std::memcpy(pad, key, key_length);
    }
    unsigned char inner[kSha256Length];
    for (size_t i = 0; i < block; ++i) {
        pad[i] ^= 0x36;
    }
    digest(o, pad, block, reinterpret_cast<const unsigned char *>(message), length, inner);
    for (size_t i = 0; i < block; ++i) {
        // Takes the inner pad off and puts the outer one on in one pass: a zero key byte goes from
        // 0x36 to 0x5c.
        pad[i] ^= 0x36 ^ 0x5c;
    }
    digest(o, pad, block, inner, sizeof inner, out);
    explicit_bzero(pad, sizeof pad);
    explicit_bzero(inner, sizeof inner);
    return true;
}

}  // namespace warpkit
