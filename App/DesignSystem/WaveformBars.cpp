#include "WaveformBars.h"

#include <algorithm>
#include <cmath>

double WaveformBars::height(double sample, double viewHeight)
{
    if (!std::isfinite(sample))
        return minimumHeight;
    return std::max(std::min(sample * viewHeight, viewHeight), minimumHeight);
}

double WaveformBars::width(int count, double viewWidth)
{
    if (count <= 0)
        return 0;
    return std::max((viewWidth - spacing * (count - 1)) / count, 0.0);
}

bool WaveformBars::isPlayed(int index, int count, double fraction)
{
    if (count <= 0)
        return false;
    return static_cast<double>(index) / static_cast<double>(count) < fraction;
}

int WaveformBars::playedCount(int count, double fraction)
{
    if (count <= 0 || !(fraction > 0))
        return 0;
    if (fraction >= 1)
        return count;
    // Near the product's rounding the rule itself decides.
    int played = std::clamp(static_cast<int>(std::ceil(fraction * count)), 0, count);
    while (played > 0 && !isPlayed(played - 1, count, fraction))
        --played;
    while (played < count && isPlayed(played, count, fraction))
        ++played;
    return played;
}
