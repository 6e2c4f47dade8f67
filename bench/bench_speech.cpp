// Speech processors: RNNoise per-frame cost of our wasm2c build against node
// running the same WebAssembly module, the stereo noise reducer's use of two
// cores, and the voice enhancer's speed in multiples of real time.
//
//   bench_speech [seconds]      (default 60 s of audio per measurement)
//
// Needs `node` and the build's RNNoise package (found beside the build tree,
// or in TAVREL_RNNOISE_REFERENCE).
#include "TavrelCore/SpeechNoiseReducer.h"
#include "TavrelCore/VoiceEnhancer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tavrel;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int sampleRate = 48'000;
constexpr int pipelineBlockFrames = 8192;

// Harmonic "voice" with a syllable envelope plus steady noise; only the
// amount of work matters here, not the realism.
std::vector<float> testSignal(int64_t frames, int channels)
{
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    uint32_t state = 12345;
    for (int64_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double envelope = std::max(0.0, std::sin(2 * M_PI * 2.5 * t));
        double voice = 0;
        for (int h = 1; h <= 12; ++h)
            voice += std::sin(2 * M_PI * 140 * h * t) / h;
        for (int c = 0; c < channels; ++c) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const double hiss = (state / 4294967296.0 - 0.5) * 0.06;
            samples[static_cast<size_t>(i * channels + c)] =
                static_cast<float>(0.25 * envelope * voice * (c ? 0.8 : 1.0) + hiss);
        }
    }
    return samples;
}

template <class Work>
double secondsOf(Work&& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double reduce(const std::vector<float>& samples, int channels)
{
    return secondsOf([&] {
        SpeechNoiseReducer reducer(channels);
        const size_t step = static_cast<size_t>(pipelineBlockFrames) * channels;
        size_t produced = 0;
        for (size_t offset = 0; offset < samples.size(); offset += step)
            produced += reducer
                            .process(std::span(samples).subspan(offset, std::min(step, samples.size() - offset)))
                            .size();
        produced += reducer.finish().size();
        if (produced != samples.size())
            std::abort();
    });
}

fs::path referenceFolder()
{
    if (const char* overridden = std::getenv("TAVREL_RNNOISE_REFERENCE"))
        return overridden;
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "Core" / "Dependencies" / "rnnoise" /
           "npm";
}

// Seconds per 480-sample frame for node on the same module, or a negative
// value when node cannot be run.
double nodeSecondsPerFrame(const std::vector<float>& mono, int repeat)
{
    const fs::path dir = referenceFolder();
    const fs::path in = fs::temp_directory_path() / ("bench-speech-" + std::to_string(getpid()) + ".f32");
    const fs::path out = fs::path(in).replace_extension(".out");
    const fs::path timing = fs::path(in).replace_extension(".json");
    std::vector<float> scaled(mono.size() - mono.size() % SpeechNoiseReducer::blockFrames);
    for (size_t i = 0; i < scaled.size(); ++i)
        scaled[i] = std::min(mono[i], 1.0f) * 32768.0f;
    std::ofstream(in, std::ios::binary)
        .write(reinterpret_cast<const char*>(scaled.data()), static_cast<std::streamsize>(scaled.size() * 4));
    const std::string command = "node '" + (dir / "rnnoise-reference.mjs").string() + "' '" +
                                (dir / "package").string() + "' '" + in.string() + "' '" + out.string() +
                                "' --repeat " + std::to_string(repeat) + " > '" + timing.string() + "'";
    const int status = std::system(command.c_str());
    double seconds = -1;
    if (status == 0) {
        std::ifstream file(timing);
        std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto key = json.find("\"secondsPerFrame\":");
        if (key != std::string::npos)
            seconds = std::atof(json.c_str() + key + 18);
    }
    fs::remove(in);
    fs::remove(out);
    fs::remove(timing);
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    const auto frames = static_cast<int64_t>(seconds * sampleRate);
    const double rnnoiseFrames = static_cast<double>(frames) / SpeechNoiseReducer::blockFrames;
    std::printf("audio per measurement: %.0f s at %d Hz\n\n", seconds, sampleRate);

    const auto mono = testSignal(frames, 1);
    const auto stereo = testSignal(frames, 2);

    // Warm-up, then the best of three (the least disturbed by other work).
    reduce(mono, 1);
    double monoSeconds = 1e30, stereoSeconds = 1e30;
    for (int run = 0; run < 3; ++run) {
        monoSeconds = std::min(monoSeconds, reduce(mono, 1));
        stereoSeconds = std::min(stereoSeconds, reduce(stereo, 2));
    }
    // The reducer feeds each channel's state one extra block at the end.
    const double ours = monoSeconds / (rnnoiseFrames + 1);
    const double node = nodeSecondsPerFrame(mono, 3);

    std::printf("RNNoise, one channel (noise reducer, 8192-frame blocks)\n");
    std::printf("  ours: %.2f us per frame, %.1fx real time\n", ours * 1e6, seconds / monoSeconds);
    if (node > 0) {
        std::printf("  node, same wasm: %.2f us per frame, %.1fx real time\n", node * 1e6, 0.01 / node);
        std::printf("  ratio ours / node: %.3f (target <= 1.0)\n", ours / node);
    } else {
        std::printf("  node reference could not be run\n");
    }
    std::printf("\nNoise reducer, stereo (channels on two threads)\n");
    std::printf("  %.1fx real time; %.2fx the time of one channel (1.0 = fully parallel, 2.0 = serial)\n",
                seconds / stereoSeconds, stereoSeconds / monoSeconds);

    double enhancerSeconds = 1e30;
    for (int run = 0; run < 3; ++run) {
        enhancerSeconds = std::min(enhancerSeconds, secondsOf([&] {
            VoiceEnhancer enhancer(sampleRate, 2);
            const size_t step = static_cast<size_t>(pipelineBlockFrames) * 2;
            for (size_t offset = 0; offset < stereo.size(); offset += step) {
                const size_t end = std::min(stereo.size(), offset + step);
                auto out = enhancer.process({stereo.begin() + offset, stereo.begin() + end});
                if (out.size() != end - offset)
                    std::abort();
            }
        }));
    }
    std::printf("\nVoice enhancer, stereo 48 kHz\n");
    std::printf("  %.0fx real time (target >= 500)\n", seconds / enhancerSeconds);
    return 0;
}
