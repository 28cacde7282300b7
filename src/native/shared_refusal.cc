// SPDX-License-Identifier: BSD-3-Clause
#include "src/native/shared_refusal.h"

#include <pwd.h>
#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace warpkit {

namespace {

// Puts a refusal of a shared clock's file into words, either as a short fixed phrase from
// refusal_text() or as a full message from describe_refusal() that also says what to do. The full
// message is built piece by piece in the caller's buffer through Message, which tracks the space
// left, so the cases can append without checking it. Owners are looked up by owner_words() only in
// the cases that name one. No state is kept between calls.
constexpr const char *kSafeFolder = "keep the file in a folder only root and its owner can write "
                                    "(install -d -m 0755 -o OWNER /srv/warpkit)";

// Appends to a message that is cut, never overrun, at its room.
class Message {
public:
    Message(char *out, size_t room) noexcept : out_(out), room_(room)
    {
        // With no room at all, nothing is written, not even the terminator.
        if (room_) {
            out_[0] = '\0';
        }
    }

    // The format is argument 2 because the hidden this pointer counts as the first.
    __attribute__((format(printf, 2, 3))) void add(const char *format, ...) noexcept
    {
        // Stops once only the terminator fits; this also covers a room of zero, so the subtraction
        // below cannot wrap.
        if (used_ + 1 >= room_) {
            return;
        }
        const size_t left = room_ - used_;
        va_list args;
        va_start(args, format);
        const int n = std::vsnprintf(out_ + used_, left, format, args);
        va_end(args);
        if (n > 0) {
            // vsnprintf() returns the length it wanted, not what it wrote. With room 10 and 4
            // used, 9 more characters are cut to 5: used_ becomes 9, and later calls add nothing.
            used_ += static_cast<size_t>(n) < left ? static_cast<size_t>(n) : left - 1;
        }
    }

private:
    char *out_;
    size_t room_;
    size_t used_ = 0;
};

// An owner as a message names it: "alice (uid 1000)", or "uid 1000" where it has no name; and
// what warpkit.shared_clock_owner would take to trust it.
struct OwnerWords {
    // Fits the longest name accepted below, 255 characters, together with the uid and its
    // brackets.
    char words[300];
    char setting[280];
};

// A uid 1000 without a usable name gives "uid 1000" as words and "1000" as setting.
OwnerWords owner_words(uid_t uid) noexcept
{
    OwnerWords w;
    // The strings in entry point into buffer, which ends with this call, so the name is copied
    // into the result.
    struct passwd entry, *found = nullptr;
    char buffer[4096];
    // getpwuid_r() also returns 0 when there is no such user, leaving found null, so both are
    // checked. A failed lookup falls back to the number as well.
    if (getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name &&
        *found->pw_name && std::strlen(found->pw_name) < 256) {
        std::snprintf(w.words, sizeof w.words, "%s (uid %lu)", found->pw_name,
                      static_cast<unsigned long>(uid));
        std::snprintf(w.setting, sizeof w.setting, "%s", found->pw_name);
    } else {
        std::snprintf(w.words, sizeof w.words, "uid %lu", static_cast<unsigned long>(uid));
        std::snprintf(w.setting, sizeof w.setting, "%lu", static_cast<unsigned long>(uid));
    }
    return w;
}

void add_error(Message &m, int error) noexcept
{
    // Zero means no errno was recorded, and the message goes on without brackets.
    if (error) {
        m.add(" (%s)", std::strerror(error));
    }
}

// Gives, for example, " has a lock file, /srv/w/clock.lock, that is not a regular file"; the
// caller then appends the fix.
void add_lock(Message &m, const RefusalDetail &d, const char *what) noexcept
{
    m.add(" has a lock file, %s, %s", d.path, what);
}

}  // namespace

// Each phrase is a string constant that follows the file's name, so the caller has nothing to
// free.
const char *refusal_text(SharedRefusal reason) noexcept
{
    switch (reason) {
        case REFUSED_RELATIVE_PATH:
            return "is not an absolute path";
        case REFUSED_SYMLINK:
            return "is a symbolic link";
        case REFUSED_NOT_REGULAR:
            return "is not a regular file";
        case REFUSED_CANNOT_OPEN:
            return "cannot be opened or read";
        case REFUSED_UNTRUSTED_OWNER:
            return "has an untrusted owner";
        case REFUSED_WRITABLE_BY_OTHERS:
            return "is writable by group or others";
        case REFUSED_FOLDER_MISSING:
            return "is in a folder that cannot be checked";
        case REFUSED_FOLDER_UNTRUSTED_OWNER:
            return "is in a folder with an untrusted owner";
        case REFUSED_FOLDER_WRITABLE:
            return "is in a folder writable by group or others";
        case REFUSED_NOT_A_STATE:
            return "is not a state file";
        case REFUSED_DAMAGED:
            return "is damaged or truncated";
        case REFUSED_NEWER_VERSION:
            return "has a newer format version";
        case REFUSED_LOCK_UNTRUSTED_OWNER:
            return "has a lock file with an untrusted owner";
        case REFUSED_LOCK_NOT_REGULAR:
            return "has a lock file that is not a regular file";
        case REFUSED_LOCK_OPEN_TO_OTHERS:
            return "has a lock file group or others may open";
        // Takes REFUSED_NONE and values outside the list.
        default:
            return "is refused";
    }
}

// The file's name goes in first, so each case starts its text with a space. Appending order is the
// sentence's order, and a short buffer loses the end, where the fix stands.
const char *describe_refusal(const char *file, SharedRefusal reason, const RefusalDetail &d,
                             char *out, size_t room) noexcept
{
    Message m(out, room);
    m.add("the shared clock file %s", file ? file : "");
    // An empty path means none was recorded, so general words stand in for the folder's name.
    const char *folder = *d.path ? d.path : "its folder";
    switch (reason) {
        case REFUSED_RELATIVE_PATH:
            m.add(" is not an absolute path: name it from the root, /");
            break;
        case REFUSED_SYMLINK:
            m.add(" is a symbolic link: name the file it points to instead");
            break;
        case REFUSED_NOT_REGULAR:
            m.add(" is not a regular file: remove it, or name another file");
            break;
        case REFUSED_CANNOT_OPEN:
            m.add(" cannot be opened or read");
            add_error(m, d.error);
            m.add(": let this process's user read it and enter the folders above it");
            break;
        case REFUSED_UNTRUSTED_OWNER: {
            // The same lookup supplies both the name shown and the value to put in the setting, so
            // the two agree.
            const OwnerWords w = owner_words(d.uid);
            m.add(" has an untrusted owner, %s: chown root %s, or set "
                  "warpkit.shared_clock_owner=%s",
                  w.words, file, w.setting);
            break;
        }
        case REFUSED_WRITABLE_BY_OTHERS:
            m.add(" is writable by group or others: chmod go-w %s", file);
            break;
        case REFUSED_FOLDER_MISSING:
            m.add(" is in a folder that cannot be checked, %s", folder);
            // The errno goes between the problem and the fix, as in " (No such file or
            // directory)".
            add_error(m, d.error);
            m.add(": create it (install -d -m 0755 -o OWNER %s), or let this process's user "
                  "enter it",
                  folder);
            break;
        case REFUSED_FOLDER_UNTRUSTED_OWNER: {
            const OwnerWords w = owner_words(d.uid);
            m.add(" is in a folder, %s, with an untrusted owner, %s: set "
                  "warpkit.shared_clock_owner=%s, or %s",
                  folder, w.words, w.setting, kSafeFolder);
            break;
        }
        case REFUSED_FOLDER_WRITABLE:
            // The mode picks the fix: 0775 is offered chmod or another folder, while 1777 is
            // offered only another folder.
            m.add(" is in a folder, %s, writable by group or others", folder);
            // Taking the write bits off a sticky folder (/tmp) would break everyone else's use.
            if (d.mode & S_ISVTX) {
                m.add(" (sticky or not): %s", kSafeFolder);
            } else {
                m.add(": chmod go-w %s, or %s", folder, kSafeFolder);
            }
            break;
        case REFUSED_NOT_A_STATE:
            m.add(" is not a state file: name another file; controllers leave this one as it is");
            break;
        case REFUSED_DAMAGED:
            m.add(" is damaged or truncated: a controller's next write replaces it "
                  "(warpkit-clock return)");
            break;
        case REFUSED_NEWER_VERSION:
            m.add(" has a newer format version: load the module version the controller uses");
            break;
        case REFUSED_LOCK_UNTRUSTED_OWNER: {
            const OwnerWords w = owner_words(d.uid);
            // The text passed ends in a comma and a space because the owner's words follow in the
            // next call.
            add_lock(m, d, "with an untrusted owner, ");
            m.add("%s: rm %s (a controller creates it again, mode 0600)", w.words, d.path);
            break;
        }
        case REFUSED_LOCK_NOT_REGULAR:
            add_lock(m, d, "that is not a regular file");
            m.add(": rm %s (a controller creates it again, mode 0600)", d.path);
            break;
        case REFUSED_LOCK_OPEN_TO_OTHERS:
            // chmod would not do: whoever opened it already keeps the descriptor.
            add_lock(m, d, "that group or others may open");
            m.add(": rm %s (a controller creates it again, mode 0600)", d.path);
            break;
        default:
            // Reasons without a case here still get the short phrase, so the sentence is complete.
            m.add(" %s", refusal_text(reason));
    }
    // Returning the buffer lets the call stand directly as a string argument.
    return out;
}

}  // namespace warpkit
