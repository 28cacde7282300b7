// SPDX-License-Identifier: BSD-3-Clause
// A host that runs requests from several threads at once on one thread-safe engine (PHP 7.4 or
// 8.4) with warpkit loaded. Every request moves its thread's clock to an instant no other request
// uses and reads it back through each mocked entry point, so a clock leaking between threads, or
// into the next request of the same thread, shows as a wrong answer.
//
// The module changes the host's records of the date functions and methods once, at startup; from
// then on nothing may change them. So before, during and after every request each thread checks
// that its function records, the shared DateTime and DateTimeImmutable records and the sizes of
// those tables are exactly what they were when the thread began (and what the engine held after
// startup), that the records run the module's handler and the warpkit_orig_ records the host's.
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
#include <tuple>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
extern "C" {
#include "php_embed.h"
#include "zend_exceptions.h"
#include "zend_strtod.h"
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

#if PHP_VERSION_ID >= 80000
void log_message(const char *message, int)
#else
void log_message(char *message, int)
#endif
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
// The records the module substitutes at startup, and what must hold for them ever after.

struct Watched {
    const char *klass;  // nullptr: a function
    const char *name;
    const char *saved;  // the name the host's own handler stays callable under
    bool required;      // every host build has it (unixtojd needs ext/calendar)
};

#define THREAD_HOST_FUNCTION(name, required) {nullptr, name, "warpkit_orig_" name, required}
const Watched kWatched[] = {
    THREAD_HOST_FUNCTION("time", true),
    THREAD_HOST_FUNCTION("mktime", true),
    THREAD_HOST_FUNCTION("gmmktime", true),
    THREAD_HOST_FUNCTION("date", true),
    THREAD_HOST_FUNCTION("gmdate", true),
    THREAD_HOST_FUNCTION("idate", true),
    THREAD_HOST_FUNCTION("getdate", true),
    THREAD_HOST_FUNCTION("localtime", true),
    THREAD_HOST_FUNCTION("strtotime", true),
    THREAD_HOST_FUNCTION("strftime", true),
    THREAD_HOST_FUNCTION("gmstrftime", true),
    THREAD_HOST_FUNCTION("microtime", true),
    THREAD_HOST_FUNCTION("gettimeofday", true),
    THREAD_HOST_FUNCTION("unixtojd", false),
    THREAD_HOST_FUNCTION("date_create", true),
    THREAD_HOST_FUNCTION("date_create_from_format", true),
    THREAD_HOST_FUNCTION("date_create_immutable", true),
    THREAD_HOST_FUNCTION("date_create_immutable_from_format", true),
    {"datetime", "__construct", "warpkit_orig___construct", true},
    {"datetime", "createfromformat", "warpkit_orig_createfromformat", true},
    {"datetimeimmutable", "__construct", "warpkit_orig___construct", true},
    {"datetimeimmutable", "createfromformat", "warpkit_orig_createfromformat", true},
};
#undef THREAD_HOST_FUNCTION
constexpr size_t kWatchedCount = sizeof kWatched / sizeof kWatched[0];
const char *const kClasses[] = {"datetime", "datetimeimmutable"};

// A record as it stood, byte for byte, and where it stood.
struct RecordImage {
    zend_function *where = nullptr;
    zend_internal_function bytes;
};

struct RecordPair {
    RecordImage record;  // under the host's name
    RecordImage saved;   // under the saved name
};

struct ClassImage {
    zend_class_entry *ce = nullptr;
    zend_function *constructor = nullptr;
    uint32_t methods = 0;  // entries of its method table
};

// Everything the checks compare; one taken by the engine's thread after startup, and one by each
// worker when it begins.
struct TableImage {
    HashTable *functions = nullptr;
    uint32_t function_count = 0;
    uint32_t class_count = 0;
    RecordPair pairs[kWatchedCount];
    bool present[kWatchedCount] = {};
    ClassImage classes[2];
};

TableImage startup_image;
const void *extension_base = nullptr;  // where the module's code is mapped
const void *engine_base = nullptr;     // where the engine library's code is mapped

zend_function *find_function(HashTable *table, const char *key)
{
    return table ? static_cast<zend_function *>(zend_hash_str_find_ptr(table, key, std::strlen(key)))
                 : nullptr;
}

zend_class_entry *find_class(const char *key)
{
    return static_cast<zend_class_entry *>(
        zend_hash_str_find_ptr(CG(class_table), key, std::strlen(key)));
}

HashTable *table_of(const Watched &w)
{
    if (!w.klass) {
        return CG(function_table);
    }
    zend_class_entry *ce = find_class(w.klass);
    return ce ? &ce->function_table : nullptr;
}

RecordImage image_of(zend_function *f)
{
    RecordImage image;
    image.where = f;
    if (f) {
        std::memcpy(&image.bytes, &f->internal_function, sizeof image.bytes);
    } else {
        std::memset(&image.bytes, 0, sizeof image.bytes);
    }
    return image;
}

// The calling thread's view of every watched record and table, as it is now.
TableImage take_image()
{
    TableImage image;
    image.functions = CG(function_table);
    image.function_count = zend_hash_num_elements(CG(function_table));
    image.class_count = zend_hash_num_elements(CG(class_table));
    for (size_t i = 0; i < kWatchedCount; ++i) {
        HashTable *table = table_of(kWatched[i]);
        image.pairs[i].record = image_of(find_function(table, kWatched[i].name));
        image.pairs[i].saved = image_of(find_function(table, kWatched[i].saved));
        image.present[i] = image.pairs[i].record.where != nullptr;
    }
    for (size_t c = 0; c < 2; ++c) {
        ClassImage &ci = image.classes[c];
        ci.ce = find_class(kClasses[c]);
        if (ci.ce) {
            ci.constructor = ci.ce->constructor;
            ci.methods = zend_hash_num_elements(&ci.ce->function_table);
        }
    }
    return image;
}

const void *object_of(zif_handler handler)
{
    Dl_info info;
    if (!handler || !dladdr(reinterpret_cast<void *>(handler), &info)) {
        return nullptr;
    }
    return info.dli_fbase;
}

std::string label(const Watched &w, const char *name)
{
    return w.klass ? std::string(w.klass) + "::" + name : std::string(name) + "()";
}

// After startup, on the engine's thread: the module put its handler into every host record it
// substitutes and registered the host's handler under the saved name.
bool check_startup_image(const TableImage &image)
{
    bool ok = true;
    for (size_t i = 0; i < kWatchedCount; ++i) {
        const Watched &w = kWatched[i];
        const RecordPair &pair = image.pairs[i];
        if (!pair.record.where) {
            if (w.required) {
                failure("the host has no %s", label(w, w.name).c_str());
                ok = false;
            }
            if (pair.saved.where) {
                failure("%s is registered though the host has no %s", label(w, w.saved).c_str(),
                        label(w, w.name).c_str());
                ok = false;
            }
            continue;
        }
        if (pair.record.where->type != ZEND_INTERNAL_FUNCTION ||
            !pair.saved.where || pair.saved.where->type != ZEND_INTERNAL_FUNCTION) {
            failure("%s or its saved %s is missing or not internal", label(w, w.name).c_str(),
                    label(w, w.saved).c_str());
            ok = false;
            continue;
        }
        if (object_of(pair.record.bytes.handler) != extension_base) {
            failure("%s does not run the module's handler after startup", label(w, w.name).c_str());
            ok = false;
        }
        if (object_of(pair.saved.bytes.handler) != engine_base) {
            failure("%s does not run the host's handler", label(w, w.saved).c_str());
            ok = false;
        }
    }
    for (size_t c = 0; c < 2; ++c) {
        const ClassImage &ci = image.classes[c];
        if (!ci.ce) {
            failure("the host has no class %s", kClasses[c]);
            ok = false;
        } else if (!ci.constructor ||
                   ci.constructor != find_function(&ci.ce->function_table, "__construct")) {
            failure("%s's constructor slot does not name its __construct", kClasses[c]);
            ok = false;
        }
    }
    return ok;
}

// A worker's first view against the engine's after startup. The function table is the thread's
// own copy, taken when the thread's resources were made; up to 8.2 that copy holds per-thread
// copies of the internal records, from 8.3 on the very records of the engine's table.
int check_thread_start(const TableImage &mine, int thread)
{
    const TableImage &s = startup_image;
    int bad = 0;
    if (mine.function_count != s.function_count || mine.class_count != s.class_count) {
        failure("thread %d starts with %u functions and %u classes, the engine had %u and %u",
                thread, mine.function_count, mine.class_count, s.function_count, s.class_count);
        ++bad;
    }
    for (size_t i = 0; i < kWatchedCount; ++i) {
        const Watched &w = kWatched[i];
        if (mine.present[i] != s.present[i]) {
            failure("thread %d: %s is %s", thread, label(w, w.name).c_str(),
                    s.present[i] ? "missing" : "there though the engine had none");
            ++bad;
            continue;
        }
        if (!s.present[i]) {
            continue;
        }
        const RecordPair &m = mine.pairs[i], &e = s.pairs[i];
        const bool shared = w.klass || PHP_VERSION_ID >= 80300;
        for (const auto &[name, mr, er] : {std::make_tuple(w.name, &m.record, &e.record),
                                           std::make_tuple(w.saved, &m.saved, &e.saved)}) {
            const bool same_record = !shared || mr->where == er->where;
            if (!mr->where || !same_record || mr->bytes.handler != er->bytes.handler ||
                mr->bytes.fn_flags != er->bytes.fn_flags ||
                mr->bytes.num_args != er->bytes.num_args || mr->bytes.scope != er->bytes.scope ||
                mr->bytes.module != er->bytes.module) {
                failure("thread %d: %s is not the record the engine held after startup", thread,
                        label(w, name).c_str());
                ++bad;
            }
        }
    }
    for (size_t c = 0; c < 2; ++c) {
        const ClassImage &m = mine.classes[c], &e = s.classes[c];
        if (m.ce != e.ce || m.constructor != e.constructor || m.methods != e.methods) {
            failure("thread %d: class %s is not the one the engine held after startup", thread,
                    kClasses[c]);
            ++bad;
        }
    }
    return bad;
}

// Any later view of a worker against its first: nothing may have moved or changed at all.
int check_unchanged(const TableImage &first, const char *when, int thread, int request)
{
    const TableImage now = take_image();
    int bad = 0;
    if (now.functions != first.functions || now.function_count != first.function_count ||
        now.class_count != first.class_count) {
        failure("thread %d request %d %s: the function table holds %u functions and the class table "
                "%u classes, at the thread's start %u and %u", thread, request, when,
                now.function_count, now.class_count, first.function_count, first.class_count);
        ++bad;
    }
    for (size_t i = 0; i < kWatchedCount; ++i) {
        const Watched &w = kWatched[i];
        for (const auto &[name, n, f] :
             {std::make_tuple(w.name, &now.pairs[i].record, &first.pairs[i].record),
              std::make_tuple(w.saved, &now.pairs[i].saved, &first.pairs[i].saved)}) {
            if (n->where != f->where || std::memcmp(&n->bytes, &f->bytes, sizeof n->bytes) != 0) {
                failure("thread %d request %d %s: %s %s", thread, request, when,
                        label(w, name).c_str(),
                        n->where != f->where ? "is another record than at the thread's start"
                                             : "changed since the thread's start");
                ++bad;
            }
        }
    }
    for (size_t c = 0; c < 2; ++c) {
        const ClassImage &n = now.classes[c], &f = first.classes[c];
        if (n.ce != f.ce || n.constructor != f.constructor || n.methods != f.methods) {
            failure("thread %d request %d %s: class %s, its constructor slot or its method count "
                    "changed", thread, request, when, kClasses[c]);
            ++bad;
        }
    }
    return bad;
}

// ---------------------------------------------------------------------------------------------
// One request.

enum Mode { kFreezeInt, kTravelInt, kFreezeObject, kTravelStill, kModes };
const char *const kModeNames[] = {"freeze(int)", "travel(int)", "freeze(DateTime)",
                                  "travel+scale(0)"};

// How the script leaves its mocked clock: by warpkit_return(), or not at all and the request's
// end must put the real one back, at the script's end or by exit().
enum Ending { kReturn, kFallOff, kExit, kEndings };
const char *const kEndingNames[] = {"", ", no return", ", exit() while mocked"};

struct Plan {
    int thread;
    int request;
    Mode mode;
    int64_t instant;    // the second this request's clock is sent to
    int usec;           // its microseconds (freeze with an object only)
    std::string date;   // the createFromFormat date, Y-m-d, some days after the instant
    int64_t day_start;  // that date's midnight
    Ending ending;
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
    const int64_t day = p.instant + (1 + (thread + request) % 5) * 86400;
    p.date = gm(day, "%Y-%m-%d");
    p.day_start = day - day % 86400;
    // Each mode meets each ending.
    p.ending = static_cast<Ending>(request / kModes % kEndings);
    return p;
}

// The readings every phase of a request prints, as "PHASE.KEY=value".
enum Shape {
    kWhole,     // whole seconds
    kFraction,  // "seconds.micros"
    kDayTime,   // createFromFormat('Y-m-d', date): "Y-m-d/timestamp", the time of day from now
};

struct Reading {
    const char *key;
    bool follows;  // answers from the mock clock while it is mocked; else always from the real one
    Shape shape;
    const char *expr;  // PHP echo arguments; "@D" stands for the plan's date
};

const Reading kReadings[] = {
    {"time", true, kWhole, "time()"},
    {"date", true, kWhole, "date('U')"},
    {"micro", true, kFraction, "sprintf('%.6F', microtime(true))"},
    {"dt", true, kWhole, "(new DateTime())->getTimestamp()"},
    {"dtu", true, kFraction, "(new DateTime())->format('U.u')"},
    {"dc", true, kWhole, "date_create()->getTimestamp()"},
    {"dti", true, kWhole, "(new DateTimeImmutable())->getTimestamp()"},
    {"cff", true, kDayTime,
     "($c = DateTime::createFromFormat('Y-m-d', '@D'))->format('Y-m-d'), '/', $c->getTimestamp()"},
    {"wt", true, kWhole, "warpkit_time()"},
    // A constructor run in a fiber that suspends inside the call (from the error handler of its
    // deprecation) while the main script reads the clock, then resumed (8.1+; the call alone
    // before).
#if PHP_VERSION_ID >= 80100
    {"fiber", true, kWhole, "$wk_in_fiber()"},
#else
    {"fiber", true, kWhole, "(new DateTime())->getTimestamp()"},
#endif
    {"rt", true, kWhole, "$_SERVER['REQUEST_TIME']"},
    {"orig", false, kWhole, "warpkit_orig_time()"},
    {"origdate", false, kWhole, "warpkit_orig_date('U')"},
    // The saved constructor is a plain method: it re-initialises $o, and returns null.
    {"origdt", false, kWhole, "($o->warpkit_orig___construct() ?? $o)->getTimestamp()"},
    {"origcff", false, kDayTime,
     "($c = DateTime::warpkit_orig_createfromformat('Y-m-d', '@D'))->format('Y-m-d'), '/', "
     "$c->getTimestamp()"},
};

std::string readings_for(const Plan &p, const std::string &phase)
{
    std::string s;
    for (const Reading &r : kReadings) {
        std::string expr = r.expr;
        for (size_t at; (at = expr.find("@D")) != std::string::npos;) {
            expr.replace(at, 2, p.date);
        }
        s += "echo '" + phase + "." + r.key + "=', " + expr + ", \"\\n\";\n";
    }
    return s;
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
#if PHP_VERSION_ID >= 80100
    // Closures only: the tables of functions and classes must stay as they were.
    s += "$wk_suspending = function () { return (new DateTime(null))->getTimestamp(); };\n";
    s += "$wk_in_fiber = function () use ($wk_suspending) {\n"
         "    set_error_handler(function () { Fiber::suspend(); return true; });\n"
         "    $f = new Fiber($wk_suspending);\n"
         "    $f->start(); time(); $f->resume(); restore_error_handler();\n"
         "    return $f->getReturn();\n"
         "};\n";
#endif
    s += "$o = new DateTime('@0');\n";
    s += "echo 'saved=', (int)function_exists('warpkit_orig_time'),"
         " (int)function_exists('warpkit_orig_date'),"
         " (int)method_exists('DateTime', 'warpkit_orig___construct'),"
         " (int)method_exists('DateTimeImmutable', 'warpkit_orig_createfromformat'), \"\\n\";\n";
    s += readings_for(p, "pre");
    s += set + "\n";
    s += "echo 'set=', var_export($set, true), \"\\n\";\n";
    s += readings_for(p, "0");
    s += "usleep(200);\n";  // other threads get to run between the two readings
    s += readings_for(p, "1");
    if (p.ending == kReturn) {
        s += "warpkit_return();\n";
        s += readings_for(p, "ret");
    }
#if PHP_VERSION_ID >= 80100
    if (p.ending != kReturn) {
        // A fiber left suspended inside a mocked call when the request ends.
        s += "set_error_handler(function () { Fiber::suspend(); });"
             " $left = new Fiber($wk_suspending); $left->start(); restore_error_handler();\n";
    }
#endif
    s += "echo \"done=1\\n\";\n";
    if (p.ending == kExit) {
        s += "exit();\n";
        s += "echo \"after_exit=1\\n\";\n";
    }
    return s;
}

// Kept free of anything with a destructor: a bailout longjmps out of the engine to here.
#if PHP_VERSION_ID < 80000
// exit() bails out on 7.4, and 7.4's zend_eval_stringl then drops its copy of the code unfreed.
// Harmless with the engine's allocator, which discards the request's heap whole, but a leak
// report under the sanitizers, which see every block (USE_ZEND_ALLOC=0). So this does what
// zend_eval_string_ex does, and frees the copy on either path.
bool run_script(char *code)
{
    zval source;
    ZVAL_STRING(&source, code);
    volatile bool ok = true;
    const uint32_t compiler_options = CG(compiler_options);
    CG(compiler_options) = ZEND_COMPILE_DEFAULT_FOR_EVAL;
    zend_op_array *const op_array = zend_compile_string(&source, const_cast<char *>("thread-host"));
    CG(compiler_options) = compiler_options;
    if (op_array) {
        EG(no_extensions) = 1;
        zend_try {
            zval result;
            ZVAL_UNDEF(&result);
            zend_execute(op_array, &result);
            zval_ptr_dtor(&result);
            if (EG(exception)) {
                zend_exception_error(EG(exception), E_ERROR);
                ok = false;
            }
        } zend_catch {
            ok = false;
        } zend_end_try();
        EG(no_extensions) = 0;
        destroy_op_array(op_array);
        efree_size(op_array, sizeof(zend_op_array));
    } else {
        ok = false;
    }
    zval_ptr_dtor_str(&source);
    return ok;
}
#else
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
#endif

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

        equals("saved", "1111");
        equals("set", "true");
        // Every request starts on the real clock, whatever the thread's last request left.
        phase("pre", false, real_lo, real_hi, real_lo, real_hi);
        char exact[64];
        std::snprintf(exact, sizeof exact, "%lld.%06d", static_cast<long long>(p_.instant), p_.usec);
        for (const char *i : {"0", "1"}) {
            phase(i, true, lo, hi, real_lo, real_hi);
            if (frozen) {
                equals(std::string(i) + ".micro", exact);
                equals(std::string(i) + ".dtu", exact);
            }
        }
        if (p_.mode == kTravelStill) {
            // scale(0): the clock stands still
            for (const char *key : {"time", "micro", "dtu", "dt", "cff"}) {
                same(std::string("0.") + key, std::string("1.") + key);
            }
        }
        if (p_.mode == kTravelInt && has("0.micro") && has("1.micro") &&
            std::stod(values_["1.micro"]) < std::stod(values_["0.micro"])) {
            fail("travelling clock went back: %s then %s", values_["0.micro"].c_str(),
                 values_["1.micro"].c_str());
        }
        if (p_.ending == kReturn) {
            phase("ret", false, real_lo, real_hi, real_lo, real_hi);
            same("ret.rt", "pre.rt");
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
                kEndingNames[p_.ending], text);
    }

private:
    bool known(const std::string &key) const
    {
        for (const char *k : {"saved", "set", "done"}) {
            if (key == k) {
                return true;
            }
        }
        const size_t dot = key.find('.');
        if (dot == std::string::npos) {
            return false;
        }
        const std::string ph = key.substr(0, dot), rest = key.substr(dot + 1);
        if (ph != "pre" && ph != "0" && ph != "1" && !(ph == "ret" && p_.ending == kReturn)) {
            return false;
        }
        for (const Reading &r : kReadings) {
            if (rest == r.key) {
                return true;
            }
        }
        return false;
    }

    // Every reading of a phase: those that follow the clock within [lo, hi] (the real clock's
    // range when not mocked), the others within the real clock's.
    void phase(const std::string &name, bool mocked, int64_t lo, int64_t hi, int64_t real_lo,
               int64_t real_hi)
    {
        for (const Reading &r : kReadings) {
            const bool real = !r.follows || !mocked;
            const int64_t l = real ? real_lo : lo, h = real ? real_hi : hi;
            const std::string key = name + "." + r.key;
            switch (r.shape) {
                case kWhole:
                    in_range(key, l, h);
                    break;
                case kFraction:
                    fraction_in_range(key, l, h);
                    break;
                case kDayTime:
                    day_time_in_range(key, l, h);
                    break;
            }
        }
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

    // createFromFormat('Y-m-d', D): D itself, at the time of day of some instant in [lo, hi]
    // (counted round the clock, so a range across midnight works too).
    void day_time_in_range(const std::string &key, int64_t lo, int64_t hi)
    {
        if (!has(key)) {
            return;
        }
        const std::string &text = values_[key];
        const size_t slash = text.find('/');
        int64_t ts;
        bool ok = slash != std::string::npos && text.substr(0, slash) == p_.date &&
                  whole(text.substr(slash + 1), &ts) && ts >= p_.day_start &&
                  ts < p_.day_start + 86400;
        if (ok) {
            const int64_t past_lo = ((ts - p_.day_start) - lo % 86400 + 86400) % 86400;
            ok = past_lo <= hi - lo;
        }
        if (!ok) {
            fail("%s = %s, want %s/ at the time of day of %lld..%lld", key.c_str(), text.c_str(),
                 p_.date.c_str(), static_cast<long long>(lo), static_cast<long long>(hi));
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

    const TableImage first = take_image();
    if (check_thread_start(first, thread)) {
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
        bool bad = check_unchanged(first, "before the request", thread, r) != 0;

        const int64_t before = real_seconds();
        if (php_request_startup() == FAILURE) {
            failure("thread %d request %d: request startup failed", thread, r);
            failed_requests.fetch_add(1);
            continue;
        }
        SG(headers_sent) = 1;
        SG(request_info).no_headers = 1;
        bad |= check_unchanged(first, "after request startup", thread, r) != 0;
        const bool ran = run_script(&script[0]);
        bad |= check_unchanged(first, "after the script", thread, r) != 0;
        php_request_shutdown(nullptr);
        const int64_t after = real_seconds();
        bad |= check_unchanged(first, "after the request", thread, r) != 0;

        RequestCheck check(plan, before, after);
        // exit() ends the script as a failure would: the engine unwinds, or bails out on 7.4.
        if ((!ran && plan.ending != kExit) || output.find("done=1\n") == std::string::npos) {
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
#if PHP_VERSION_ID >= 80400
    // The thread-safe 8.4 engine keeps a number-formatting cache per thread (EG(strtod_state))
    // that nothing frees when the thread's resources go: the engine frees only its own thread's.
    zend_shutdown_strtod();
#endif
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

// Where the code of the loaded module and of the engine library is mapped.
bool locate_objects(const std::string &extension)
{
    void *module = dlopen(extension.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    void *entry = module ? dlsym(module, "get_module") : nullptr;
    Dl_info info;
    if (entry && dladdr(entry, &info)) {
        extension_base = info.dli_fbase;
    }
    if (module) {
        dlclose(module);
    }
    if (dladdr(reinterpret_cast<void *>(&php_request_startup), &info)) {
        engine_base = info.dli_fbase;
    }
    if (!extension_base || !engine_base || extension_base == engine_base) {
        failure("cannot tell where the module's and the engine's code are mapped");
        return false;
    }
    return true;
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
#ifdef ZEND_SIGNALS
    zend_signal_startup();
#endif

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
    startup_image = take_image();
    const bool ready = locate_objects(options.extension) && check_startup_image(startup_image);

    if (ready) {
        Barrier barrier(options.threads);
        std::vector<std::thread> workers;
        for (int t = 0; t < options.threads; ++t) {
            workers.emplace_back(worker, t, options.requests, std::ref(barrier));
        }
        for (auto &w : workers) {
            w.join();
        }
        // The engine's own table and the shared classes are still what startup left.
        if (check_unchanged(startup_image, "after all threads", -1, -1)) {
            failed_requests.fetch_add(1);
        }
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
    return ready && all_failures == 0 &&
                   requests_run.load() == static_cast<long>(options.threads) * options.requests
               ? 0
               : 1;
}
