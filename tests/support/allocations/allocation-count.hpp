#pragma once

#include <cstddef>

/// How often this thread has called `operator new`. The program must link kvt-allocation-count.
std::size_t allocation_count();
