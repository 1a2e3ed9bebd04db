// Times, and the unit that makes them comparable from machine to machine.
#pragma once

#include <functional>

namespace bench {

// Does something once, and answers how many milliseconds the part of it that counts has taken.
using Trial = std::function<double()>;

// On a busy machine, the process's own processor time is the steadier clock for one thread's work.
void CountProcessorTime();

// Milliseconds by the chosen clock, and always by the wall's.
double Now();
double WallNow();

double Milliseconds(const std::function<void()>& work);

// A scalar float exp for each pixel of a 1920x1080 frame, summed.
void YardstickWork();
double YardstickMilliseconds();

// Each takes the best of a few runs of its trials, in turns, so that they meet the same machine.
double Ratio(const Trial& numerator, const Trial& denominator);
double Yardsticks(const Trial& trial);
// Of the first less the second.
double YardsticksBeyond(const Trial& trial, const Trial& baseline);

}  // namespace bench
