// Reader costs: a full decode of one hour of 44.1 kHz stereo (m4a and WAV)
// against the ffmpeg tool decoding the same file, the cost of opening 4-hour
// files, the waveform's 56 short reads spread over a file, a 12-second clip
// from the middle of a 4-hour m4a, the click analysis' overlapping reads, and
// the very-high-quality resampler (44.1 to 48 kHz) beside the decode it follows.
//
// The inputs are made with the ffmpeg tool in a temporary folder (a minute of
// audio encoded once, then repeated without re-encoding) and removed at the end.
#include "Platform/AudioFileReader.h"
#include "Platform/SampleRateConverter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

using namespace tavrel;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void run(const std::string& command)
{
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(1);
    }
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

double decodeAll(const fs::path& path, int64_t& frames)
{
    const auto start = Clock::now();
    AudioFileReader reader(path);
    PCMBuffer buffer(reader.channels(), 16'384);
    frames = 0;
    while (const int64_t n = reader.read(buffer))
        frames += n;
    return since(start);
}

double ffmpegDecode(const fs::path& path)
{
    const auto start = Clock::now();
    run("ffmpeg -v error -nostdin -i " + quoted(path) + " -f null -");
    return since(start);
}

double waveformReads(const fs::path& path, int bars)
{
    const auto start = Clock::now();
    AudioFileReader reader(path);
    PCMBuffer buffer(reader.channels(), 512);
    const int64_t length = reader.length();
    for (int i = 0; i < bars; ++i) {
        reader.setFramePosition(std::min<int64_t>(length - 1, static_cast<int64_t>(double(i) / bars * length)));
        reader.read(buffer);
    }
    return since(start);
}

double clipReads(const fs::path& path, double seconds)
{
    const auto start = Clock::now();
    AudioFileReader reader(path);
    PCMBuffer buffer(reader.channels(), 8'192);
    reader.setFramePosition(reader.length() / 2);
    const int64_t end = reader.framePosition() + static_cast<int64_t>(seconds * reader.sampleRate());
    while (reader.framePosition() < end && reader.read(buffer, std::min<int64_t>(8'192, end - reader.framePosition())))
        ;
    return since(start);
}

double analysisReads(const fs::path& path)
{
    const auto start = Clock::now();
    AudioFileReader reader(path);
    PCMBuffer buffer(reader.channels(), 8'228);
    for (int64_t a = 0; a < reader.length(); a += 8'192) {
        reader.setFramePosition(std::max<int64_t>(a - 16, 0));
        reader.read(buffer);
    }
    return since(start);
}

// Decodes and resamples to 48 kHz, as the conversion does.
double decodeAndResample(const fs::path& path)
{
    const auto start = Clock::now();
    AudioFileReader reader(path);
    PCMBuffer input(reader.channels(), 16'384);
    SampleRateConverter converter(reader.sampleRate(), 48'000, reader.channels());
    std::vector<float> output(static_cast<size_t>(8'192 * reader.channels()));
    SampleRateConverter::InputBlock pull = [&](int64_t frames, const PCMBuffer*& block) {
        block = nullptr;
        if (reader.read(input, std::min<int64_t>(frames, input.capacity())) == 0)
            return SampleRateConverter::InputStatus::endOfStream;
        block = &input;
        return SampleRateConverter::InputStatus::haveData;
    };
    int64_t written = 0;
    while (converter.convert(output.data(), 8'192, written, pull) == SampleRateConverter::OutputStatus::haveData)
        ;
    return since(start);
}

double openOnly(const fs::path& path)
{
    const auto start = Clock::now();
    AudioFileReader reader(path);
    return since(start);
}

} // namespace

int main()
{
    char pattern[] = "/tmp/tavrel-bench-reader-XXXXXX";
    if (!::mkdtemp(pattern))
        return 1;
    const fs::path dir = pattern;
    const auto file = [&](const char* name) { return dir / name; };

    std::printf("Making the inputs...\n");
    const std::string tone =
        "-f lavfi -i \"aevalsrc=0.3*sin(2*PI*440*t)+0.05*(random(0)-0.5)|0.3*sin(2*PI*554*t)+0.05*(random(1)-0.5)"
        ":s=44100:d=60\"";
    run("ffmpeg -v error -nostdin " + tone + " -c:a pcm_s16le " + quoted(file("minute.wav")));
    run("ffmpeg -v error -nostdin -i " + quoted(file("minute.wav")) + " -c:a aac -b:a 128k -f adts " +
        quoted(file("minute.aac")));
    run("ffmpeg -v error -nostdin -i " + quoted(file("minute.wav")) + " -ac 1 -ar 16000 -c:a pcm_s16le " +
        quoted(file("minute16k.wav")));
    const auto repeat = [&](const char* from, int minutes, const char* to, const char* extra) {
        run("ffmpeg -v error -nostdin -stream_loop " + std::to_string(minutes - 1) + " -i " + quoted(file(from)) +
            " -c copy " + extra + " " + quoted(file(to)));
    };
    repeat("minute.aac", 60, "hour.m4a", "");
    repeat("minute.wav", 60, "hour.wav", "");
    repeat("minute.aac", 240, "four-hours.m4a", "");
    repeat("minute.aac", 240, "four-hours.aac", "-f adts");
    repeat("minute16k.wav", 240, "four-hours.wav", "");
    repeat("minute.aac", 4, "four-minutes.m4a", "");

    std::printf("\nFull decode, 1 h 44.1 kHz stereo (reader vs ffmpeg -i in -f null -)\n");
    for (const char* name : {"hour.m4a", "hour.wav"}) {
        int64_t frames = 0;
        decodeAll(file(name), frames); // warm the page cache
        const double ours = decodeAll(file(name), frames);
        const double theirs = ffmpegDecode(file(name));
        std::printf("  %-16s reader %6.2f s (%lld frames), ffmpeg %6.2f s, ratio %.2f\n", name, ours,
                    static_cast<long long>(frames), theirs, ours / theirs);
    }

    std::printf("\nClick analysis read pattern (8,228-frame reads every 8,192 frames) vs a plain decode, 1 h m4a\n");
    {
        // Alternated, best of three each, so that a busy machine slows both alike.
        int64_t frames = 0;
        double plain = 1e30, overlapped = 1e30;
        for (int round = 0; round < 3; ++round) {
            plain = std::min(plain, decodeAll(file("hour.m4a"), frames));
            overlapped = std::min(overlapped, analysisReads(file("hour.m4a")));
        }
        std::printf("  overlapped %.2f s, plain %.2f s, ratio %.3f (goal <= 1.1)\n", overlapped, plain,
                    overlapped / plain);
    }

    std::printf("\nDecode and resample 44.1 to 48 kHz at very high quality, 1 h WAV\n");
    {
        int64_t frames = 0;
        const double decode = decodeAll(file("hour.wav"), frames);
        const double both = decodeAndResample(file("hour.wav"));
        std::printf("  %.2f s (%.0f x real time), decode alone %.2f s\n", both, 3'600 / both, decode);
    }

    std::printf("\nOpening (index built), and 56 waveform reads of 512 frames including the open (best of 3)\n");
    for (const char* name : {"four-hours.m4a", "four-hours.aac", "four-hours.wav", "four-minutes.m4a"}) {
        double open = 1e9, bars = 1e9;
        for (int run = 0; run < 3; ++run) {
            open = std::min(open, openOnly(file(name)));
            bars = std::min(bars, waveformReads(file(name), 56));
        }
        std::printf("  %-18s open %6.1f ms, waveform %6.1f ms (goal < 500 ms)\n", name, open * 1e3, bars * 1e3);
    }

    std::printf("\n12 s clip from the middle of a 4 h m4a including the open (best of 3)\n");
    {
        double clip = 1e9;
        for (int run = 0; run < 3; ++run)
            clip = std::min(clip, clipReads(file("four-hours.m4a"), 12));
        std::printf("  %.1f ms (goal < 200 ms)\n", clip * 1e3);
    }

    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("\nPeak RSS %.1f MB\n", usage.ru_maxrss / 1024.0);

    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return 0;
}
