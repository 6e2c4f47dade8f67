// The longest time the converter model keeps the event loop from running while
// it imports, analyses, writes an excerpt of and converts a one-hour
// recording. The goal is 16 ms (one frame at 60 Hz); the program prints each
// operation's duration, its longest gap and the ratio to that goal.
//
//   bench_model [minutes]     (60 by default)

#include "ConverterModel.h"
#include "FakeAudioPlayer.h"
#include "FakeAudioSession.h"
#include "FakeBackgroundExecution.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace fs = std::filesystem;

namespace {

// 16-bit mono 44.1 kHz speech-like signal (a tone under noise) with a click
// every 30 s, written in blocks so the hour never sits in memory.
void writeRecording(const fs::path& path, double seconds)
{
    constexpr int rate = 44'100;
    const auto frames = static_cast<uint32_t>(seconds * rate);
    const uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::mt19937 noise(7);
    std::uniform_real_distribution<float> uniform(-0.002f, 0.002f);
    std::vector<int16_t> block(65'536);
    for (uint32_t done = 0; done < frames;) {
        const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(block.size()), frames - done);
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t frame = done + i;
            float x = 0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * 180.0 * frame / rate)) + uniform(noise);
            if (frame % (30 * rate) == rate)
                x += 0.6f;
            block[i] = static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32'767));
        }
        out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(n * 2));
        done += n;
    }
}

// Runs the event loop until `finished`, measuring the gaps between the
// iterations a zero-interval timer sees.
struct Measurement {
    double seconds = 0;
    double longestGapMs = 0;
    // When the longest gap ended, from the start of the operation.
    double longestGapAt = 0;
};

Measurement measure(const std::function<void()>& start, const std::function<bool()>& finished)
{
    QElapsedTimer clock;
    QElapsedTimer gap;
    double longest = 0;
    QTimer ticker;
    ticker.setInterval(0);
    double longestAt = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double ms = gap.nsecsElapsed() / 1e6;
        if (ms > longest) {
            longest = ms;
            longestAt = clock.nsecsElapsed() / 1e9;
        }
        gap.restart();
    });
    clock.start();
    gap.start();
    ticker.start();
    start();
    longest = std::max(longest, gap.nsecsElapsed() / 1e6);
    gap.restart();
    while (!finished())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    ticker.stop();
    return {clock.nsecsElapsed() / 1e9, longest, longestAt};
}

} // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    const double minutes = argc > 1 ? std::atof(argv[1]) : 60;

    const fs::path folder = fs::temp_directory_path() / ("tavrel-bench-model-" + std::to_string(::getpid()));
    fs::create_directories(folder / "tmp");
    const fs::path source = folder / "hour.wav";
    std::printf("writing %.0f minutes of 44.1 kHz mono WAV...\n", minutes);
    writeRecording(source, minutes * 60);

    ConverterServices services;
    services.players = std::make_shared<FakeAudioPlayerFactory>();
    services.audioSession = std::make_shared<FakeAudioSession>();
    services.backgroundTasks = std::make_shared<FakeBackgroundTasks>();
    services.scheduler = std::make_shared<FakeContinuedProcessingScheduler>();
    services.applicationSupport = [folder] { return folder; };
    services.temporaryFolder = folder / "tmp";
    services.inboxRoot = [folder] { return folder / "Inbox"; };

    int failures = 0;
    {
        ConverterModel model(folder / "Library", services);
        struct Step {
            const char* name;
            std::function<void()> start;
            std::function<bool()> finished;
        } steps[] = {
            {"import", [&] { model.importFile(source); }, [&] { return !model.isImporting(); }},
            {"click analysis", [&] { model.analyzeClicks(); }, [&] { return !model.isAnalyzing(); }},
            {"excerpt clip", [&] { model.previewRepair(true); },
             [&] { return model.isPlaying() || model.errorMessage(); }},
            {"conversion (128 kbit/s, noise reduction)",
             [&] {
                 model.stopPlayback();
                 model.setNoiseReduction(true);
                 model.convert();
             },
             [&] { return !model.isBusy(); }},
        };
        std::printf("%-42s %10s %14s %8s %10s\n", "operation", "seconds", "longest gap", "ratio", "gap at s");
        double worst = 0;
        for (const auto& step : steps) {
            const Measurement m = measure(step.start, step.finished);
            worst = std::max(worst, m.longestGapMs);
            std::printf("%-42s %10.2f %11.2f ms %7.2fx %10.2f\n", step.name, m.seconds, m.longestGapMs,
                        m.longestGapMs / 16.0, m.longestGapAt);
            std::fflush(stdout);
            if (model.errorMessage()) {
                std::printf("  failed: %s\n", model.errorMessage()->toUtf8().constData());
                ++failures;
            }
        }
        if (model.repairPlan())
            std::printf("clicks found: %d (complete: %s)\n", model.repairPlan()->count(),
                        model.repairPlan()->isComplete ? "yes" : "no");
        std::printf("longest gap of all: %.2f ms against the 16 ms goal (ratio %.2f)\n", worst, worst / 16.0);
    }
    fs::remove_all(folder);
    return failures ? 1 : 0;
}
