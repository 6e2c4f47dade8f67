#pragma once

#include <cstdint>

// The expected size of a constant-bit-rate MP3 before it is made: the audio
// at `kbps` kbit/s (125 bytes per kbit) rounded up, plus 4,096 bytes for the
// tag frame and padding. `seconds` is 0 without an import.
inline int64_t estimatedMP3Bytes(double seconds, int kbps)
{
    // d × k first, then × 125, in double precision, as the configure page
    // has always shown it.
    const double audioBytes = seconds * static_cast<double>(kbps) * 125.0;
    double whole = static_cast<double>(static_cast<int64_t>(audioBytes));
    if (whole < audioBytes)
        whole += 1;
    return static_cast<int64_t>(whole) + 4'096;
}
