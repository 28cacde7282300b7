// Constructing a DateTime or DateTimeImmutable, and their createFromFormat, reach the module's
// replacements while a request runs.
//
// Class records, unlike function tables, are shared by every thread of the engine. The method
// tables are therefore rewritten once, when the first request of any thread starts, and put back
// when the last running request ends; a lock keeps every thread from seeing a half-written table.
#pragma once

#include "src/module/globals.h"

int override_class_methods() noexcept;
int restore_class_methods() noexcept;
