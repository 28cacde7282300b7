// SPDX-License-Identifier: BSD-3-Clause
// The functions that move the shared clock and read its state (docs/shared-clock.md).
#include "src/controls/controls.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "src/clock/real_clock.h"
#include "src/clock/shared_clock.h"
#include "src/clock/shared_moves.h"
#include "src/controls/arguments.h"
#include "src/engine/host_call.h"

namespace warpkit {

namespace {

// A warning from a format with up to two strings.
void warn(const char *format, const char *a = "", const char *b = "")
{
    // A longer text, such as one with a very long path, is cut by snprintf to fit this buffer.
    char message[kRefusalMessageRoom + 64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-extra-args"
    // A format may use fewer strings than it is given; the surplus is ignored, hence the silenced
    // extra-args diagnostic. Formats come from this code alone, and outside text goes in through
    // %s.
    std::snprintf(message, sizeof message, format, a, b);
#pragma GCC diagnostic pop
    report(E_WARNING, message);
}

// Scripts of the CLI may move the shared clock; others only where the system setting lets them.
bool may_change()
{
    const char *sapi = sapi_module.name;
    if (WARPKIT_G(shared_clock_control) || std::strcmp(sapi, "cli") == 0 ||
        std::strcmp(sapi, "phpdbg") == 0) {
        return true;
    }
    warn("Changing the shared clock from the %s SAPI needs warpkit.shared_clock_control=1", sapi);
    return false;
}

// The file a call names: its argument made absolute (and within open_basedir), else the setting's.
bool target_file(zend_string *file, char *out, bool quiet)
{
    // Null falls back to the setting, but an empty name is refused. The length test catches an
    // embedded NUL: "a\0b" has length 3 while strlen gives 1, and C file functions would see only
    // "a". The caller's buffer must hold MAXPATHLEN bytes.
    if (file) {
        if (ZSTR_LEN(file) == 0 || std::strlen(ZSTR_VAL(file)) != ZSTR_LEN(file) ||
            !expand_filepath(ZSTR_VAL(file), out)) {
            if (!quiet) {
                warn("The shared clock file must be a path");
            }
            return false;
        }
        // The check raises its own warning when it refuses, so none is added here. By then the
        // buffer already holds the expanded path.
        return php_check_open_basedir(out) == 0;
    }
    const char *configured = WARPKIT_G(shared_clock);
    if (!configured || !*configured) {
        if (!quiet) {
            warn("No shared clock file: name the file, or set warpkit.shared_clock in php.ini, a "
                 "php-fpm pool's or an Apache virtual host's php_admin_value, or with -d (PHP "
                 "refuses it from ini_set() and PHPUnit's <ini>: it is a system setting)");
        }
        return false;
    }
    std::snprintf(out, MAXPATHLEN, "%s", configured);
    return true;
}

// The instant as warpkit_freeze() takes it: a DateTimeInterface, or the engine's own conversion
// of the argument for an int parameter in the caller's mode.
bool read_instant(zval *value, TimeValue *out)
{
    if (instant_of_argument(value, 1, out)) {
        return true;
    }
    report(E_WARNING, kInstantRefused);
    return false;
}

// Reports its own refusal, as read_instant() does, so the caller only has to stop on false.
bool read_speed(zval *value, Speed *out)
{
    if (speed_of_argument(value, out)) {
        return true;
    }
    report(E_WARNING, "The speed must be a number of at least 0.");
    return false;
}

// Seconds of real time, more than none; null: no expiry.
bool read_expiry(zval *value, TimeValue *out)
{
    *out = {0, 0};
    // The zero span already stored means no expiry. That is why a positive span that comes out as
    // zero microseconds, such as 0.0000001, is raised to {0, 1} below: left at zero it would never
    // expire.
    if (!value || Z_TYPE_P(value) == IS_NULL) {
        return true;
    }
    // Only int and float pass: a numeric string like "5" or a bool is refused, and NaN fails the
    // comparison.
    const bool positive = Z_TYPE_P(value) == IS_LONG     ? Z_LVAL_P(value) > 0
                          : Z_TYPE_P(value) == IS_DOUBLE ? Z_DVAL_P(value) > 0
                                                         : false;
    if (!positive || !seconds_of_argument(value, out) || out->sec >= kMaxSpanSec) {
        report(E_WARNING, "The expiry must be a number of seconds more than 0.");
        return false;
    }
    // Less than a microsecond is the least span there is.
    if ((out->sec | out->usec) == 0) {
        *out = {0, 1};
    }
    return true;
}

// Carries out every move of the shared clock, with the arguments already read. Permission is
// tested before the path, so a refused SAPI gets that one warning and no file is touched. The
// result is true only when the file was written.
void write_change(zend_string *file, const SharedMove &change, bool return_at_end,
                  zval *return_value)
{
    char path[MAXPATHLEN];
    if (!may_change() || !target_file(file, path, false)) {
        RETVAL_FALSE;
        return;
    }
    // Three outcomes are told apart: written, declined and failed. Only a failure is warned about
    // here; a declined move returns false without a word.
    const WriteOutcome outcome = move_shared_clock(path, change);
    if (!outcome.written && !outcome.declined) {
        // "the shared clock file F ...", with what would mend it.
        char message[kRefusalMessageRoom];
        // The description goes to warn() as an argument, not as the format, so a percent sign in
        // the path is printed as it is.
        describe_write_failure(path, outcome, message, sizeof message);
        message[0] = 'T';
        warn(outcome.refused != REFUSED_NONE ? "%s; it is left as it is" : "%s", message);
    } else if (!return_at_end) {
        // Each move settles anew what happens to this path at the request's end, so a later call
        // without return_at_end replaces an earlier one that had it.
        forget_shared_at_end(path);
    } else if (!return_shared_at_end(path, outcome.state)) {
        // The move itself stands, so the function still returns what the write gave.
        warn("The shared clock file %s is moved, but this request already puts back as many "
             "shared clocks as it can when it ends",
             path);
    }
    RETVAL_BOOL(outcome.written);
}

// Builds the array from one read of the file. The keys are the same whatever the status; without a
// usable file the values come from a default SharedRead marked as off.
void state_array(zend_string *file, zval *return_value)
{
    char path[MAXPATHLEN] = "";
    SharedRead read;
    read.status = STATUS_OFF;
    if (target_file(file, path, true)) {
        read = read_shared_file(path, shared_clock_owners());
    }
    const SharedState &s = read.state;
    const ClockState &c = s.clock;
    const bool followed = read.status == STATUS_FOLLOWED;
    // One reading of the real clock serves both the expiry test and "now", so the two cannot
    // disagree.
    const TimeValue real = read_real_clock();
    const bool expired = followed && shared_expired(s, real);
    const TimeValue now = followed ? shared_instant(s, real) : real;
    array_init(return_value);
    add_assoc_string(return_value, "file", path);
    add_assoc_string(return_value, "status", const_cast<char *>(status_name(read.status)));
    if (read.status == STATUS_REFUSED) {
        add_assoc_string(return_value, "reason", const_cast<char *>(refusal_text(read.reason)));
    } else {
        add_assoc_null(return_value, "reason");
    }
    // An expired clock shows the real mode, while the instant, origin, factor and generation below
    // still show what was read.
    const ClockMode mode = followed && !expired ? c.mode : MODE_REAL;
    add_assoc_string(return_value, "mode", const_cast<char *>(mode_name(mode)));
    add_assoc_long(return_value, "generation", static_cast<zend_long>(s.generation));
    add_assoc_long(return_value, "sec", static_cast<zend_long>(c.instant.sec));
    add_assoc_long(return_value, "usec", static_cast<zend_long>(c.instant.usec));
    add_assoc_long(return_value, "origin_sec", static_cast<zend_long>(c.origin.sec));
    add_assoc_long(return_value, "origin_usec", static_cast<zend_long>(c.origin.usec));
    // A whole speed is given as an int and any other as a float: 2/1 gives 2, and 3/2 gives 1.5.
    if (c.speed.den == 1) {
        add_assoc_long(return_value, "factor", static_cast<zend_long>(c.speed.num));
    } else {
        add_assoc_double(return_value, "factor",
                         static_cast<double>(c.speed.num) / static_cast<double>(c.speed.den));
    }
    add_assoc_long(return_value, "now_sec", static_cast<zend_long>(now.sec));
    add_assoc_long(return_value, "now_usec", static_cast<zend_long>(now.usec));
    if (has_expiry(s)) {
        add_assoc_long(return_value, "expires_sec", static_cast<zend_long>(s.expiry.sec));
    } else {
        add_assoc_null(return_value, "expires_sec");
    }
    add_assoc_bool(return_value, "expired", expired);
}

// The arguments after the one that says where to: the file, the expiry, and whether the request
// puts the clock back when it ends.
struct Where {
    // The defaults matter: argument parsing leaves the variable of an omitted optional argument
    // untouched.
    zend_string *file = nullptr;
    zval *expires_in = nullptr;
    bool return_at_end = false;
};

// Shared body of freeze, travel and scale, which differ only in Kind: it decides whether the first
// argument is read as a speed or as an instant.
template <SharedMoveKind Kind>
void shared_control(zend_execute_data *execute_data, zval *return_value) noexcept
{
    zval *value;
    Where where;
    // With "!", an explicit null gives a null pointer, the same as leaving the argument out.
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "z|S!z!b", &value, &where.file, &where.expires_in,
                              &where.return_at_end) == FAILURE) {
        RETURN_FALSE;
    }
    guarded([&] {
        SharedMove change;
        change.kind = Kind;
        const bool read = Kind == SharedMoveKind::SCALE ? read_speed(value, &change.speed)
                                                        : read_instant(value, &change.instant);
        // Arguments are checked before permission and path, and the first refusal ends the call,
        // so one call gives one of these warnings at most.
        if (!read || !read_expiry(where.expires_in, &change.expires_in)) {
            RETVAL_FALSE;
            return;
        }
        write_change(where.file, change, where.return_at_end, return_value);
    });
}

}  // namespace

}  // namespace warpkit

using namespace warpkit;

WARPKIT_FUNCTION(warpkit_shared_freeze)
{
    shared_control<SharedMoveKind::FREEZE>(execute_data, return_value);
}

WARPKIT_FUNCTION(warpkit_shared_travel)
{
    shared_control<SharedMoveKind::TRAVEL>(execute_data, return_value);
}

WARPKIT_FUNCTION(warpkit_shared_scale)
{
    shared_control<SharedMoveKind::SCALE>(execute_data, return_value);
}

// Takes only the file. The default SharedMove has no instant, speed or expiry read into it, and
// return_at_end is false.
WARPKIT_FUNCTION(warpkit_shared_return)
{
    zend_string *file = nullptr;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "|S!", &file) == FAILURE) {
        RETURN_FALSE;
    }
    guarded([&] { write_change(file, SharedMove{}, false, return_value); });
}

// Reading skips may_change(), so a script of any SAPI can ask for the state.
WARPKIT_FUNCTION(warpkit_shared_state)
{
    zend_string *file = nullptr;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "|S!", &file) == FAILURE) {
        RETURN_FALSE;
    }
    state_array(file, return_value);
}
