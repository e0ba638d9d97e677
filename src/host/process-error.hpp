#pragma once
#include "util/types.hpp"

/// Reports an error that makes the program fail, on the standard error stream and in the log.
void process_error(const Str& text);

/// `process_error` for the exception that is being handled.
void process_current_exception();

/// 1 once an error has been reported, else 0.
int exit_status();
