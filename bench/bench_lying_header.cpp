// Opening a WAV file whose chunks state far more than the file holds: a
// 132-byte file of 32 frames followed by a LIST chunk (and a tag in it) that
// state 1.8 GB. Each open is measured in a child process of its own, so its
// peak memory is its own; the reference is ffprobe on the same file.
//
//   bench_lying_header [--opens N]
#include "TavrelCore/AudioConversion.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

void put32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void put16(std::string& out, uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

void writeLyingWav(const fs::path& path)
{
    const uint32_t huge = 1'800'000'000;
    std::string out = "RIFF";
    put32(out, 4 + 24 + 8 + 64 + 8 + huge);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, 8'000);
    put32(out, 16'000);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, 64);
    for (int i = 0; i < 32; ++i)
        put16(out, static_cast<uint16_t>(i * 512));
    out += "LIST";
    put32(out, huge);
    out += "INFOINAM";
    put32(out, huge - 12);
    out += "take";
    std::ofstream(path, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

struct Measure {
    double seconds = 0;
    double peakMB = 0;
    bool ok = false;
};

// Runs `body` in a child; its wall time and peak RSS.
template <typename Body>
Measure inChild(Body&& body)
{
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body() ? 0 : 1);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    Measure m;
    m.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    m.peakMB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return m;
}

Measure median(std::vector<Measure> runs)
{
    std::sort(runs.begin(), runs.end(), [](const Measure& a, const Measure& b) { return a.seconds < b.seconds; });
    return runs[runs.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    int opens = 9;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--opens")
            opens = std::max(1, std::atoi(argv[++i]));

    const fs::path folder = fs::temp_directory_path() / ("tavrel-bench-header-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path input = folder / "lying.wav";
    writeLyingWav(input);

    std::vector<Measure> ours, reference;
    for (int i = 0; i < opens; ++i) {
        ours.push_back(inChild([&] {
            const auto info = tavrel::AudioConversion::inspect(input);
            return info.duration > 0;
        }));
        reference.push_back(inChild([&] {
            const std::string command = "ffprobe -v quiet '" + input.string() + "' >/dev/null 2>&1";
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            return false;
        }));
    }
    const Measure a = median(ours);
    const Measure b = median(reference);
    std::printf("WAV of %ju bytes stating a 1.8 GB LIST chunk, median of %d opens\n",
                static_cast<uintmax_t>(fs::file_size(input)), opens);
    std::printf("  inspect           %8.4f s  peak RSS %8.1f MB  %s\n", a.seconds, a.peakMB, a.ok ? "" : "FAILED");
    std::printf("  ffprobe           %8.4f s  peak RSS %8.1f MB  %s\n", b.seconds, b.peakMB, b.ok ? "" : "failed");
    std::printf("  ratio inspect / ffprobe: time %.3f, peak memory %.3f (target: memory far below 1.8 GB)\n",
                a.seconds / b.seconds, a.peakMB / b.peakMB);
    fs::remove_all(folder);
    return a.ok ? 0 : 1;
}
