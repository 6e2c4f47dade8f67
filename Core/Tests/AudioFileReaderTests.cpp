/*
 * Exercises AudioFileReader against files made on the spot in a temporary folder: linear PCM WAV
 * in many sample formats; AAC, MP3, ALAC and QuickTime encodes; WAVs holding compressed data; and
 * files that are missing, locked, not audio, cut short or damaged. Each test writes a fixture,
 * opens a reader on it and checks sampleRate, channels and length. It then reads everything and
 * compares the samples with the written ones, with a quantised copy of them, or with FFmpeg's own
 * decode of the same file. Failures are checked by type: FileError with a code for files that
 * cannot be opened, and AudioReaderError for content the reader refuses.
 */
#include "Platform/AudioFileReader.h"
#include "TavrelCore/FileError.h"

#include "Support/AACFixtures.h"
#include "Support/CaseName.h"
#include "Support/ReadBack.h"
#include "Support/WavFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

using namespace tavrel;
using namespace tavrel::fixtures;

namespace {

constexpr int rate = 44'100;
constexpr int64_t sourceFrames = 66'150; // 1.5 s, not a whole number of AAC or MP3 frames

// What the WAV writer's integer samples decode to.
float quantised(WavSampleFormat format, float value)
{
    // Integer formats see the value clamped to full scale, while both float formats return the
    // original, unclamped value.
    const double v = std::clamp(static_cast<double>(value), -1.0, 1.0);
    switch (format) {
    // Each integer case scales by the largest positive code, rounds, and divides by 2^(bits-1), so
    // full scale never reaches 1.0. For pcm8, 1.0 gives 127 / 128 = 0.9921875; for pcm16, 0.5
    // gives lround(16383.5) = 16384, and 16384 / 32768 = 0.5 exactly.
    case WavSampleFormat::pcm8: return static_cast<float>(std::lround(v * 127.0) / 128.0);
    case WavSampleFormat::pcm16: return static_cast<float>(std::lround(v * 32767.0) / 32768.0);
    case WavSampleFormat::pcm24: return static_cast<float>(std::lround(v * 8388607.0) / 8388608.0);
    case WavSampleFormat::pcm32:
        // llround is used because v × 2,147,483,647 can exceed long where long is 32 bits; the
        // division is done in double before narrowing to float.
        return static_cast<float>(static_cast<double>(std::llround(v * 2147483647.0)) / 2147483648.0);
    case WavSampleFormat::float32:
    case WavSampleFormat::float64: return value;
    }
    // Reached only for a value outside the listed enumerators.
    return value;
}

// One parameter set for WavReading: the sample format, whether the header uses the extensible
// format chunk, and the channel count.
struct WavCase {
    const char* name;
    WavSampleFormat format;
    bool extensible;
    int channels;
};

class WavReading : public testing::TestWithParam<WavCase> { };

TEST_P(WavReading, ReadsEveryFrameExactly)
{
    const WavCase& c = GetParam();
    TemporaryFolder folder;
    const auto path = folder / "take.m4a"; // the content decides, not the name
    // 10,001 frames is not a multiple of the 999 passed to readAll below: ten blocks of 999 cover
    // 9,990 frames and the last 11 come at the end.
    const auto samples = noise(c.channels, 10'001, 0.9f, 7);
    writeWav(path, WavSpec{48'000, c.channels, c.format, c.extensible}, samples);

    AudioFileReader reader(path);
    EXPECT_EQ(reader.sampleRate(), 48'000);
    ASSERT_EQ(reader.channels(), c.channels);
    EXPECT_EQ(reader.length(), 10'001);
    const auto read = readAll(reader, 999);
    // An assert rather than an expect, since the loop below indexes samples by read's size.
    ASSERT_EQ(static_cast<int64_t>(read.size()), reader.length() * c.channels);
    // Having read to the end, the position sits exactly at length, not past it.
    EXPECT_EQ(reader.framePosition(), reader.length());
    // Exact equality: integer formats must decode to the very value quantised gives, and float
    // formats must come back bit for bit.
    for (size_t i = 0; i < read.size(); ++i)
        ASSERT_EQ(read[i], quantised(c.format, samples[i])) << "sample " << i;
}

// Every WavSampleFormat in the plain header, then the extensible header with integer and float
// data, and six channels in the extensible header.
INSTANTIATE_TEST_SUITE_P(Formats, WavReading,
                         testing::Values(WavCase{"pcm8", WavSampleFormat::pcm8, false, 1},
                                         WavCase{"pcm16", WavSampleFormat::pcm16, false, 2},
                                         WavCase{"pcm24", WavSampleFormat::pcm24, false, 2},
                                         WavCase{"pcm32", WavSampleFormat::pcm32, false, 2},
                                         WavCase{"float32", WavSampleFormat::float32, false, 2},
                                         WavCase{"float64", WavSampleFormat::float64, false, 1},
                                         WavCase{"extensible16", WavSampleFormat::pcm16, true, 2},
                                         WavCase{"extensibleFloat", WavSampleFormat::float32, true, 2},
                                         WavCase{"sixChannels24", WavSampleFormat::pcm24, true, 6}),
                         CaseName());

// One parameter set for EncodedReading; lead shifts the alignment check below by that many frames.
struct EncodedCase {
    const char* name;
    EncodedContainer container;
    int channels;
    // Frames of silence the decoder puts in front of the source (ADTS states
    // no priming to trim).
    int64_t lead;
};

class EncodedReading : public testing::TestWithParam<EncodedCase> { };

TEST_P(EncodedReading, LengthIsWhatASequentialReadDelivers)
{
    const EncodedCase& c = GetParam();
    // MP3 cases depend on an encoder in the linked libavcodec; without one they are skipped, not
    // failed.
    if (c.container == EncodedContainer::mp3 && !canWriteMP3())
        GTEST_SKIP() << "no MP3 encoder in libavcodec";
    TemporaryFolder folder;
    // The .wav name does not match the encoded content, so the reader must go by the bytes.
    const auto path = folder / "take.wav";
    const auto source = sine(rate, c.channels, sourceFrames, 440.0, 0.5f, 110.0);
    writeEncoded(path, EncodedSpec{rate, c.channels, 128'000, c.container}, source);

    AudioFileReader reader(path);
    EXPECT_EQ(reader.sampleRate(), rate);
    ASSERT_EQ(reader.channels(), c.channels);
    int64_t reads = 0;
    // reads counts readAll's read calls; more than one shows the data came over several calls
    // rather than a single one.
    const auto read = readAll(reader, 1'000, &reads);
    EXPECT_EQ(static_cast<int64_t>(read.size()), reader.length() * c.channels);
    EXPECT_GT(reads, 1);

    switch (c.container) {
    case EncodedContainer::m4a:
    case EncodedContainer::mov:
        // The edit list is kept in milliseconds: within one millisecond.
        EXPECT_NEAR(static_cast<double>(reader.length()), sourceFrames, rate / 1000.0);
        // Beyond being near the source, the length must equal statedFrames for the same file
        // exactly.
        EXPECT_EQ(reader.length(), statedFrames(path));
        break;
    case EncodedContainer::adts:
        // ADTS keeps whole 1,024-frame packets with nothing trimmed. The length is a multiple of
        // 1,024 and covers the source plus the 1,024-frame lead: at least 67,174, which rounds up
        // to 67,584, or 66 packets.
        EXPECT_EQ(reader.length() % 1024, 0);
        EXPECT_GE(reader.length(), sourceFrames + c.lead);
        break;
    // MP3 must come out at exactly the source length, nothing added in front or behind.
    case EncodedContainer::mp3: EXPECT_EQ(reader.length(), sourceFrames); break;
    case EncodedContainer::m4aLossless:
        // Lossless: the length is exact and each sample equals the 16-bit quantisation of the
        // source, the same rounding WavReading checks.
        ASSERT_EQ(reader.length(), sourceFrames);
        for (size_t i = 0; i < read.size(); ++i)
            ASSERT_EQ(read[i], quantised(WavSampleFormat::pcm16, source[i])) << "sample " << i;
        break;
    case EncodedContainer::wavImaAdpcm:
    case EncodedContainer::wavMsAdpcm:
    case EncodedContainer::wavALaw:
    case EncodedContainer::wavMuLaw:
    case EncodedContainer::wavMp3:
        // WavCodecReading covers these.
        break;
    }

    // Aligned with the source: the delay is trimmed where the file states it.
    double error = 0;
    int64_t compared = 0;
    // Skips 2,048 frames at each end and sets source frame i against read frame i + lead; the
    // bound stops at whichever ends first, the source or the read minus lead. For adts that
    // compares source frames 2,048 up to 64,101.
    for (int64_t i = 2'048; i + 2'048 < std::min<int64_t>(sourceFrames, reader.length() - c.lead); ++i)
        for (int ch = 0; ch < c.channels; ++ch) {
            const double d = read[static_cast<size_t>((i + c.lead) * c.channels + ch)] -
                             source[static_cast<size_t>(i * c.channels + ch)];
            error += d * d;
            ++compared;
        }
    // The root mean square difference over every compared sample must stay under 0.02.
    EXPECT_LT(std::sqrt(error / static_cast<double>(compared)), 0.02);

    // The same samples FFmpeg's own decode gives, where that decode ends
    // where the file says (it keeps the m4a's end padding).
    const DecodedAudio reference = decodeWithFFmpeg(path);
    // Only containers whose FFmpeg decode ends where the file says are held to an equal frame
    // count.
    if (c.container != EncodedContainer::m4a && c.container != EncodedContainer::mov) {
        EXPECT_EQ(reference.frames(), reader.length());
    }
    // In every case the reader's samples must equal the leading part of FFmpeg's decode exactly,
    // which needs the reference to be at least as long.
    ASSERT_GE(reference.interleaved.size(), read.size());
    for (size_t i = 0; i < read.size(); ++i)
        ASSERT_EQ(read[i], reference.interleaved[i]) << "sample " << i;
}

// Mono and stereo are covered for m4a and mp3; all cases use 44.1 kHz and the same 1.5 s sine.
INSTANTIATE_TEST_SUITE_P(Formats, EncodedReading,
                         testing::Values(EncodedCase{"m4aStereo", EncodedContainer::m4a, 2, 0},
                                         EncodedCase{"m4aMono", EncodedContainer::m4a, 1, 0},
                                         EncodedCase{"adtsStereo", EncodedContainer::adts, 2, 1024},
                                         EncodedCase{"mp3Stereo", EncodedContainer::mp3, 2, 0},
                                         EncodedCase{"alacStereo", EncodedContainer::m4aLossless, 2, 0},
                                         // Read through FFmpeg's demuxer rather than our own sample-table reading.
                                         EncodedCase{"quickTimeMov", EncodedContainer::mov, 2, 0},
                                         EncodedCase{"mp3Mono", EncodedContainer::mp3, 1, 0}),
                         CaseName());

struct WavCodecCase {
    const char* name;
    EncodedContainer container;
    int channels;
};

class WavCodecReading : public testing::TestWithParam<WavCodecCase> { };

// A WAV file whose data is not linear PCM is read through its decoder: the
// length is every frame a full decode gives, and a read gives those samples.
TEST_P(WavCodecReading, ReadsWhatAFullDecodeGives)
{
    const WavCodecCase& c = GetParam();
    if (c.container == EncodedContainer::wavMp3 && !canWriteMP3())
        GTEST_SKIP() << "no MP3 encoder in libavcodec";
    TemporaryFolder folder;
    const auto path = folder / "take.wav";
    writeEncoded(path, EncodedSpec{rate, c.channels, 128'000, c.container},
                 sine(rate, c.channels, sourceFrames, 440.0, 0.5f, 110.0));
    // The reference is decoded before the reader opens the file; the checks below demand the same
    // count and the same samples, not only a prefix.
    const DecodedAudio reference = decodeWithFFmpeg(path);

    AudioFileReader reader(path);
    EXPECT_EQ(reader.sampleRate(), rate);
    ASSERT_EQ(reader.channels(), c.channels);
    EXPECT_EQ(reader.length(), reference.frames());
    // The length covers all 66,150 source frames; a full decode may end later, never earlier.
    EXPECT_GE(reader.length(), sourceFrames);
    const auto read = readAll(reader, 1'000);
    ASSERT_EQ(read.size(), reference.interleaved.size());
    for (size_t i = 0; i < read.size(); ++i)
        ASSERT_EQ(read[i], reference.interleaved[i]) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(Codecs, WavCodecReading,
                         testing::Values(WavCodecCase{"imaAdpcmStereo", EncodedContainer::wavImaAdpcm, 2},
                                         WavCodecCase{"imaAdpcmMono", EncodedContainer::wavImaAdpcm, 1},
                                         WavCodecCase{"msAdpcmStereo", EncodedContainer::wavMsAdpcm, 2},
                                         WavCodecCase{"aLawMono", EncodedContainer::wavALaw, 1},
                                         WavCodecCase{"muLawStereo", EncodedContainer::wavMuLaw, 2},
                                         WavCodecCase{"mp3Stereo", EncodedContainer::wavMp3, 2}),
                         CaseName());

// Apple's encoder primes 2,112 frames, which is not a whole packet: the first
// kept packet is cut inside. Our reading of the edit list must agree with
// FFmpeg's, frame for frame.
TEST(AudioFileReader, PrimingThatEndsInsideAPacketIsTrimmedToTheFrame)
{
    TemporaryFolder folder;
    const auto path = folder / "apple.m4a";
    writeEncoded(path, EncodedSpec{rate, 2, 128'000, EncodedContainer::m4a, true},
                 sine(rate, 2, sourceFrames, 440.0, 0.5f, 110.0));
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        // The whole file is read into a string so the edit list can be patched in place and
        // written back.
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // elst, version 0, one entry: segment duration, then media time.
    const size_t elst = bytes.find("elst");
    ASSERT_NE(elst, std::string::npos);
    // find gives the offset of the box type. Skipping 4 bytes of type, 4 of version and flags and
    // 4 of entry count lands on the first entry's segment duration; the media time follows 4 bytes
    // later.
    const size_t duration = elst + 4 + 4 + 4;
    const size_t mediaTime = duration + 4;
    // The fields are big-endian, so bytes +2 and +3 are the low 16 bits. The assert confirms the
    // media time is 0x0400 before it becomes 0x0840, which holds only while the upper two bytes
    // are zero.
    ASSERT_EQ(static_cast<unsigned char>(bytes[mediaTime + 2]), 0x04); // 1,024 frames
    bytes[mediaTime + 2] = 0x08;
    bytes[mediaTime + 3] = 0x40; // 2,112 frames
    // 1,400 ms, so the edit stays inside the media.
    bytes[duration + 2] = 0x05;
    bytes[duration + 3] = 0x78;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    AudioFileReader reader(path);
    // 1,400 ms at 44,100 Hz: 1.4 × 44,100 = 61,740 frames.
    EXPECT_EQ(reader.length(), 61'740);
    EXPECT_EQ(reader.length(), statedFrames(path));
    const auto read = readAll(reader, 1'000);
    const DecodedAudio reference = decodeWithFFmpeg(path);
    // Only a prefix is compared, as FFmpeg's decode may run longer than the reader's trimmed
    // length.
    ASSERT_GE(reference.interleaved.size(), read.size());
    for (size_t i = 0; i < read.size(); ++i)
        ASSERT_EQ(read[i], reference.interleaved[i]) << "sample " << i;
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream is flushed and closed at the end of this statement, before the caller
    // opens the file.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string randomBytes(size_t count)
{
    // Fixed seed 42 gives the same bytes every run, so a failure on damaged data repeats; each
    // byte is the low 8 bits of one draw.
    std::mt19937 generator(42);
    std::string out(count, '\0');
    for (auto& c : out)
        c = static_cast<char>(generator() & 0xff);
    return out;
}

TEST(AudioFileReader, FilesThatCannotBeOpenedGiveFileErrors)
{
    TemporaryFolder folder;
    // A directory named like a WAV: opening it must fail, but with a code other than the
    // missing-file one.
    std::filesystem::create_directory(folder / "folder.wav");
    struct {
        const char* name;
        FileError::Code code;
    } cases[] = {
        {"missing.wav", FileError::fileNoSuchFile},
        {"folder.wav", FileError::fileReadUnknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            AudioFileReader reader(folder / c.name);
            ADD_FAILURE() << "opened";
        } catch (const FileError& error) {
            EXPECT_EQ(error.code(), c.code);
        }
    }
    // Root is not stopped by permission bits, so the no-permission case runs only for other users.
    if (::geteuid() != 0) {
        const auto locked = folder / "locked.wav";
        writeWav(locked, WavSpec{}, sine(rate, 2, 100, 440));
        // perms::none clears every permission bit, the owner's included.
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        try {
            AudioFileReader reader(locked);
            ADD_FAILURE() << "opened";
        } catch (const FileError& error) {
            EXPECT_EQ(error.code(), FileError::fileReadNoPermission);
        }
    }
}

TEST(AudioFileReader, ContentThatIsNotAudioGivesReaderErrors)
{
    TemporaryFolder folder;
    // Each name below exists, so the expected error is AudioReaderError, the type for refused
    // content, whatever the extension claims.
    writeBytes(folder / "text.m4a", "This is a shopping list, not a recording.\nMilk\nEggs\n");
    writeBytes(folder / "random.wav", randomBytes(64 * 1024));
    writeBytes(folder / "empty.wav", "");
    writeBytes(folder / "riff.wav", "RIFF\x24\0\0\0WAVEfmt ");
    // A picture has a stream, but no audio.
    const std::string gif = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00"
                            ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
    writeBytes(folder / "picture.aac", gif);
    // A named pipe is refused at once, not waited on.
    ASSERT_EQ(::mkfifo((folder / "pipe.wav").c_str(), 0600), 0);
    for (const char* name : {"text.m4a", "random.wav", "empty.wav", "riff.wav", "picture.aac", "pipe.wav"}) {
        SCOPED_TRACE(name);
        // Constructing is enough: each file must be refused when it is opened, before any read.
        EXPECT_THROW(AudioFileReader reader(folder / name), AudioReaderError);
    }
}

// Damaged files make FFmpeg complain; none of it reaches standard error.
TEST(AudioFileReader, DamagedFilesPrintNothing)
{
    TemporaryFolder folder;
    const auto source = sine(rate, 2, sourceFrames, 440);
    const auto lostIndex = folder / "lost-index.m4a";
    writeEncoded(lostIndex, EncodedSpec{rate, 2, 128'000, EncodedContainer::m4a}, source);
    // Halving the file's size cuts away its latter half, with whatever index lies there.
    std::filesystem::resize_file(lostIndex, std::filesystem::file_size(lostIndex) / 2);
    const auto damaged = folder / "damaged.aac";
    writeEncoded(damaged, EncodedSpec{rate, 2, 128'000, EncodedContainer::adts}, source);
    {
        std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
        // Overwrites 2,000 bytes from the middle in place, so the size stays the same, unlike the
        // truncated m4a.
        file.seekp(static_cast<std::streamoff>(std::filesystem::file_size(damaged) / 2));
        const std::string junk = randomBytes(2'000);
        file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }

    // Capture starts only after the fixtures are written, so only what opening and reading print
    // is counted.
    testing::internal::CaptureStderr();
    for (const auto& path : {lostIndex, damaged}) {
        try {
            AudioFileReader reader(path);
            // The result is dropped: whether a damaged file opens, reads or throws
            // AudioReaderError, only the output on standard error matters.
            readAll(reader, 4'096);
        } catch (const AudioReaderError&) {
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(AudioFileReader, HeaderWithoutFramesHasNoLength)
{
    TemporaryFolder folder;
    writeWavHeader(folder / "empty.wav", WavSpec{}, 0, false);
    AudioFileReader reader(folder / "empty.wav");
    EXPECT_EQ(reader.length(), 0);
    PCMBuffer buffer(2, 100);
    // A read at length 0 returns 0 frames rather than failing, though the buffer offers room for
    // 100.
    EXPECT_EQ(reader.read(buffer), 0);
}

TEST(AudioFileReader, WavWhoseDataSizeLiesEndsWhereTheFileEnds)
{
    TemporaryFolder folder;
    const auto path = folder / "short.wav";
    writeWav(path, WavSpec{rate, 2, WavSampleFormat::pcm16}, sine(rate, 2, 1'000, 440));
    // Claim ten times the data there is.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    const uint32_t claimed = 40'000;
    // Byte 40 is the data chunk's size in a 44-byte canonical header; 1,000 stereo 16-bit frames
    // are 4,000 bytes, so 40,000 claims ten times that.
    file.seekp(40);
    file.write(reinterpret_cast<const char*>(&claimed), 4);
    file.close();
    AudioFileReader reader(path);
    // The bytes present win over the header: the length is 1,000, and readAll yields 2,000
    // samples, 1,000 frames times two channels.
    EXPECT_EQ(reader.length(), 1'000);
    EXPECT_EQ(static_cast<int64_t>(readAll(reader, 333).size()), 2'000);
}

struct CutCase {
    const char* name;
    EncodedContainer container;
    bool faststart;
    double keep; // fraction of the file's bytes kept
    // Whether the cut file must open; when false, the constructor must throw AudioReaderError.
    bool opens;
};

class CutFile : public testing::TestWithParam<CutCase> { };

// A file cut short never crashes or hangs: it opens with a shorter length that
// reads in full, or is refused.
TEST_P(CutFile, GivesFewerFramesOrAReaderError)
{
    const CutCase& c = GetParam();
    if (c.container == EncodedContainer::mp3 && !canWriteMP3())
        GTEST_SKIP() << "no MP3 encoder in libavcodec";
    TemporaryFolder folder;
    // cut.m4a is used for every container; the reader goes by content.
    const auto path = folder / "cut.m4a";
    writeEncoded(path, EncodedSpec{rate, 2, 128'000, c.container, c.faststart}, sine(rate, 2, sourceFrames, 440));
    int64_t full = 0;
    {
        AudioFileReader reader(path);
        full = reader.length();
    }
    // Truncates to keep × size bytes, rounded down by the conversion.
    std::filesystem::resize_file(path, static_cast<uintmax_t>(std::filesystem::file_size(path) * c.keep));
    if (!c.opens) {
        EXPECT_THROW(AudioFileReader reader(path), AudioReaderError);
        return;
    }
    AudioFileReader reader(path);
    // Shorter but not empty, and readAll delivers exactly the shortened length.
    EXPECT_GT(reader.length(), 0);
    EXPECT_LT(reader.length(), full);
    EXPECT_EQ(static_cast<int64_t>(readAll(reader, 4'096).size()), reader.length() * 2);
}

INSTANTIATE_TEST_SUITE_P(Files, CutFile,
                         testing::Values(CutCase{"m4aIndexInFront", EncodedContainer::m4a, true, 0.6, true},
                                         CutCase{"m4aIndexAtEnd", EncodedContainer::m4a, false, 0.6, false},
                                         CutCase{"adts", EncodedContainer::adts, false, 0.6017, true},
                                         CutCase{"mp3", EncodedContainer::mp3, false, 0.6017, true}),
                         CaseName());

// A damaged stretch in the middle never crashes: reading gives every frame
// the length promises, or a reader error. Streams without an index pick up
// again after the damage.
TEST(AudioFileReader, DamagedAudioNeverCrashes)
{
    TemporaryFolder folder;
    const struct {
        const char* name;
        EncodedContainer container;
        // Whether the stream picks up again after the damage, so that most of its length survives.
        bool resynchronises;
    } cases[] = {
        {"m4a", EncodedContainer::m4a, false},
        {"adts", EncodedContainer::adts, true},
        {"mp3", EncodedContainer::mp3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.container == EncodedContainer::mp3 && !canWriteMP3())
            continue;
        const auto path = folder / c.name;
        writeEncoded(path, EncodedSpec{rate, 2, 128'000, c.container, true}, sine(rate, 2, sourceFrames, 440));
        // The intact length comes from a temporary reader that is gone before the file is changed.
        const int64_t full = AudioFileReader(path).length();
        const auto size = std::filesystem::file_size(path);
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Overwrites 2,000 bytes in the middle in place, keeping the file's size.
        file.seekp(static_cast<std::streamoff>(size / 2));
        const std::string junk = randomBytes(2'000);
        file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
        file.close();
        AudioFileReader reader(path);
        if (c.resynchronises) {
            // Streams that resynchronise keep more than 80% of the intact length; m4a is held only
            // to the read contract below.
            EXPECT_GT(reader.length(), full * 8 / 10);
        }
        PCMBuffer buffer(2, 4'096);
        int64_t total = 0;
        try {
            // Reads until a call returns 0, adding each call's frame count to total.
            while (const int64_t n = reader.read(buffer))
                total += n;
            EXPECT_EQ(total, reader.length());
        } catch (const AudioReaderError&) {
            // A packet the decoder refuses: the typed error is the answer, and
            // the failed read has read nothing.
            EXPECT_EQ(reader.framePosition(), total);
            EXPECT_EQ(buffer.frameLength(), 0);
        }
    }
}

} // namespace
