// The host parses a rendering of the mocked instant ahead of the caller's own fields, so every
// field the caller's format leaves out comes from the mock clock and the caller's fields win.
#include "src/dateobj/create_from_format.h"

#include "src/clock/mock_clock.h"
#include "src/dateobj/format_scan.h"
#include "src/functions/host_call.h"

using warpkit::HostValue;

namespace {

// On a mocked clock this parses twice. The first parse checks the caller's text and finds the zone
// it ends up in; the second parses a stamp of the mocked instant, written in that zone, followed
// by the caller's text.
void date_create_from_format_mocked(zend_execute_data *execute_data, zval *return_value,
                                    bool immutable)
{
    char *format = nullptr;
    char *text = nullptr;
    size_t format_len = 0;
    size_t text_len = 0;
    zval *timezone = nullptr;
    // "O!" leaves timezone at nullptr when the caller passes null, the same as when it is left
    // out.
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "ss|O!", &format, &format_len, &text, &text_len,
                              &timezone, ce_DateTimeZone) == FAILURE) {
        RETURN_FALSE;
    }
    HostValue fmt = HostValue::of_string({format, format_len});
    HostValue txt = HostValue::of_string({text, text_len});
    // The first parse uses the mutable creator even for an immutable result, because the date is
    // later set to the mocked second in place; an immutable object would return a changed copy
    // instead.
    const std::string_view mutable_creator = ORIG_FUNC_NAME("date_create_from_format");
    const std::string_view creator =
        immutable ? ORIG_FUNC_NAME("date_create_immutable_from_format") : mutable_creator;
    if (WARPKIT_G(mode) == WARPKIT_MODE_REALTIME) {
        // Exactly the host's call: a stamp would shift the positions getLastErrors() reports.
        warpkit::call_function_with_3_params(creator, return_value, fmt.get(), txt.get(), timezone);
        return;
    }

    HostValue date;
    warpkit::call_function_with_3_params(mutable_creator, date.slot(), fmt.get(), txt.get(),
                                         timezone);
    // A text the host rejects ends here, before any stamp is added, so the error positions still
    // count from the start of the caller's own text.
    if (Z_TYPE_P(date.deref()) != IS_OBJECT) {
        RETURN_FALSE;
    }
    const warpkit_format_scan scan = scan_format(format, format_len);
    if (scan.resets_fields) {
        // The first parse already is the complete answer when the format resets the fields, but it
        // is a mutable object, so an immutable result has to be parsed again.
        if (immutable) {
            warpkit::call_function_with_3_params(creator, return_value, fmt.get(), txt.get(),
                                                 timezone);
        } else {
            date.move_to(return_value);
        }
        return;
    }

    warpkit_timeval now;
    get_mock_timeval(&now, nullptr);
    HostValue second = HostValue::of_long(static_cast<zend_long>(now.sec));
    // Changes the instant but keeps the zone the caller's text or argument gave, so the stamp
    // shows the mocked wall-clock time of that zone.
    warpkit::call_method_with_n_params(date.deref(), ce_DateTime, "settimestamp", nullptr,
                                       second.get());
    // The timestamp carries whole seconds only, so the microseconds go into the pattern as digits,
    // which format() copies unchanged. Zero padding keeps them six bytes wide, 1234 becoming
    // "001234", to match the six "?" of the prefix; a shorter number would let those eat into the
    // text that follows.
    char pattern[64];
    ap_php_snprintf(pattern, sizeof pattern, "Y-m-d H:i:s.%06" ZEND_LONG_FMT_SPEC " ",
                    static_cast<zend_long>(now.usec));
    HostValue stamp_format = HostValue::of_string(pattern);
    HostValue stamp;
    warpkit::call_method_with_n_params(date.deref(), ce_DateTime, "format", stamp.slot(),
                                       stamp_format.get());

    // "?" skips one byte: the stamp's time of day is skipped when the caller sets some of it,
    // and its microseconds always.
    HostValue prefix =
        HostValue::of_string(scan.sets_time ? "Y-m-d ??:??:??.??????" : "Y-m-d H:i:s.??????");
    // The caller's format and text are arguments to sprintf, not its pattern, so percent signs in
    // them are copied as they are.
    HostValue join = HostValue::of_string("%s %s");
    HostValue new_format, new_text;
    warpkit::call_function_with_3_params("sprintf", new_format.slot(), join.get(), prefix.get(),
                                         fmt.get());
    warpkit::call_function_with_3_params("sprintf", new_text.slot(), join.get(), stamp.get(),
                                         txt.get());
    // The timezone is passed again because the stamp holds no zone of its own.
    warpkit::call_function_with_3_params(creator, return_value, new_format.get(), new_text.get(),
                                         timezone);
}

}  // namespace

WARPKIT_FUNCTION(warpkit_date_create_from_format)
{
    warpkit::guarded([&] { date_create_from_format_mocked(execute_data, return_value, false); });
}

WARPKIT_FUNCTION(warpkit_date_create_immutable_from_format)
{
    warpkit::guarded([&] { date_create_from_format_mocked(execute_data, return_value, true); });
}
