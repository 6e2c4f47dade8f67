#include "Platform/AudioFileReader.h"
#include "Platform/Reader/FrameHeaders.h"

#include "Support/ByteArrays.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace tavrel;
using namespace tavrel::reader;
using namespace tavrel::fixtures;

namespace {

// An ADTS frame of `size` bytes (header included, no CRC), AAC LC, with
// sample-rate index `rate` and channel configuration `channels`.
Bytes adts(int size, int rate = 4, int channels = 2, int blocks = 1)
{
    Bytes frame(static_cast<size_t>(size), 0);
    frame[0] = 0xFF;
    frame[1] = 0xF1;
    frame[2] = static_cast<uint8_t>(0x40 | (rate << 2) | (channels >> 2));
    frame[3] = static_cast<uint8_t>(((channels & 3) << 6) | ((size >> 11) & 3));
    frame[4] = static_cast<uint8_t>((size >> 3) & 0xFF);
    frame[5] = static_cast<uint8_t>(((size & 7) << 5) | 0x1F);
    frame[6] = static_cast<uint8_t>(0xFC | (blocks - 1));
    return frame;
}

// An MPEG-1 layer III frame at 128 kbit/s and 44.1 kHz, joint stereo: 417
// bytes, or 418 with padding.
Bytes mp3(bool padding = false)
{
    Bytes frame(padding ? 418 : 417, 0);
    frame[0] = 0xFF;
    frame[1] = 0xFB;
    frame[2] = static_cast<uint8_t>(0x90 | (padding ? 0x02 : 0));
    frame[3] = 0x40;
    return frame;
}

} // namespace

TEST(FrameHeaders, ReadsADTSHeadersOrRefusesThem)
{
    auto with = [](Bytes bytes, size_t at, uint8_t value) {
        bytes[at] = value;
        return bytes;
    };
    struct {
        const char* name;
        Bytes bytes;
        ADTSHeader expected;
    } cases[] = {
        {"AAC LC stereo 44.1 kHz", adts(300), {300, 1024, 44'100, 2}},
        {"five channels 48 kHz", adts(300, 3, 5), {300, 1024, 48'000, 5}},
        {"two raw blocks", adts(300, 4, 2, 2), {300, 2048, 44'100, 2}},
        {"no sync word", with(adts(300), 0, 0xFE), {}},
        {"layer bits set", with(adts(300), 1, 0xF7), {}},
        {"reserved rate index 13", adts(300, 13), {}},
        {"rate index 15", adts(300, 15), {}},
        {"frame no longer than its header", adts(7), {}},
        // With a CRC the header is 9 bytes long.
        {"CRC, frame of 9 bytes", with(adts(9), 1, 0xF0), {}},
        {"CRC, frame of 10 bytes", with(adts(10), 1, 0xF0), {10, 1024, 44'100, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ADTSHeader header = adtsHeader(c.bytes.data());
        EXPECT_EQ(header.size, c.expected.size);
        EXPECT_EQ(header.frames, c.expected.frames);
        EXPECT_EQ(header.sampleRate, c.expected.sampleRate);
        EXPECT_EQ(header.channels, c.expected.channels);
    }
}

TEST(FrameHeaders, ReadsMP3HeadersOrRefusesThem)
{
    struct {
        const char* name;
        uint8_t bytes[4];
        MP3Header expected;
    } cases[] = {
        {"MPEG-1 128 kbit/s 44.1 kHz joint stereo", {0xFF, 0xFB, 0x90, 0x40}, {417, 1152, 44'100, 2, false}},
        {"with padding", {0xFF, 0xFB, 0x92, 0x40}, {418, 1152, 44'100, 2, false}},
        {"MPEG-1 320 kbit/s 48 kHz mono", {0xFF, 0xFB, 0xE4, 0xC0}, {960, 1152, 48'000, 1, false}},
        {"MPEG-1 32 kHz", {0xFF, 0xFB, 0x98, 0x40}, {576, 1152, 32'000, 2, false}},
        {"MPEG-2 64 kbit/s 22.05 kHz", {0xFF, 0xF3, 0x80, 0x40}, {208, 576, 22'050, 2, true}},
        {"MPEG-2.5 8 kbit/s 8 kHz mono", {0xFF, 0xE3, 0x18, 0xC0}, {72, 576, 8'000, 1, true}},
        {"reserved version", {0xFF, 0xEB, 0x90, 0x40}, {}},
        {"layer II", {0xFF, 0xFD, 0x90, 0x40}, {}},
        {"free bit rate", {0xFF, 0xFB, 0x00, 0x40}, {}},
        {"bit rate index 15", {0xFF, 0xFB, 0xF0, 0x40}, {}},
        {"reserved rate", {0xFF, 0xFB, 0x9C, 0x40}, {}},
        {"no sync", {0xFF, 0x1B, 0x90, 0x40}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MP3Header header = mp3Header(c.bytes);
        EXPECT_EQ(header.size, c.expected.size);
        EXPECT_EQ(header.frames, c.expected.frames);
        EXPECT_EQ(header.sampleRate, c.expected.sampleRate);
        EXPECT_EQ(header.channels, c.expected.channels);
        EXPECT_EQ(header.lowSamplingFrequency, c.expected.lowSamplingFrequency);
    }
}

TEST(FrameHeaders, ReadsTheInfoTagAndItsEncoderDelay)
{
    // After the 4-byte header and 32 bytes of side information (MPEG-1
    // stereo): the tag, its flags, the fields they announce, and LAME's
    // extension with delay and padding in 12 bits each at bytes 21 to 23.
    auto tagged = [](const char* kind, uint32_t flags, const char* encoder) {
        Bytes frame = mp3();
        size_t at = 36;
        for (int i = 0; i < 4; ++i)
            frame[at++] = static_cast<uint8_t>(kind[i]);
        for (int i = 3; i >= 0; --i)
            frame[at++] = static_cast<uint8_t>(flags >> (8 * i));
        if (flags & 1) {
            frame[at + 3] = 100;
            at += 4;
        }
        at += (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
        for (int i = 0; i < 4; ++i)
            frame[at + i] = static_cast<uint8_t>(encoder[i]);
        // Delay 576, padding 1,000.
        frame[at + 21] = 0x24;
        frame[at + 22] = 0x03;
        frame[at + 23] = 0xE8;
        return frame;
    };
    struct {
        const char* name;
        Bytes frame;
        InfoTag expected;
    } cases[] = {
        {"LAME's Info tag, every field", tagged("Info", 15, "LAME"), {true, true, 100, 576, 1'000}},
        {"Xing with frame count only", tagged("Xing", 1, "LAME"), {true, true, 100, 576, 1'000}},
        {"written by FFmpeg", tagged("Info", 15, "Lavc"), {true, true, 100, 576, 1'000}},
        {"another encoder's extension", tagged("Info", 15, "GOGO"), {true, false, 100, 0, 0}},
        {"no frame count", tagged("Info", 14, "LAME"), {true, true, -1, 576, 1'000}},
        {"no tag", mp3(), {false, false, -1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const InfoTag tag = infoTag(c.frame.data(), mp3Header(c.frame.data()));
        EXPECT_EQ(tag.present, c.expected.present);
        EXPECT_EQ(tag.statesDelay, c.expected.statesDelay);
        EXPECT_EQ(tag.frames, c.expected.frames);
        EXPECT_EQ(tag.delay, c.expected.delay);
        EXPECT_EQ(tag.padding, c.expected.padding);
    }
}

// A stream is believed after four frames in a row, or fewer that end the
// file; noise with one header that looks right is no stream.
TEST(FrameHeaders, FindsTheADTSStreamAndWalksOverDamage)
{
    const Bytes noise = [] {
        Bytes out(5'000);
        uint32_t x = 12'345;
        for (auto& byte : out) {
            x = x * 1'103'515'245 + 12'345;
            byte = static_cast<uint8_t>((x >> 16) & 0xFE);
        }
        return out;
    }();
    const Bytes frame = adts(300);
    struct {
        const char* name;
        Bytes bytes;
        int64_t frames;
    } cases[] = {
        {"four frames", repeat(frame, 4), 4 * 1024},
        {"after junk", cat({Bytes(100, 0x11), repeat(frame, 6)}), 6 * 1024},
        {"after an ID3v2 tag", cat({Bytes{'I', 'D', '3', 4, 0, 0, 0, 0, 0, 20}, Bytes(20, 0), repeat(frame, 5)}),
         5 * 1024},
        {"two frames that end the file", repeat(frame, 2), 2 * 1024},
        {"damage between two stretches", cat({repeat(frame, 5), Bytes(333, 0x55), repeat(frame, 5)}), 10 * 1024},
        {"one header in noise", cat({Bytes(noise.begin(), noise.begin() + 1'000), frame, noise}), -1},
        {"three frames, then another layout", cat({repeat(frame, 3), adts(300, 4, 5), noise}), -1},
        {"nothing but noise", noise, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteSource file(c.bytes);
        PacketIndex packets;
        if (c.frames < 0) {
            EXPECT_THROW(scanADTS(file, packets, "test"), AudioReaderError);
            continue;
        }
        const HeaderStream stream = scanADTS(file, packets, "test");
        EXPECT_EQ(stream.sampleRate, 44'100);
        EXPECT_EQ(stream.channels, 2);
        EXPECT_EQ(stream.length, c.frames);
        EXPECT_EQ(packets.size(), c.frames / 1024);
        // Every packet found again from the file, in order.
        for (int64_t k = packets.size() - 1; k >= 0; --k)
            EXPECT_EQ(packets.at(k).start, k * 1024);
    }
}

TEST(FrameHeaders, CountsMP3FramesAfterTheInfoTagWithinTheStream)
{
    // An Info frame stating 10 frames, delay 576 and padding 1,000.
    Bytes info = mp3();
    const char tag[] = "Info\0\0\0\x0f";
    std::copy(tag, tag + 8, info.begin() + 36);
    info[47] = 10;
    const size_t lame = 36 + 8 + 4 + 4 + 100 + 4;
    std::copy_n("LAME", 4, info.begin() + lame);
    info[lame + 21] = 0x24;
    info[lame + 22] = 0x03;
    info[lame + 23] = 0xE8;
    const Bytes audio = repeat(cat({mp3(), mp3(true)}), 5);
    struct {
        const char* name;
        Bytes bytes;
        int64_t begin;
        int64_t end;
        int64_t length;
    } cases[] = {
        {"ten frames", audio, 0, int64_t(audio.size()), 10 * 1152},
        // What the tag states is trimmed, as FFmpeg trims it.
        {"after an Info tag", cat({info, audio}), 0, int64_t(info.size() + audio.size()), 10 * 1152 - 576 - 1'000},
        // MP3 in a WAV file: only the data chunk counts.
        {"a stretch of a file", cat({Bytes(44, 0x42), audio, Bytes(2'000, 0)}), 44, 44 + int64_t(audio.size()),
         10 * 1152},
        {"the stream's end cuts a frame", audio, 0, int64_t(audio.size()) - 1, 9 * 1152},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteSource file(c.bytes);
        PacketIndex packets;
        const HeaderStream stream = scanMP3(file, c.begin, c.end, packets, "test");
        EXPECT_EQ(stream.sampleRate, 44'100);
        EXPECT_EQ(stream.channels, 2);
        EXPECT_EQ(stream.length, c.length);
    }
    ByteSource silence(Bytes(10'000, 0));
    PacketIndex none;
    EXPECT_THROW(scanMP3(silence, 0, 10'000, none, "test"), AudioReaderError);
}
