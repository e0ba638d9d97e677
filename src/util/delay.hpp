#pragma once
// Sleeping and busy waiting differ in precision from one machine to the next, so the main loop waits with
// whichever of six functions proved the most exact here.

#include "util/types.hpp"

using Delay_fn = void (*)(Seconds);

void std_delay(Seconds time);         ///< busy wait that yields the processor
void std_delay_nop(Seconds time);     ///< pure busy wait
void std_sleep_until(Seconds time);   ///< sleeps to a deadline
void lin_usleep(Seconds time);        ///< one plain sleep
void lin_bussy_loop_70(Seconds time); ///< sleeps for 70 % of the time, then waits busily
void lin_bussy_loop_92(Seconds time); ///< sleeps for 92 % of the time, then waits busily

namespace kvt {

inline Delay_fn delay_fn = &lin_bussy_loop_92;
inline Str delay_timer_name = "lin_bussy_loop_92";
inline Seconds delay_correction = 0; ///< the main loop takes this off every wait

} // namespace kvt

/// Selects a delay function by its name. Throws `std::out_of_range` for any other name.
void set_timer(const Str& name);

/// Selects the function that is nearest to `target` and sets the correction. Takes about 60 times `target`.
void calibrate_delay(Seconds target);
