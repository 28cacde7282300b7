// SPDX-License-Identifier: BSD-3-Clause
// The session's timestamp. A frozen clock costs one statement per connection and instant; a
// travelling one, one before each statement. Nothing is sent while a result is pending (the
// connection is busy), nor before a statement that reads ROW_COUNT() or FOUND_ROWS() of the one
// before it once the session holds a mocked instant.
#include "src/database/mysql_session.h"

#if WARPKIT_HAVE_MYSQLND

#include <atomic>
#include <cstdio>

#include "src/database/database_clock.h"
#include "src/engine/host_call.h"

namespace warpkit {

namespace {

// A slot holds what the session's timestamp is, as far as the module knows: DEFAULT (every
// connection starts so), unknown (a statement of the module's failed or was cut short), or a
// mocked instant, in microseconds, shifted past the two state bits. The top bits remember what
// was reported, until the next statement of the module succeeds.
constexpr uint64_t kSessionReal = 0;
constexpr uint64_t kSessionUnknown = 1;
constexpr uint64_t kSessionMocked = 2;
constexpr uint64_t kReportedRange = uint64_t{1} << 63;
constexpr uint64_t kReportedFailure = uint64_t{1} << 62;
constexpr uint64_t kReported = kReportedRange | kReportedFailure;

const st_mysqlnd_plugin__plugin_area_getters *area_getters = nullptr;
unsigned int plugin_id = 0;

// Set once a session of this process was told an instant: until then a real clock looks at no slot.
std::atomic<bool> sessions_told{false};

// MariaDB's timestamp takes 1 s to 2147483647 s.
constexpr int64_t kFirstSecond = 1;
constexpr int64_t kLastSecond = 2147483647;

thread_local char statement[48];

uint64_t *slot_of(const MYSQLND_CONN_DATA *conn) noexcept
{
    return reinterpret_cast<uint64_t *>(area_getters->get_connection_data_area(conn, plugin_id));
}

bool in_range(const TimeValue &t) noexcept
{
    return t.sec >= kFirstSecond && (t.sec < kLastSecond || (t.sec == kLastSecond && t.usec == 0));
}

uint64_t mocked_session(const TimeValue &t) noexcept
{
    return (static_cast<uint64_t>(t.sec * kUsecPerSec + t.usec) << 2) | kSessionMocked;
}

bool names_ignoring_case(const char *text, size_t length, std::string_view word) noexcept
{
    for (size_t i = 0; i + word.size() <= length; ++i) {
        if (zend_binary_strncasecmp(text + i, word.size(), word.data(), word.size(), word.size()) ==
            0) {
            return true;
        }
    }
    return false;
}

// ROW_COUNT() and FOUND_ROWS() read the statement before: a SET there would answer them.
bool reads_previous_statement(const char *text, size_t length) noexcept
{
    return text && (names_ignoring_case(text, length, "row_count") ||
                    names_ignoring_case(text, length, "found_rows"));
}

// Errors the server sends as it ends the session: the script's statement would have met them.
bool ends_session(unsigned int error) noexcept
{
    return error == 1053 || error == 1927 || error == 4031 || error == 2006 || error == 2013;
}

}  // namespace

void use_session_slots(const st_mysqlnd_plugin__plugin_area_getters *getters,
                       unsigned int plugin) noexcept
{
    area_getters = getters;
    plugin_id = plugin;
}

bool is_session_statement(const char *text) noexcept
{
    return text == statement;
}

bool prepare_session(MYSQLND_CONN_DATA *conn, const char *text, size_t length) noexcept
{
    const bool mocked = database_follows_mock();
    if (EXPECTED(!mocked) && !sessions_told.load(std::memory_order_relaxed)) {
        return true;
    }
    uint64_t *slot = slot_of(conn);
    const uint64_t held = *slot & ~kReported;
    uint64_t wanted = kSessionReal;
    TimeValue instant = {0, 0};
    if (mocked) {
        instant = mock_now();
        if (!in_range(instant)) {
            if (!(*slot & kReportedRange)) {
                log_error_line(
                    "warpkit: the mocked instant %lld.%06lld is outside the range of MySQL's and "
                    "MariaDB's timestamp (1 to 2147483647): the database session %llu is "
                    "not told it and answers NOW() from where it was",
                    static_cast<long long>(instant.sec), static_cast<long long>(instant.usec),
                    static_cast<unsigned long long>(conn->thread_id));
                *slot |= kReportedRange;
            }
            return true;
        }
        wanted = mocked_session(instant);
    }
    if (held == wanted || GET_CONNECTION_STATE(&conn->state) != CONN_READY) {
        return true;
    }
    if ((held & kSessionMocked) && reads_previous_statement(text, length)) {
        return true;
    }
    const int n = wanted == kSessionReal
                      ? std::snprintf(statement, sizeof statement, "SET timestamp = DEFAULT")
                      : std::snprintf(statement, sizeof statement, "SET timestamp = %lld.%06lld",
                                      static_cast<long long>(instant.sec),
                                      static_cast<long long>(instant.usec));
    const uint64_t reported = *slot & kReportedFailure;
    // Cut short (a timeout's bailout), the session is unknown: the next statement says it again.
    *slot = kSessionUnknown | reported;
    sessions_told.store(true, std::memory_order_relaxed);
    const enum_func_status status = conn->m->query(conn, statement, static_cast<size_t>(n));
    const unsigned int error = conn->error_info->error_no;
    if (status == PASS && error == 0) {
        *slot = wanted;
        return true;
    }
    if (ends_session(error) || GET_CONNECTION_STATE(&conn->state) != CONN_READY) {
        return false;
    }
    if (!reported) {
        log_error_line(
            "warpkit: the database session %llu refused \"%s\" (error %u: %s): its NOW() is not "
            "the mock clock's until a later statement of the module succeeds",
            static_cast<unsigned long long>(conn->thread_id), statement, error,
            conn->error_info->error);
    }
    *slot = kSessionUnknown | kReportedFailure;
    return true;
}

void session_was_reset(MYSQLND_CONN_DATA *conn, bool reset) noexcept
{
    uint64_t *slot = slot_of(conn);
    *slot = (reset ? kSessionReal : kSessionUnknown) | (*slot & kReported);
}

}  // namespace warpkit

#endif
