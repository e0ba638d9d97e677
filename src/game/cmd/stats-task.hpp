#pragma once
#include "core/task.hpp"

/// The last statistics recorder that `stats` started, ended or not, until `stats_end` lets go of it.
inline Shared<Task> g_stats_task;
