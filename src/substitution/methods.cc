#include "src/substitution/methods.h"

#include <mutex>

#include "src/functions/host_call.h"
#include "src/substitution/records.h"

using warpkit::exchange;
using warpkit::find_function;
using warpkit::make_copy;

namespace {

struct override_class_row {
    const char *klass;
    const char *method;
    const char *replacement_class;
    const char *saved;
};

const override_class_row override_class_table[] = {
    {"datetime", "__construct", "warpkitdatetime", "warpkit_orig___construct"},
    {"datetime", "createfromformat", "warpkitdatetime", "warpkit_orig_createfromformat"},
    {"datetimeimmutable", "__construct", "warpkitdatetimeimmutable", "warpkit_orig___construct"},
    {"datetimeimmutable", "createfromformat", "warpkitdatetimeimmutable",
     "warpkit_orig_createfromformat"},
    {nullptr, nullptr, nullptr, nullptr},
};

constexpr size_t kRows = sizeof(override_class_table) / sizeof(override_class_table[0]) - 1;

// Warnings are gathered while the lock is held and reported after it is released: a report may
// reach a script's error handler, which must never run under our lock.
class Reports {
public:
    template <typename... Args>
    void add(const char *format, Args... args) noexcept
    {
        if (count_ < kCapacity) {
            ap_php_snprintf(text_[count_++], sizeof text_[0], format, args...);
        }
    }
    void emit() const noexcept
    {
        for (size_t i = 0; i < count_; ++i) {
            warpkit::warn_docref("%s", text_[i]);
        }
    }

private:
    static constexpr size_t kCapacity = 2 * kRows;
    char text_[kCapacity][160];
    size_t count_ = 0;
};

std::mutex substitution_lock;
size_t running_requests = 0;  // guarded by substitution_lock

zend_class_entry *find_class(const char *key) noexcept
{
    return static_cast<zend_class_entry *>(
        zend_hash_str_find_ptr(EG(class_table), key, strlen(key)));
}

// The constructor slot must always name the record stored under "__construct".
void point_constructor(zend_class_entry *ce, const char *method) noexcept
{
    if (strcmp(method, "__construct") == 0) {
        ce->constructor = find_function(&ce->function_table, "__construct");
    }
}

// A copy placed in a host class belongs to that class, so the host's messages name
// DateTime::__construct rather than the class it came from.
void adopt(zend_function *copy, zend_class_entry *ce) noexcept
{
    copy->common.scope = ce;
    function_add_ref(copy);
}

void substitute_methods(Reports &reports) noexcept
{
    for (const override_class_row *row = override_class_table; row->klass; ++row) {
        zend_class_entry *ce = find_class(row->klass);
        if (!ce) {
            reports.add("warpkit couldn't find class %s.", row->klass);
            continue;
        }
        zend_class_entry *replacement_ce = find_class(row->replacement_class);
        if (!replacement_ce) {
            reports.add("warpkit couldn't find class %s.", row->replacement_class);
            continue;
        }
        zend_function *method = find_function(&ce->function_table, row->method);
        if (!method) {
            reports.add("warpkit couldn't find method %s::%s.", row->klass, row->method);
            continue;
        }
        zend_function *replacement = find_function(&replacement_ce->function_table, row->method);
        if (!replacement) {
            reports.add("warpkit couldn't find method %s::%s.", row->replacement_class, row->method);
            continue;
        }
        if (find_function(&ce->function_table, row->saved)) {
            reports.add("warpkit couldn't create method %s::%s because already exists.", row->klass,
                        row->saved);
            continue;
        }
        zval *saved = zend_hash_str_add_empty_element(&ce->function_table, row->saved,
                                                      strlen(row->saved));
        if (!saved) {
            continue;
        }
        // The host's record itself moves to the saved name, never copied and freed: methods of
        // subclasses (our own among them) keep pointers to it as their prototype.
        zend_function *copy = make_copy(&ce->function_table, replacement);
        adopt(copy, ce);
        ZVAL_PTR(saved, exchange(&ce->function_table, row->method, copy));
        point_constructor(ce, row->method);
    }
}

void restore_methods(Reports &reports) noexcept
{
    for (const override_class_row *row = override_class_table; row->klass; ++row) {
        zend_class_entry *ce = find_class(row->klass);
        if (!ce) {
            reports.add("warpkit couldn't find class %s.", row->klass);
            continue;
        }
        zval *saved = zend_hash_str_find(&ce->function_table, row->saved, strlen(row->saved));
        if (!saved || !find_function(&ce->function_table, row->method)) {
            reports.add("warpkit couldn't find method %s::%s.", row->klass,
                        saved ? row->method : row->saved);
            continue;
        }
        // The host's record goes back under its own name; deleting the saved entry destroys the
        // copy it displaced.
        Z_PTR_P(saved) = exchange(&ce->function_table, row->method,
                                  static_cast<zend_function *>(Z_PTR_P(saved)));
        zend_hash_str_del(&ce->function_table, row->saved, strlen(row->saved));
        point_constructor(ce, row->method);
    }
}

}  // namespace

int override_class_methods() noexcept
{
    if (WARPKIT_G(method_hold)) {
        return SUCCESS;
    }
    Reports reports;
    {
        std::lock_guard<std::mutex> guard(substitution_lock);
        if (running_requests++ == 0) {
            substitute_methods(reports);
        }
    }
    WARPKIT_G(method_hold) = true;
    reports.emit();
    return SUCCESS;
}

int restore_class_methods() noexcept
{
    if (!WARPKIT_G(method_hold)) {
        return SUCCESS;
    }
    WARPKIT_G(method_hold) = false;
    Reports reports;
    {
        std::lock_guard<std::mutex> guard(substitution_lock);
        if (--running_requests == 0) {
            restore_methods(reports);
        }
    }
    reports.emit();
    return SUCCESS;
}
