// What a createFromFormat format asks of the clock. Plain C++, unit-tested on its own.
#pragma once

#include <cstddef>

struct warpkit_format_scan {
    bool resets_fields;  // an unescaped '!' or '|': the host takes nothing from the clock
    bool sets_time;      // an unescaped g, h, G, H, i or s: a time-of-day field
};

// A backslash makes the next byte a literal, so "\\H" sets no hour and "\\!" resets nothing.
inline warpkit_format_scan scan_format(const char *format, size_t length)
{
    warpkit_format_scan scan{false, false};
    for (size_t i = 0; i < length; ++i) {
        switch (format[i]) {
            case '\\':
                ++i;
                break;
            case '!':
            case '|':
                scan.resets_fields = true;
                break;
            case 'g':
            case 'h':
            case 'G':
            case 'H':
            case 'i':
            case 's':
                scan.sets_time = true;
                break;
            default:
                break;
        }
    }
    return scan;
}
