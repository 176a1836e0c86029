#pragma once

namespace tw::core {

// Marks the upper halves of the wide vector registers clean before a run of scalar
// floating-point work. The C library's wide copy routines can leave them dirty, and on
// processors with 512-bit registers every older-style (SSE) instruction that follows then
// pays for merging them, which makes sine-heavy and span-heavy loops two to three times
// slower. Does nothing on processors without AVX.
void CleanVectorState();

}  // namespace tw::core
