#pragma once

#include "TavrelCore/ClickRepair.h"

#include <cstdint>
#include <string>
#include <vector>

// Signals for the click detector's tests, one vector of samples per channel.
namespace tavrel::fixtures::clicks {

// One signal per channel, all the same length.
using Signal = std::vector<std::vector<float>>;

Signal silence(int channels, int64_t frames);

// One channel of a sine.
Signal sine(int64_t frames, double hz, float amplitude, int sampleRate = 44'100);

// A slow ramp, so that replacements are not all zero.
Signal ramp(int64_t frames, float step);

// Adds `height` to `length` samples of one channel from `frame` on.
void addClick(Signal& signal, int channel, int64_t frame, int length, float height);

// The straight line between the last good sample before and the first after.
ClickRepairPlan::Edit interpolated(const Signal& clean, int channel, int64_t frame, int length);

// The detector's scan over the signal, as analyze runs it over a file.
ClickRepair::detail::ScanResult scan(const Signal& signal, std::vector<double>* reports = nullptr,
                                     const CancellationToken& token = {});

// Edits as text, for failure messages.
std::string describe(const std::vector<ClickRepairPlan::Edit>& edits);

// The signal's frames one after the other.
std::vector<float> interleave(const Signal& signal);

} // namespace tavrel::fixtures::clicks
