#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrel::fixtures {

enum class WavSampleFormat { pcm8, pcm16, pcm24, pcm32, float32, float64 };

struct WavSpec {
    int sampleRate = 44'100;
    int channels = 2;
    WavSampleFormat format = WavSampleFormat::pcm16;
    bool extensible = false; // WAVE_FORMAT_EXTENSIBLE header
};

// Writes interleaved samples (nominal range -1..1) as a WAV file.
void writeWav(const std::filesystem::path& path, const WavSpec& params, const std::vector<float>& interleaved);

// A WAV header that claims `dataBytes` of sample data, with none of it
// written unless `writeData`; with a sparse file this makes long inputs cheap.
void writeWavHeader(const std::filesystem::path& path, const WavSpec& params, uint64_t dataBytes, bool sparseData);

// Values a float file can hold that no audio should: not a number, the
// infinities and magnitudes far beyond full scale, one per row of a table.
struct HostileSample {
    const char* name;
    float value;
};
extern const HostileSample hostileSamples[5];

// Where in a file a hostile value sits.
enum class SamplePosition { first, middle, last };

// A 32-bit float WAV of a quiet tone of `frames` frames, `value` written into
// every channel of the frame at `where`.
std::filesystem::path writeHostileWav(const std::filesystem::path& path, const WavSpec& params, int64_t frames,
                                      float value, SamplePosition where);

// The same tone with every hostile value at once: not a number in the first
// frame, the others spread over the file, the last one in the last frame.
std::filesystem::path writeHostileWav(const std::filesystem::path& path, const WavSpec& params, int64_t frames);

// A 132-byte WAV of 32 frames (mono, 16-bit, 8 kHz) followed by a LIST
// chunk, and a tag in it, that state 1.8 GB each.
std::filesystem::path writeWavStatingAHugeList(const std::filesystem::path& path);

// 20,000 bytes of noise with one accidental ADTS frame header in them that
// states five channels.
std::filesystem::path writeNoiseWithAnADTSHeader(const std::filesystem::path& path);

// Interleaved sine at `hz`, same on every channel unless `channelOffsetHz`.
std::vector<float> sine(int sampleRate, int channels, int64_t frames, double hz, float amplitude = 0.5f,
                        double channelOffsetHz = 0);

// Deterministic white noise.
std::vector<float> noise(int channels, int64_t frames, float amplitude, uint32_t seed = 1);

// A fresh empty folder under the temporary folder, removed by the destructor.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace tavrel::fixtures
