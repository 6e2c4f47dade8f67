#include "TavrelCore/VoiceEnhancer.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tavrel {

namespace {

[[noreturn]] void programmingError(const char* what)
{
    std::fprintf(stderr, "VoiceEnhancer: %s\n", what);
    std::abort();
}

// One second-order section in transposed direct form II; coefficients are
// normalised so that a0 = 1.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;

    double operator()(double x)
    {
        const double y = b0 * x + z1;
        z1 = z2 + (b1 * x - a1 * y);
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The audio-EQ cookbook's high-pass at 80 Hz, Q = 1/√2 (Butterworth).
Biquad rumbleFilter(double sampleRate)
{
    const double w = 502.6548245743669 / sampleRate; // 2π × 80 Hz
    const double c = std::cos(w), s = std::sin(w);
    const double alpha = s / 1.4142135623730951;
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0 = (1 + c) * 0.5 / a0;
    f.b1 = -(1 + c) / a0;
    f.b2 = f.b0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

// The cookbook's peaking equaliser at 2.4 kHz, Q = 1, +3 dB.
Biquad presenceFilter(double sampleRate)
{
    const double w = 15079.644737231007 / sampleRate; // 2π × 2,400 Hz
    const double c = std::cos(w), s = std::sin(w);
    const double A = 1.1885022274370185; // 10^(3/40)
    const double alpha = s * 0.5;
    const double a0 = 1 + alpha / A;
    Biquad f;
    f.b0 = (1 + alpha * A) / a0;
    f.b1 = -2 * c / a0;
    f.b2 = (1 - alpha * A) / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha / A) / a0;
    return f;
}

constexpr double threshold = 0.25;
constexpr double makeUpGain = 1.8;
// Soft clipping starts at `knee` and approaches knee + range = 0.98.
constexpr double knee = 0.85;
constexpr double range = 0.13;
// tanh reaches 1 in double precision for large arguments, and 0.98 rounds up
// as a 32-bit float; the largest float below 0.98 keeps the promise that
// every sample stays strictly inside ±0.98.
const float largestOutput = std::nextafter(0.98f, 0.0f);

} // namespace

float VoiceEnhancer::softClip(double v)
{
    if (std::isnan(v))
        return 0.0f;
    const double magnitude = std::fabs(v);
    if (magnitude > knee)
        v = std::copysign(knee + range * std::tanh((magnitude - knee) / range), v);
    const float out = static_cast<float>(v);
    if (std::fabs(out) >= 0.98)
        return std::copysign(largestOutput, out);
    return out;
}

struct VoiceEnhancer::Impl {
    int channels = 0;
    std::array<Biquad, 2> highPass;
    std::array<Biquad, 2> presence;
    // The follower's level, shared by all channels.
    double envelope = 0;
    double attack = 0;
    double release = 0;
};

VoiceEnhancer::VoiceEnhancer(double sampleRate, int channels) : impl_(std::make_unique<Impl>())
{
    if (!(sampleRate >= 16000))
        programmingError("sample rate below 16 kHz");
    if (channels != 1 && channels != 2)
        programmingError("channel count other than 1 or 2");
    Impl& s = *impl_;
    s.channels = channels;
    for (int c = 0; c < channels; ++c) {
        s.highPass[c] = rumbleFilter(sampleRate);
        s.presence[c] = presenceFilter(sampleRate);
    }
    s.attack = std::exp(-1 / (sampleRate * 0.005));
    s.release = std::exp(-1 / (sampleRate * 0.12));
}

VoiceEnhancer::~VoiceEnhancer() = default;

std::vector<float> VoiceEnhancer::process(std::vector<float> samples)
{
    Impl& s = *impl_;
    const int channels = s.channels;
    if (samples.size() % channels != 0)
        programmingError("a partial frame");

    for (size_t frame = 0; frame < samples.size(); frame += channels) {
        double peak = 0;
        for (int c = 0; c < channels; ++c) {
            const float in = samples[frame + c];
            const double x = std::isfinite(in) ? in : 0.0;
            const double y = s.presence[c](s.highPass[c](x));
            peak = std::fmax(peak, std::fabs(y));
            samples[frame + c] = static_cast<float>(y);
        }
        const double coefficient = s.envelope < peak ? s.attack : s.release;
        s.envelope = s.envelope * coefficient + peak * (1 - coefficient);
        // 3:1 above the threshold.
        const double gain = s.envelope > threshold ? std::pow(threshold / s.envelope, 2.0 / 3.0) : 1.0;
        for (int c = 0; c < channels; ++c)
            samples[frame + c] = softClip((gain * samples[frame + c]) * makeUpGain);
    }
    return samples;
}

} // namespace tavrel
