#pragma once
// Requests to the operating system and the processor.

enum class Priority : int { low, normal, high, realtime };

/// Asks for a process priority. On Linux this only logs.
void set_priority(Priority new_priority);

/// Makes denormal numbers zero on this thread and on those that it starts later: speeds that fade
/// towards zero would otherwise slow every step down. The entry calls it first.
void flush_denormals_to_zero();
