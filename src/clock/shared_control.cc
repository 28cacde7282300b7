// SPDX-License-Identifier: BSD-3-Clause
#include "src/clock/shared_control.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "src/clock/datetime_instant.h"
#include "src/clock/mock_clock.h"
#include "src/clock/shared_clock.h"
#include "src/engine/host_call.h"

extern "C" {
#include "main/fopen_wrappers.h"
}

namespace warpkit {

namespace {

// Lets PHP scripts change a shared clock file or look at its state. The four changing functions
// parse their argument into a Change and hand it to write_change(), which checks permission and
// path, stamps the real time and has update_shared_file() call apply() to turn the old state into
// the new one. Reading goes through state_array() and needs no permission to change the clock.
// Both ways find the file with target_file() and accept the same owners as the process's own
// follower.
enum ChangeKind { FREEZE, TRAVEL, SCALE, RETURN };

// What apply() needs to build the new state. FREEZE and TRAVEL use instant, SCALE uses num/den as
// the speed, and RETURN uses none of them. now is left at zero by the callers, as write_change()
// fills it in.
struct Change {
    ChangeKind kind;
    TimeValue instant;
    int64_t num;
    int64_t den;
    TimeValue now;  // the real instant of the change
};

bool apply(const SharedRead &before, SharedState *after, void *context) noexcept
{
    const Change &change = *static_cast<const Change *>(context);
    // Only a state that was read and accepted is built upon; with a missing or refused file the
    // change starts from a fresh SharedState. Fields a case below does not set carry over, so
    // after a scale to 2, a freeze and then a travel, the clock travels at 2 again.
    const bool had = before.status == STATUS_FOLLOWED;
    *after = had ? before.state : SharedState{};
    switch (change.kind) {
        case FREEZE:
            after->mode = SHARED_FROZEN;
            after->instant = change.instant;
            after->origin = {0, 0};
            break;
        case TRAVEL:
            after->mode = SHARED_TRAVEL;
            after->instant = change.instant;
            after->origin = change.now;
            break;
        case SCALE:
            // The instant shown right now becomes the new starting point, so a change of speed
            // causes no jump. If the clock shows 1010 when the speed becomes 2, it shows 1030 ten
            // real seconds later. The old state must be used here, since its speed and origin are
            // what led to 1010.
            after->instant = had ? shared_instant(before.state, change.now) : change.now;
            after->mode = SHARED_TRAVEL;
            after->origin = change.now;
            after->factor_num = change.num;
            after->factor_den = change.den;
            break;
        default:
            *after = SharedState{};
    }
    return true;
}

// A warning from a format with up to two strings.
void warn(const char *format, const char *a = "", const char *b = "")
{
    char message[2 * PATH_MAX];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-extra-args"
    // Some callers' formats take one string or none; printf-style functions ignore surplus
    // arguments, so passing both is well defined. A longer message is cut to the buffer.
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
    if (file) {
        // Comparing the two lengths refuses a path with a NUL byte inside: "a\0b" has length 3 but
        // strlen() gives 1, and C functions would open "a" instead.
        if (ZSTR_LEN(file) == 0 || std::strlen(ZSTR_VAL(file)) != ZSTR_LEN(file) ||
            !expand_filepath(ZSTR_VAL(file), out)) {
            if (!quiet) {
                warn("The shared clock file must be a path");
            }
            return false;
        }
        // The check is made on the expanded path, so ".." parts are already resolved. It applies
        // to files named by the script; the path from the setting below is taken as configured.
        return php_check_open_basedir(out) == 0;
    }
    const char *configured = WARPKIT_G(shared_clock);
    if (!configured || !*configured) {
        if (!quiet) {
            warn("No shared clock file: set warpkit.shared_clock, or name the file");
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

// Turns the speed into an exact fraction. An int of at least 0 becomes n/1, so 3 gives 3/1, and a
// float goes through speed_as_fraction(). Anything else, numeric strings included, is set to -1
// and so refused.
bool read_speed(zval *value, int64_t *num, int64_t *den)
{
    ZVAL_DEREF(value);
    double speed;
    if (Z_TYPE_P(value) == IS_LONG) {
        if (Z_LVAL_P(value) >= 0) {
            *num = Z_LVAL_P(value);
            *den = 1;
            return true;
        }
        speed = -1;
    } else {
        speed = Z_TYPE_P(value) == IS_DOUBLE ? Z_DVAL_P(value) : -1;
    }
    // A NaN fails this comparison too, so it ends in the warning like a negative speed.
    if (speed >= 0 && speed_as_fraction(speed, num, den)) {
        return true;
    }
    report(E_WARNING, "The speed must be a number of at least 0.");
    return false;
}

void write_change(zend_string *file, Change change, zval *return_value)
{
    char path[MAXPATHLEN];
    if (!may_change() || !target_file(file, path, false)) {
        RETVAL_FALSE;
        return;
    }
    // Taken after the checks, just before the write: apply() uses it as the origin of a travel,
    // and time spent before it is not counted as travelled.
    change.now = read_real_clock();
    const WriteOutcome outcome = update_shared_file(path, shared_clock_owners(), apply, &change);
    if (outcome.refused != REFUSED_NONE) {
        warn("The shared clock file %s %s; it is left as it is", path, refusal_text(outcome.refused));
    } else if (!outcome.written) {
        char detail[256];
        std::snprintf(detail, sizeof detail, "could not %s: %s", outcome.failed_step,
                      std::strerror(outcome.error));
        warn("The shared clock file %s: %s", path, detail);
    }
    // The writer sees its own change at once.
    if (outcome.written && std::strcmp(path, followed_file()) == 0) {
        check_shared_file_now();
    }
    RETVAL_BOOL(outcome.written);
}

const char *mode_name(SharedMode mode) noexcept
{
    return mode == SHARED_FROZEN ? "frozen" : mode == SHARED_TRAVEL ? "travel" : "real";
}

const char *status_name(SharedStatus status) noexcept
{
    switch (status) {
        case STATUS_MISSING: return "missing";
        case STATUS_REFUSED: return "refused";
        case STATUS_FOLLOWED: return "followed";
        default: return "off";
    }
}

void state_array(zend_string *file, zval *return_value)
{
    char path[MAXPATHLEN] = "";
    SharedRead read;
    // Stays off when no file can be found. The array is still returned in full then, with an empty
    // path or the one that was turned down, and mode "real".
    read.status = STATUS_OFF;
    if (target_file(file, path, true)) {
        read = read_shared_file(path, shared_clock_owners());
    }
    const SharedState &s = read.state;
    const bool followed = read.status == STATUS_FOLLOWED;
    // Unless the state was accepted, now_sec and now_usec show the real clock.
    const TimeValue now = followed ? shared_instant(s, read_real_clock()) : read_real_clock();
    array_init(return_value);
    add_assoc_string(return_value, "file", path);
    add_assoc_string(return_value, "status", const_cast<char *>(status_name(read.status)));
    if (read.status == STATUS_REFUSED) {
        add_assoc_string(return_value, "reason", const_cast<char *>(refusal_text(read.reason)));
    } else {
        add_assoc_null(return_value, "reason");
    }
    add_assoc_string(return_value, "mode", const_cast<char *>(mode_name(followed ? s.mode : SHARED_REAL)));
    add_assoc_long(return_value, "generation", static_cast<zend_long>(s.generation));
    add_assoc_long(return_value, "sec", static_cast<zend_long>(s.instant.sec));
    add_assoc_long(return_value, "usec", static_cast<zend_long>(s.instant.usec));
    add_assoc_long(return_value, "origin_sec", static_cast<zend_long>(s.origin.sec));
    add_assoc_long(return_value, "origin_usec", static_cast<zend_long>(s.origin.usec));
    // Whole speeds come back as an int and others as a float: 3/1 gives 3, while 1/2 gives 0.5.
    if (s.factor_den == 1) {
        add_assoc_long(return_value, "factor", static_cast<zend_long>(s.factor_num));
    } else {
        add_assoc_double(return_value, "factor",
                         static_cast<double>(s.factor_num) / static_cast<double>(s.factor_den));
    }
    add_assoc_long(return_value, "now_sec", static_cast<zend_long>(now.sec));
    add_assoc_long(return_value, "now_usec", static_cast<zend_long>(now.usec));
}

// The shared body of freeze and travel, which differ only in the kind that apply() acts on.
template <ChangeKind Kind>
void instant_control(zend_execute_data *execute_data, zval *return_value) noexcept
{
    zval *value;
    zend_string *file = nullptr;
    // With "S!" a null file counts the same as one left out, and target_file() then falls back to
    // the setting.
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "z|S!", &value, &file) == FAILURE) {
        RETURN_FALSE;
    }
    guarded([&] {
        Change change{Kind, {0, 0}, 1, 1, {0, 0}};
        if (!read_instant(value, &change.instant)) {
            RETVAL_FALSE;
            return;
        }
        write_change(file, change, return_value);
    });
}

}  // namespace

}  // namespace warpkit

using namespace warpkit;

WARPKIT_FUNCTION(warpkit_shared_freeze)
{
    instant_control<FREEZE>(execute_data, return_value);
}

WARPKIT_FUNCTION(warpkit_shared_travel)
{
    instant_control<TRAVEL>(execute_data, return_value);
}

WARPKIT_FUNCTION(warpkit_shared_scale)
{
    zval *value;
    zend_string *file = nullptr;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "z|S!", &value, &file) == FAILURE) {
        RETURN_FALSE;
    }
    guarded([&] {
        Change change{SCALE, {0, 0}, 1, 1, {0, 0}};
        // On success both parts of the 1/1 above are replaced; on failure the warning has been
        // raised already and no file is touched.
        if (!read_speed(value, &change.num, &change.den)) {
            RETVAL_FALSE;
            return;
        }
        write_change(file, change, return_value);
    });
}

WARPKIT_FUNCTION(warpkit_shared_return)
{
    zend_string *file = nullptr;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "|S!", &file) == FAILURE) {
        RETURN_FALSE;
    }
    guarded([&] { write_change(file, Change{RETURN, {0, 0}, 1, 1, {0, 0}}, return_value); });
}

WARPKIT_FUNCTION(warpkit_shared_state)
{
    zend_string *file = nullptr;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "|S!", &file) == FAILURE) {
        RETURN_FALSE;
    }
    state_array(file, return_value);
}
