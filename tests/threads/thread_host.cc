// A host that runs requests from several threads at once on one thread-safe engine with warpkit
// loaded. Every request moves its thread's clock to an instant no other request uses and reads it
// back through each mocked entry point, so a clock leaking between threads, or a request seeing a
// half-rewritten table, shows as a wrong answer. Between requests it checks that each thread's
// function table is the host's own again, and after all threads are done that the shared date
// classes are back to what the host started with.
//
//   thread_host --extension PATH [--threads N] [--requests N] [--timeout SECONDS]
//
// Exit status 0 only when every check passed.

#include <dlfcn.h>
#include <sys/time.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
extern "C" {
#include "php_embed.h"
}
#pragma GCC diagnostic pop
// The engine's headers route these through its own formatter; this file wants the C library's.
#undef snprintf
#undef vsnprintf

#ifdef THREAD_HOST_DROP_DEEPBIND
// The engine opens extensions with RTLD_DEEPBIND, which AddressSanitizer refuses. Only the flag
// is dropped: the extension defines nothing the engine does, so it binds the same either way.
extern "C" void *dlopen(const char *file, int mode)
{
    using dlopen_fn = void *(*)(const char *, int);
    static const dlopen_fn next = reinterpret_cast<dlopen_fn>(dlsym(RTLD_NEXT, "dlopen"));
    return next(file, mode & ~RTLD_DEEPBIND);
}
#endif

namespace {

struct Options {
    int threads = 8;
    int requests = 300;
    int timeout = 300;
    std::string extension;
};

// ---------------------------------------------------------------------------------------------
// Reporting: failures are counted; the first few are described, the rest only counted.

std::atomic<long> failures{0};
std::mutex report_lock;
int reported = 0;
constexpr int kReportLimit = 40;

void failure(const char *format, ...) __attribute__((format(printf, 1, 2)));
void failure(const char *format, ...)
{
    failures.fetch_add(1);
    std::lock_guard<std::mutex> guard(report_lock);
    if (reported++ >= kReportLimit) {
        return;
    }
    std::va_list args;
    va_start(args, format);
    std::fputs("thread host: FAIL: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}

// ---------------------------------------------------------------------------------------------
// Watchdog: a hang anywhere (startup, a request, a barrier, shutdown) ends the run with a message.

std::vector<std::atomic<int>> *progress = nullptr;  // requests finished, per thread

class Watchdog {
public:
    explicit Watchdog(int seconds) : thread_([this, seconds] { watch(seconds); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> guard(lock_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    void watch(int seconds)
    {
        std::unique_lock<std::mutex> guard(lock_);
        if (wake_.wait_for(guard, std::chrono::seconds(seconds), [this] { return done_; })) {
            return;
        }
        std::fprintf(stderr, "thread host: watchdog: the run did not finish within %d s; aborting.",
                     seconds);
        if (progress) {
            std::fputs(" Requests finished per thread:", stderr);
            for (auto &p : *progress) {
                std::fprintf(stderr, " %d", p.load());
            }
        }
        std::fputc('\n', stderr);
        std::fflush(stderr);
        std::abort();
    }

    std::mutex lock_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// All threads meet here now and then, so requests start in bursts: the count of running requests
// then keeps falling to zero and rising again while other threads race into request startup.
class Barrier {
public:
    explicit Barrier(int parties) : parties_(parties) {}
    void arrive_and_wait()
    {
        std::unique_lock<std::mutex> guard(lock_);
        const long generation = generation_;
        if (++waiting_ == parties_) {
            waiting_ = 0;
            ++generation_;
            wake_.notify_all();
            return;
        }
        wake_.wait(guard, [&] { return generation != generation_; });
    }

private:
    std::mutex lock_;
    std::condition_variable wake_;
    const int parties_;
    int waiting_ = 0;
    long generation_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The SAPI: the embed module with its output captured per thread.

thread_local std::string *capture = nullptr;
std::string engine_output;  // what the engine printed outside any worker's request

size_t capture_write(const char *text, size_t length)
{
    (capture ? capture : &engine_output)->append(text, length);
    return length;
}

void capture_flush(void *) {}

void log_message(char *message, int)
{
    failure("the engine logged: %s", message);
}

sapi_module_struct host_module;

int64_t real_seconds()
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return tv.tv_sec;
}

// ---------------------------------------------------------------------------------------------
// The host's own records, taken after startup and before any request.

// The functions the module substitutes, by the name the host registers them under.
const char *const kSubstituted[] = {
    "time",     "mktime",       "gmmktime", "date",        "gmdate",
    "idate",    "getdate",      "localtime", "strtotime",  "strftime",
    "gmstrftime", "microtime",  "gettimeofday", "unixtojd", "date_create",
    "date_create_from_format", "date_create_immutable", "date_create_immutable_from_format",
};

struct HostFunction {
    std::string name;
    zif_handler handler;
};

struct HostMethod {
    zend_class_entry *ce;
    std::string name;
    zif_handler handler;
};

// A method of some class whose prototype is a record of a host date class.
struct PrototypeLink {
    zend_class_entry *owner;
    std::string method;
    zend_class_entry *proto_ce;  // the class whose method table holds the prototype
};

std::vector<HostFunction> host_functions;
std::vector<HostMethod> host_methods;
std::vector<PrototypeLink> prototype_links;
zend_class_entry *ce_datetime = nullptr;
zend_class_entry *ce_datetime_immutable = nullptr;

zend_function *find_function(HashTable *table, const std::string &key)
{
    return static_cast<zend_function *>(zend_hash_str_find_ptr(table, key.data(), key.size()));
}

zend_class_entry *find_class(const char *key)
{
    return static_cast<zend_class_entry *>(
        zend_hash_str_find_ptr(CG(class_table), key, std::strlen(key)));
}

bool record_host_state()
{
    for (const char *name : kSubstituted) {
        zend_function *f = find_function(CG(function_table), name);
        if (f && f->type == ZEND_INTERNAL_FUNCTION) {
            host_functions.push_back({name, f->internal_function.handler});
        }
    }
    if (host_functions.empty() || host_functions[0].name != "time") {
        failure("the host has no internal function time()");
        return false;
    }
    ce_datetime = find_class("datetime");
    ce_datetime_immutable = find_class("datetimeimmutable");
    if (!ce_datetime || !ce_datetime_immutable) {
        failure("the host has no DateTime or DateTimeImmutable class");
        return false;
    }
    for (zend_class_entry *ce : {ce_datetime, ce_datetime_immutable}) {
        if (!ce->constructor || ce->constructor != find_function(&ce->function_table, "__construct")) {
            failure("%s's constructor slot does not name its __construct", ZSTR_VAL(ce->name));
            return false;
        }
        for (const char *m : {"__construct", "createfromformat"}) {
            zend_function *f = find_function(&ce->function_table, m);
            if (!f) {
                failure("the host has no %s::%s", ZSTR_VAL(ce->name), m);
                return false;
            }
            host_methods.push_back({ce, m, f->internal_function.handler});
        }
    }
    // Every method anywhere whose prototype is one of the date classes' records: such a pointer
    // must never be left naming a record that is no longer in the table.
    zval *class_zv;
    ZEND_HASH_FOREACH_VAL(CG(class_table), class_zv) {
        auto *owner = static_cast<zend_class_entry *>(Z_PTR_P(class_zv));
        zend_string *key;
        zval *method_zv;
        ZEND_HASH_FOREACH_STR_KEY_VAL(&owner->function_table, key, method_zv) {
            auto *f = static_cast<zend_function *>(Z_PTR_P(method_zv));
            for (zend_class_entry *ce : {ce_datetime, ce_datetime_immutable}) {
                if (key && f->common.prototype &&
                    f->common.prototype == find_function(&ce->function_table, ZSTR_VAL(key))) {
                    prototype_links.push_back({owner, ZSTR_VAL(key), ce});
                }
            }
        } ZEND_HASH_FOREACH_END();
    } ZEND_HASH_FOREACH_END();
    return true;
}

// The calling thread's function table holds the host's records, or (during a request) the
// module's replacements with the host's records under the saved names.
int check_function_table(bool substituted, const char *when, int thread, int request)
{
    int bad = 0;
    HashTable *table = CG(function_table);
    for (const HostFunction &hf : host_functions) {
        zend_function *current = find_function(table, hf.name);
        zend_function *saved = find_function(table, "warpkit_orig_" + hf.name);
        if (!current || current->type != ZEND_INTERNAL_FUNCTION) {
            failure("thread %d request %d %s: %s() is missing", thread, request, when,
                    hf.name.c_str());
            ++bad;
            continue;
        }
        const bool is_host = current->internal_function.handler == hf.handler;
        if (substituted) {
            if (is_host || !saved || saved->internal_function.handler != hf.handler) {
                failure("thread %d request %d %s: %s() is not substituted", thread, request, when,
                        hf.name.c_str());
                ++bad;
            }
        } else if (!is_host || saved) {
            failure("thread %d request %d %s: %s%s", thread, request, when, hf.name.c_str(),
                    !is_host ? "() does not run the host's handler"
                             : ": warpkit_orig_ entry left behind");
            ++bad;
        }
    }
    return bad;
}

// After the run: the shared classes are the host's again.
void check_classes_restored()
{
    for (zend_class_entry *ce : {ce_datetime, ce_datetime_immutable}) {
        const char *name = ZSTR_VAL(ce->name);
        for (const char *saved : {"warpkit_orig___construct", "warpkit_orig_createfromformat"}) {
            if (find_function(&ce->function_table, saved)) {
                failure("%s keeps %s after the last request", name, saved);
            }
        }
        zend_function *ctor = find_function(&ce->function_table, "__construct");
        if (!ce->constructor || ce->constructor != ctor) {
            failure("%s's constructor slot does not name the record under __construct", name);
        }
    }
    for (const HostMethod &hm : host_methods) {
        zend_function *f = find_function(&hm.ce->function_table, hm.name);
        if (!f || f->internal_function.handler != hm.handler) {
            failure("%s::%s does not run the host's handler after the last request",
                    ZSTR_VAL(hm.ce->name), hm.name.c_str());
        }
        if (hm.name == "__construct" && hm.ce->constructor &&
            hm.ce->constructor->internal_function.handler != hm.handler) {
            failure("%s's constructor slot does not run the host's constructor",
                    ZSTR_VAL(hm.ce->name));
        }
    }
    // Only pointers are compared: a stale prototype must not be followed.
    for (const PrototypeLink &link : prototype_links) {
        zend_function *f = find_function(&link.owner->function_table, link.method);
        zend_function *live = find_function(&link.proto_ce->function_table, link.method);
        if (f && f->common.prototype != live) {
            failure("%s::%s's prototype is no longer %s::%s but a record gone from that table",
                    ZSTR_VAL(link.owner->name), ZSTR_VAL(f->common.function_name),
                    ZSTR_VAL(link.proto_ce->name), ZSTR_VAL(f->common.function_name));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// One request.

enum Mode { kFreezeInt, kTravelInt, kFreezeObject, kTravelStill, kModes };
const char *const kModeNames[] = {"freeze(int)", "travel(int)", "freeze(DateTime)",
                                  "travel+scale(0)"};

struct Plan {
    int thread;
    int request;
    Mode mode;
    int64_t instant;  // the second this request's clock is sent to
    int usec;         // its microseconds (freeze with an object only)
    int days;         // the createFromFormat date is this many days after the instant
    std::string date;  // that date, Y-m-d
    bool returns;     // the script ends with warpkit_return()
};

std::string gm(int64_t t, const char *format)
{
    const time_t tt = static_cast<time_t>(t);
    struct tm tm;
    gmtime_r(&tt, &tm);
    char text[64];
    std::strftime(text, sizeof text, format, &tm);
    return text;
}

// "h, m, s" without leading zeros, which PHP would read as octal.
std::string time_of_day(int64_t t)
{
    const time_t tt = static_cast<time_t>(t);
    struct tm tm;
    gmtime_r(&tt, &tm);
    return std::to_string(tm.tm_hour) + ", " + std::to_string(tm.tm_min) + ", " +
           std::to_string(tm.tm_sec);
}

Plan plan_for(int thread, int request)
{
    Plan p;
    p.thread = thread;
    p.request = request;
    p.mode = static_cast<Mode>(request % kModes);
    // 37 s apart: more than any travelling clock can drift, so each answer names one request.
    p.instant = 1200000000 + (static_cast<int64_t>(thread) * 100000 + request) * 37;
    p.usec = p.mode == kFreezeObject ? 1 + (thread * 7919 + request * 104729) % 999999 : 0;
    p.days = 1 + (thread + request) % 5;
    p.date = gm(p.instant + p.days * 86400, "%Y-%m-%d");
    p.returns = request % 3 != 2;
    return p;
}

std::string script_for(const Plan &p)
{
    const std::string t = std::to_string(p.instant);
    std::string set;
    switch (p.mode) {
        case kFreezeInt:
            set = "$set = warpkit_freeze(" + t + ");";
            break;
        case kTravelInt:
            set = "$set = warpkit_travel(" + t + ");";
            break;
        case kFreezeObject:
            set = "$d = new DateTime('@" + t + "'); $d->setTime(" + time_of_day(p.instant) + ", " +
                  std::to_string(p.usec) + "); $set = warpkit_freeze($d);";
            break;
        case kTravelStill:
            set = "$set = warpkit_travel(" + t + ") && warpkit_scale(0);";
            break;
        default:
            break;
    }
    std::string s;
    s += "echo 'pre_time=', time(), \"\\n\";\n";
    s += "echo 'pre_dt=', (new DateTime())->getTimestamp(), \"\\n\";\n";
    s += "echo 'pre_rt=', $_SERVER['REQUEST_TIME'], \"\\n\";\n";
    s += "echo 'pre_subst=', (int)function_exists('warpkit_orig_time'),"
         " (int)method_exists('DateTime', 'warpkit_orig___construct'),"
         " (int)method_exists('DateTimeImmutable', 'warpkit_orig_createfromformat'), \"\\n\";\n";
    s += set + "\n";
    s += "echo 'set=', var_export($set, true), \"\\n\";\n";
    s += "for ($i = 0; $i < 2; $i++) {\n";
    s += "  if ($i) { usleep(200); }\n";  // other threads get to run between the two readings
    s += "  $c = DateTime::createFromFormat('Y-m-d', '" + p.date + "');\n";
    s += "  echo \"$i.time=\", time(), \"\\n\";\n";
    s += "  echo \"$i.date=\", date('U'), \"\\n\";\n";
    s += "  echo \"$i.micro=\", sprintf('%.6F', microtime(true)), \"\\n\";\n";
    s += "  echo \"$i.dt=\", (new DateTime())->getTimestamp(), \"\\n\";\n";
    s += "  echo \"$i.dtu=\", (new DateTime())->format('U.u'), \"\\n\";\n";
    s += "  echo \"$i.dc=\", date_create()->getTimestamp(), \"\\n\";\n";
    s += "  echo \"$i.dti=\", (new DateTimeImmutable())->getTimestamp(), \"\\n\";\n";
    s += "  echo \"$i.cff=\", $c->format('Y-m-d'), '/', $c->getTimestamp(), \"\\n\";\n";
    s += "  echo \"$i.wt=\", warpkit_time(), \"\\n\";\n";
    s += "  echo \"$i.orig=\", warpkit_orig_time(), \"\\n\";\n";
    s += "  echo \"$i.rt=\", $_SERVER['REQUEST_TIME'], \"\\n\";\n";
    s += "}\n";
    if (p.returns) {
        s += "warpkit_return();\n";
        s += "echo 'ret_time=', time(), \"\\n\";\n";
        s += "echo 'ret_dt=', (new DateTime())->getTimestamp(), \"\\n\";\n";
        s += "echo 'ret_rt=', $_SERVER['REQUEST_TIME'], \"\\n\";\n";
    }
    s += "echo \"done=1\\n\";\n";
    return s;
}

// Kept free of anything with a destructor: a bailout longjmps out of the engine to here.
bool run_script(char *code)
{
    volatile bool ok = true;
    zend_try {
        if (zend_eval_string_ex(code, nullptr, const_cast<char *>("thread-host"), 1) != SUCCESS) {
            ok = false;
        }
    } zend_catch {
        ok = false;
    } zend_end_try();
    return ok;
}

class RequestCheck {
public:
    RequestCheck(const Plan &plan, int64_t before, int64_t after)
        : p_(plan), before_(before), after_(after)
    {
    }

    void parse(const std::string &output)
    {
        size_t start = 0;
        while (start < output.size()) {
            size_t end = output.find('\n', start);
            if (end == std::string::npos) {
                end = output.size();
            }
            const std::string line = output.substr(start, end - start);
            start = end + 1;
            if (line.empty()) {
                continue;
            }
            const size_t eq = line.find('=');
            if (eq == std::string::npos || !known(line.substr(0, eq)) ||
                !values_.emplace(line.substr(0, eq), line.substr(eq + 1)).second) {
                fail("unexpected output: %s", line.c_str());
                continue;
            }
        }
    }

    void check()
    {
        const int64_t slack = 2;  // the real clock against itself: seconds are whole
        const int64_t real_lo = before_ - slack, real_hi = after_ + slack;
        const int64_t lo = p_.instant;
        const bool frozen = p_.mode == kFreezeInt || p_.mode == kFreezeObject;
        // A travelling clock runs at most as long as the request did.
        const int64_t hi = frozen ? lo : lo + (after_ - before_) + 1;

        in_range("pre_time", real_lo, real_hi);
        in_range("pre_dt", real_lo, real_hi);
        in_range("pre_rt", real_lo, real_hi);
        equals("pre_subst", "111");
        equals("set", "true");
        char exact[64];
        std::snprintf(exact, sizeof exact, "%lld.%06d", static_cast<long long>(p_.instant), p_.usec);
        for (const char *i : {"0.", "1."}) {
            const std::string k(i);
            for (const char *key : {"time", "date", "dt", "dc", "dti", "wt"}) {
                in_range(k + key, lo, hi);
            }
            if (frozen) {
                equals(k + "micro", exact);
                equals(k + "dtu", exact);
                equals(k + "rt", std::to_string(p_.instant));
            } else {
                fraction_in_range(k + "micro", lo, hi);
                fraction_in_range(k + "dtu", lo, hi);
                in_range(k + "rt", lo, hi);
            }
            in_range(k + "orig", real_lo, real_hi);
            check_create_from_format(k + "cff", lo, hi);
        }
        if (p_.mode == kTravelStill) {
            // scale(0): the clock stands still
            for (const char *key : {"time", "micro", "dtu", "dt"}) {
                same(std::string("0.") + key, std::string("1.") + key);
            }
        }
        if (p_.mode == kTravelInt && has("0.micro") && has("1.micro") &&
            std::stod(values_["1.micro"]) < std::stod(values_["0.micro"])) {
            fail("travelling clock went back: %s then %s", values_["0.micro"].c_str(),
                 values_["1.micro"].c_str());
        }
        if (p_.returns) {
            in_range("ret_time", real_lo, real_hi);
            in_range("ret_dt", real_lo, real_hi);
            same("ret_rt", "pre_rt");
        }
        equals("done", "1");
    }

    bool failed() const { return failed_; }

    void fail(const char *format, ...) __attribute__((format(printf, 2, 3)))
    {
        char text[512];
        std::va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        failed_ = true;
        failure("thread %d request %d (%s to %lld%s): %s", p_.thread, p_.request,
                kModeNames[p_.mode], static_cast<long long>(p_.instant),
                p_.returns ? "" : ", no return", text);
    }

private:
    bool known(const std::string &key) const
    {
        static const char *const plain[] = {"pre_time", "pre_dt", "pre_rt", "pre_subst", "set",
                                            "ret_time", "ret_dt", "ret_rt", "done"};
        static const char *const read[] = {"time", "date", "micro", "dt",   "dtu", "dc",
                                           "dti",  "cff",  "wt",    "orig", "rt"};
        for (const char *k : plain) {
            if (key == k) {
                return true;
            }
        }
        for (const char *i : {"0.", "1."}) {
            for (const char *k : read) {
                if (key == std::string(i) + k) {
                    return true;
                }
            }
        }
        return false;
    }

    bool has(const std::string &key)
    {
        if (values_.count(key)) {
            return true;
        }
        fail("%s missing", key.c_str());
        return false;
    }

    static bool whole(const std::string &text, int64_t *out)
    {
        if (text.empty()) {
            return false;
        }
        char *end = nullptr;
        const long long v = std::strtoll(text.c_str(), &end, 10);
        *out = v;
        return *end == '\0';
    }

    void in_range(const std::string &key, int64_t lo, int64_t hi)
    {
        int64_t v;
        if (!has(key)) {
            return;
        }
        if (!whole(values_[key], &v) || v < lo || v > hi) {
            fail("%s = %s, want %lld..%lld", key.c_str(), values_[key].c_str(),
                 static_cast<long long>(lo), static_cast<long long>(hi));
        }
    }

    // "sec.uuuuuu" with sec in range
    void fraction_in_range(const std::string &key, int64_t lo, int64_t hi)
    {
        if (!has(key)) {
            return;
        }
        const std::string &text = values_[key];
        const size_t dot = text.find('.');
        int64_t sec, usec;
        if (dot == std::string::npos || text.size() - dot - 1 != 6 ||
            !whole(text.substr(0, dot), &sec) || !whole(text.substr(dot + 1), &usec) || sec < lo ||
            sec > hi) {
            fail("%s = %s, want %lld.000000..%lld.999999", key.c_str(), text.c_str(),
                 static_cast<long long>(lo), static_cast<long long>(hi));
        }
    }

    void equals(const std::string &key, const std::string &want)
    {
        if (has(key) && values_[key] != want) {
            fail("%s = %s, want %s", key.c_str(), values_[key].c_str(), want.c_str());
        }
    }

    void same(const std::string &a, const std::string &b)
    {
        if (has(a) && has(b) && values_[a] != values_[b]) {
            fail("%s = %s but %s = %s", a.c_str(), values_[a].c_str(), b.c_str(),
                 values_[b].c_str());
        }
    }

    // createFromFormat('Y-m-d', D): D itself, with the mock clock's time of day.
    void check_create_from_format(const std::string &key, int64_t lo, int64_t hi)
    {
        if (!has(key)) {
            return;
        }
        const std::string &text = values_[key];
        const size_t slash = text.find('/');
        int64_t ts;
        const int64_t shift = static_cast<int64_t>(p_.days) * 86400;
        if (slash == std::string::npos || text.substr(0, slash) != p_.date ||
            !whole(text.substr(slash + 1), &ts) || ts - shift < lo || ts - shift > hi) {
            fail("%s = %s, want %s/%lld..%lld", key.c_str(), text.c_str(), p_.date.c_str(),
                 static_cast<long long>(lo + shift), static_cast<long long>(hi + shift));
        }
    }

    const Plan &p_;
    const int64_t before_, after_;
    std::map<std::string, std::string> values_;
    bool failed_ = false;
};

// ---------------------------------------------------------------------------------------------
// A worker thread: its own TSRM resources, then its share of the requests.

std::atomic<long> requests_run{0};
std::atomic<long> failed_requests{0};

void worker(int thread, int requests, Barrier &barrier)
{
    (void)ts_resource(0);
    std::mt19937 rng(static_cast<unsigned>(thread) * 2654435761u + 1);
    std::string output;
    capture = &output;

    if (check_function_table(false, "before its first request", thread, -1)) {
        failed_requests.fetch_add(1);
    }
    for (int r = 0; r < requests; ++r) {
        if (r % 25 == 0) {
            barrier.arrive_and_wait();
        } else if (rng() % 4 == 0) {
            // A short pause now and then lets the count of running requests reach zero.
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % 300));
        }
        const Plan plan = plan_for(thread, r);
        std::string script = script_for(plan);
        output.clear();
        bool bad = false;

        const int64_t before = real_seconds();
        if (php_request_startup() == FAILURE) {
            failure("thread %d request %d: request startup failed", thread, r);
            failed_requests.fetch_add(1);
            continue;
        }
        SG(headers_sent) = 1;
        SG(request_info).no_headers = 1;
        bad |= check_function_table(true, "during the request", thread, r) != 0;
        const bool ran = run_script(&script[0]);
        php_request_shutdown(nullptr);
        const int64_t after = real_seconds();
        bad |= check_function_table(false, "after the request", thread, r) != 0;

        RequestCheck check(plan, before, after);
        if (!ran || output.find("done=1\n") == std::string::npos) {
            check.fail("the script did not run to its end; it printed: %.600s", output.c_str());
        } else {
            check.parse(output);
            check.check();
        }
        bad |= check.failed();
        if (bad) {
            failed_requests.fetch_add(1);
        }
        requests_run.fetch_add(1);
        (*progress)[thread].fetch_add(1);
    }
    capture = nullptr;
    ts_free_thread();
}

bool parse_options(int argc, char **argv, Options *o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--extension" && has_value) {
            o->extension = argv[++i];
        } else if (a == "--threads" && has_value) {
            o->threads = std::atoi(argv[++i]);
        } else if (a == "--requests" && has_value) {
            o->requests = std::atoi(argv[++i]);
        } else if (a == "--timeout" && has_value) {
            o->timeout = std::atoi(argv[++i]);
        } else {
            return false;
        }
    }
    // Instants stay unique per (thread, request) below these bounds.
    return !o->extension.empty() && o->threads >= 1 && o->threads <= 1000 && o->requests >= 1 &&
           o->requests < 100000 && o->timeout >= 1;
}

}  // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!parse_options(argc, argv, &options)) {
        std::fprintf(stderr,
                     "usage: %s --extension PATH [--threads N] [--requests N] [--timeout SECONDS]\n",
                     argv[0]);
        return 2;
    }
    std::vector<std::atomic<int>> per_thread(static_cast<size_t>(options.threads));
    progress = &per_thread;
    Watchdog watchdog(options.timeout);

    tsrm_startup(options.threads + 1, 1, 0, nullptr);
    php_reserve_tsrm_memory();
    (void)ts_resource(0);
    zend_signal_startup();

    host_module = php_embed_module;
    host_module.name = const_cast<char *>("thread-host");
    host_module.ub_write = capture_write;
    host_module.flush = capture_flush;
    host_module.log_message = log_message;
    host_module.php_ini_ignore = 1;
    host_module.additional_functions = nullptr;
    sapi_startup(&host_module);
    // After sapi_startup, which clears them.
    const std::string ini = "extension=" + options.extension +
                            "\n"
                            "pcre.jit=0\n"
                            "date.timezone=UTC\n"
                            "error_reporting=-1\n"
                            "display_errors=1\n"
                            "display_startup_errors=1\n"
                            "log_errors=0\n"
                            "html_errors=0\n"
                            "implicit_flush=1\n"
                            "output_buffering=0\n"
                            "max_execution_time=0\n"
                            "max_input_time=-1\n";
    std::unique_ptr<char[]> ini_entries(new char[ini.size() + 1]);
    std::memcpy(ini_entries.get(), ini.c_str(), ini.size() + 1);
    host_module.ini_entries = ini_entries.get();
    if (host_module.startup(&host_module) == FAILURE) {
        std::fprintf(stderr, "thread host: engine startup failed\n%s", engine_output.c_str());
        return 1;
    }
    if (!engine_output.empty()) {
        failure("the engine printed at startup: %s", engine_output.c_str());
    }
    if (!zend_hash_str_exists(&module_registry, ZEND_STRL("warpkit"))) {
        std::fprintf(stderr, "thread host: warpkit is not loaded\n");
        return 1;
    }
    bool recorded = record_host_state();

    if (recorded) {
        Barrier barrier(options.threads);
        std::vector<std::thread> workers;
        for (int t = 0; t < options.threads; ++t) {
            workers.emplace_back(worker, t, options.requests, std::ref(barrier));
        }
        for (auto &w : workers) {
            w.join();
        }
        check_classes_restored();
    }

    engine_output.clear();
    php_module_shutdown();
    sapi_shutdown();
    tsrm_shutdown();
    host_module.ini_entries = nullptr;
    if (!engine_output.empty()) {
        failure("the engine printed at shutdown: %s", engine_output.c_str());
    }
    const long request_failures = failed_requests.load();
    const long all_failures = failures.load();

    std::printf("thread host: %ld requests, %ld failures (%d threads; %ld failed requests)\n",
                requests_run.load(), all_failures, options.threads, request_failures);
    std::fflush(stdout);  // a leak report at exit ends the process without flushing
    return recorded && all_failures == 0 && requests_run.load() ==
                                                static_cast<long>(options.threads) * options.requests
               ? 0
               : 1;
}
