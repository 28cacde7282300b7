// SPDX-License-Identifier: BSD-3-Clause
#include "src/controls/shift.h"

#include <cctype>
#include <string>

#include "src/controls/arguments.h"
#include "src/engine/host_call.h"

namespace warpkit {

namespace {

// A DateTimeImmutable of the host at `at`, in the default time zone.
void date_at(const TimeValue &at, HostValue *out)
{
    zval *now = out->slot();
    php_date_instantiate(php_date_get_immutable_ce(), now);
    char text[] = "now";
    if (!php_date_initialize(Z_PHPDATE_P(now), text, sizeof text - 1, nullptr, nullptr, 0)) {
        throw HostUnwind{};
    }
    HostValue sec, moved;
    ZVAL_LONG(sec.get(), static_cast<zend_long>(at.sec));
    call_method_with_n_params(now, "settimestamp", moved.slot(), sec.get());
    if (at.usec != 0) {
        HostValue by = HostValue::of_string(std::to_string(at.usec) + " usec");
        call_method_with_n_params(moved.get(), "modify", out->slot(), by.get());
    } else {
        *out = std::move(moved);
    }
    if (Z_TYPE_P(out->get()) != IS_OBJECT) {
        throw HostUnwind{};
    }
}

// Whether a text has the shape of an ISO 8601 duration DateInterval reads: designated parts
// (P1Y2M3W4DT5H6M7S, each optional, at least one, none after a bare T) or the combined form
// (P0001-02-03T04:05:06), with the white space around it DateInterval skips. Only such a text
// reaches DateInterval: its 7.4 parser leaks what it read of any other.
bool iso_duration_shape(const char *p, size_t length) noexcept
{
    while (length > 0 && std::isspace(static_cast<unsigned char>(*p))) {
        ++p;
        --length;
    }
    while (length > 0 && std::isspace(static_cast<unsigned char>(p[length - 1]))) {
        --length;
    }
    const char *end = p + length;
    if (p == end || *p++ != 'P') {
        return false;
    }
    auto digits = [&](size_t exact) {
        const char *start = p;
        while (p < end && *p >= '0' && *p <= '9') {
            ++p;
        }
        return exact ? static_cast<size_t>(p - start) == exact : p > start;
    };
    const char *after_p = p;
    if (digits(4) && p < end && *p == '-') {
        ++p;
        return digits(2) && p < end && *p++ == '-' && digits(2) && p < end && *p++ == 'T' &&
               digits(2) && p < end && *p++ == ':' && digits(2) && p < end && *p++ == ':' &&
               digits(2) && p == end;
    }
    p = after_p;
    bool any = false;
    bool time = false;
    const char *order = "YMWD";
    while (p < end) {
        if (*p == 'T' && !time) {
            time = true;
            order = "HMS";
            ++p;
            if (p == end) {
                return false;
            }
            continue;
        }
        if (!digits(0) || p == end) {
            return false;
        }
        const char *at = std::strchr(order, *p);
        if (!at || !*p) {
            return false;
        }
        order = at + 1;
        ++p;
        any = true;
    }
    return any;
}

// The host's date object `by` after `from`.
void date_after(zval *by, const TimeValue &from, HostValue *out)
{
    HostValue start;
    date_at(from, &start);
    if (Z_TYPE_P(by) == IS_OBJECT) {
        call_method_with_n_params(start.get(), "add", out->slot(), by);
        return;
    }
    // DateInterval's own text ("P1D", "PT90S") is added; any other, "Previous day" among them, is
    // read as modify() reads it.
    if (iso_duration_shape(Z_STRVAL_P(by), Z_STRLEN_P(by))) {
        HostValue interval;
        object_init_ex(interval.slot(), php_date_get_interval_ce());
        call_method_with_n_params(interval.get(), "__construct", nullptr, by);
        call_method_with_n_params(start.get(), "add", out->slot(), interval.get());
        return;
    }
    call_method_with_n_params(start.get(), "modify", out->slot(), by);
}

}  // namespace

bool instant_shifted_by(zval *by, const TimeValue &from, TimeValue *out)
{
    ZVAL_DEREF(by);
    if (Z_TYPE_P(by) == IS_LONG || Z_TYPE_P(by) == IS_DOUBLE) {
        TimeValue span;
        if (!seconds_of_argument(by, &span)) {
            return false;
        }
        *out = timeval_add(from, span);
        return true;
    }
    const bool interval =
        Z_TYPE_P(by) == IS_OBJECT && instanceof_function(Z_OBJCE_P(by), php_date_get_interval_ce());
    if (!interval && Z_TYPE_P(by) != IS_STRING) {
        return false;
    }
    // A blank text names no interval (and 7.4's modify() leaks what it parsed of one).
    if (!interval && Z_STRLEN_P(by) == strspn(Z_STRVAL_P(by), " \t\r\n\v\f")) {
        return false;
    }
    // The host's warnings become exceptions, cleared here: the one message is the caller's.
    zend_error_handling saved;
    zend_replace_error_handling(EH_THROW, zend_ce_exception, &saved);
    bool ok = false;
    try {
        HostValue shifted;
        date_after(by, from, &shifted);
        ok = Z_TYPE_P(shifted.get()) == IS_OBJECT && instant_of_datetime(shifted.get(), out);
    } catch (const HostUnwind &) {
        ok = false;
    }
    zend_restore_error_handling(&saved);
    if (WARPKIT_G(bailout_pending)) {
        throw HostUnwind{};
    }
    if (EG(exception)) {
        zend_clear_exception();
        ok = false;
    }
    return ok;
}

}  // namespace warpkit
