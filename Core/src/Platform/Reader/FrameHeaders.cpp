/*
 * Parses ADTS and MPEG layer III frame headers and the Xing/Info tag, and builds a packet index by
 * walking the headers frame by frame. scanADTS and scanMP3 first find a start that a following
 * frame confirms. Each then hands a HeaderWalk to the PacketIndex, which keeps it for later walks,
 * and adds each state the walk yields. A header that fails to parse, or that states a rate other
 * than the stream's, starts a search for two frames in a row within 1 MiB.
 */
#include "Platform/Reader/FrameHeaders.h"

#include "Platform/AudioFileReader.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace tavrel::reader {

namespace {

// What an ADTS or MP3 frame header states; all zero for no valid header.
struct FrameFacts {
    int size = 0;
    int frames = 0;
    int sampleRate = 0;
};

// These adapters give both parsers one signature, so HeaderWalk can hold a plain function pointer.
FrameFacts adtsFacts(const uint8_t* p)
{
    const ADTSHeader header = adtsHeader(p);
    return FrameFacts{header.size, header.frames, header.sampleRate};
}

FrameFacts mp3Facts(const uint8_t* p)
{
    const MP3Header header = mp3Header(p);
    return FrameFacts{header.size, header.frames, header.sampleRate};
}

// The next place within 1 MiB after `offset` where `frameAt` finds a frame
// followed by another one (or by the stream's end at `size`); -1 when none.
template <typename FrameAt>
int64_t resync(int64_t size, int64_t offset, FrameAt frameAt)
{
    // Candidates go byte by byte from just after `offset`; one counts only when its frame is
    // followed by another valid header or ends exactly at `size`, so a lone false sync is passed
    // over.
    for (int64_t at = offset + 1; at + 4 <= size && at < offset + (1 << 20); ++at) {
        const int n = frameAt(at);
        if (n > 0 && (at + n == size || (at + n + 4 <= size && frameAt(at + n) > 0)))
            return at;
    }
    return -1;
}

// ADTS and MP3: frame after frame from their headers (`headerBytes` long),
// over damaged stretches as the scan at open went over them.
class HeaderWalk final : public PacketWalk {
public:
    using Parse = FrameFacts (*)(const uint8_t*);

    // The stream ends at `end`, the file's size or the end of the chunk
    // that holds it.
    HeaderWalk(ByteSource& file, int64_t end, int rate, int headerBytes, Parse parse)
        : file_(file), end_(end), rate_(rate), headerBytes_(headerBytes), parse_(parse)
    {
    }

    Step next(WalkState& state) override
    {
        const int64_t size = end_;
        // The search starts where the previous packet ends; an initial state with size 0 starts at
        // its own offset.
        int64_t offset = state.offset + state.size;
        while (offset + headerBytes_ <= size) {
            const FrameFacts frame = factsAt(offset);
            if (frame.size == 0 || frame.sampleRate != rate_) {
                // A damaged stretch: go on at the next two frames in a row.
                offset = resync(end_, offset, [&](int64_t at) {
                    const FrameFacts candidate = factsAt(at);
                    return candidate.sampleRate == rate_ ? candidate.size : 0;
                });
                if (offset < 0)
                    return Step::end;
                continue;
            }
            // A frame running past the stream's end is dropped and ends the walk.
            if (offset + frame.size > size)
                return Step::end;
            ++state.index;
            state.start += state.frames;
            state.offset = offset;
            state.size = frame.size;
            state.frames = frame.frames;
            return Step::packet;
        }
        return Step::end;
    }

private:
    FrameFacts factsAt(int64_t offset)
    {
        const uint8_t* p = file_.at(offset, headerBytes_);
        // Bytes that cannot be read give all-zero facts, which the walk treats as damage.
        return p ? parse_(p) : FrameFacts{};
    }

    ByteSource& file_;
    int64_t end_;
    int rate_;
    int headerBytes_;
    Parse parse_;
};

[[noreturn]] void fail(const std::string& what, const std::string& name) { throw AudioReaderError(what + ": " + name); }

} // namespace

ADTSHeader adtsHeader(const uint8_t* p)
{
    static const int rates[16] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050,
                                  16000, 12000, 11025, 8000,  7350,  0,     0,     0};
    // The mask checks the rest of the sync word and a zero layer, leaving the MPEG version and
    // protection bits free.
    if (p[0] != 0xFF || (p[1] & 0xF6) != 0xF0)
        return {};
    const int rate = rates[(p[2] >> 2) & 0x0F];
    // A 13-bit frame length that includes the header; e.g. p[3]&3 = 0, p[4] = 0x2E and p[5] = 0x1F
    // give 0x2E << 3 = 368 bytes.
    const int size = ((p[3] & 0x03) << 11) | (p[4] << 3) | (p[5] >> 5);
    const int headerSize = (p[1] & 0x01) ? 7 : 9;
    // Reserved rate indices map to 0 in the table and are refused, as is a frame no longer than
    // its header.
    if (rate == 0 || size <= headerSize)
        return {};
    ADTSHeader header;
    header.size = size;
    // One to four raw data blocks of 1024 frames each.
    header.frames = ((p[6] & 0x03) + 1) * 1024;
    header.sampleRate = rate;
    header.channels = ((p[2] & 0x01) << 2) | (p[3] >> 6);
    return header;
}

MP3Header mp3Header(const uint8_t* p)
{
    MP3Header header;
    const uint32_t h = bigEndian32(p);
    if ((h & 0xFFE00000u) != 0xFFE00000u)
        return header;
    // Version 3 is MPEG-1, 2 MPEG-2, 0 MPEG-2.5; layer 1 is layer III.
    const int version = (h >> 19) & 3;
    const int layer = (h >> 17) & 3;
    const int bitrateIndex = (h >> 12) & 15;
    const int rateIndex = (h >> 10) & 3;
    // Refused: the reserved version, any layer but III, the free-format and invalid bitrate
    // indices, and the reserved rate index.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return header;
    static const int bitratesV1[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int bitratesV2[15] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int ratesV1[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int bitrate = (mpeg1 ? bitratesV1 : bitratesV2)[bitrateIndex] * 1000;
    int rate = ratesV1[rateIndex];
    if (!mpeg1)
        rate /= version == 2 ? 2 : 4;
    const int padding = (h >> 9) & 1;
    header.lowSamplingFrequency = !mpeg1;
    header.frames = mpeg1 ? 1152 : 576;
    // E.g. MPEG-1 at 128 kbps and 44100 Hz: 144 × 128000 / 44100 = 417 bytes, 418 with padding.
    header.size = (mpeg1 ? 144 : 72) * bitrate / rate + padding;
    header.sampleRate = rate;
    header.channels = ((h >> 6) & 3) == 3 ? 1 : 2;
    return header;
}

InfoTag infoTag(const uint8_t* p, const MP3Header& header)
{
    InfoTag tag;
    static const int sideInfo[2][2] = {{32, 17}, {17, 9}};
    // The tag follows the 4-byte header and the side information, whose length depends on version
    // and mono; MPEG-1 stereo puts it at 36.
    const int at = 4 + sideInfo[header.lowSamplingFrequency][header.channels == 1];
    if (at + 8 > header.size || (std::memcmp(p + at, "Xing", 4) != 0 && std::memcmp(p + at, "Info", 4) != 0))
        return tag;
    tag.present = true;
    const uint32_t flags = bigEndian32(p + at + 4);
    int cursor = at + 8;
    if ((flags & 1) && cursor + 4 <= header.size)
        tag.frames = bigEndian32(p + cursor);
    // Each flag adds its field, so the cursor lands after whichever of the frames, bytes, table of
    // contents and quality fields are present.
    cursor += (flags & 1) ? 4 : 0;
    cursor += (flags & 2) ? 4 : 0;
    cursor += (flags & 4) ? 100 : 0;
    cursor += (flags & 8) ? 4 : 0;
    if (cursor + 24 <= header.size &&
        (std::memcmp(p + cursor, "LAME", 4) == 0 || std::memcmp(p + cursor, "Lavf", 4) == 0 ||
         std::memcmp(p + cursor, "Lavc", 4) == 0)) {
        // Two 12-bit values in three bytes: 0x24 0x00 0x60 give delay 0x240 = 576 and padding
        // 0x060 = 96.
        const uint32_t both = (uint32_t(p[cursor + 21]) << 16) | (uint32_t(p[cursor + 22]) << 8) | p[cursor + 23];
        tag.delay = both >> 12;
        tag.padding = both & 0xFFF;
        tag.statesDelay = true;
    }
    return tag;
}

int64_t afterID3v2(ByteSource& file)
{
    const uint8_t* p = file.at(0, 10);
    if (!p || std::memcmp(p, "ID3", 3) != 0)
        return 0;
    // The size is syncsafe, seven bits per byte, and leaves out the 10-byte header; the footer
    // flag adds 10 more. Bytes 00 00 02 01 give 257 + 10 = 267.
    return 10 + ((p[6] & 0x7F) << 21 | (p[7] & 0x7F) << 14 | (p[8] & 0x7F) << 7 | (p[9] & 0x7F)) +
           ((p[5] & 0x10) ? 10 : 0);
}

bool adtsStreamAt(ByteSource& file, int64_t offset)
{
    constexpr int confirming = 4;
    const int64_t size = file.size();
    ADTSHeader first;
    for (int n = 0; n < confirming; ++n) {
        // Reaching exactly the file's end after at least one frame confirms the stream.
        if (n > 0 && offset == size)
            return true;
        const uint8_t* p = file.at(offset, 7);
        const ADTSHeader header = p ? adtsHeader(p) : ADTSHeader{};
        if (header.size == 0 || offset + header.size > size)
            return false;
        if (n == 0)
            first = header;
        else if (header.sampleRate != first.sampleRate || header.channels != first.channels)
            return false;
        offset += header.size;
    }
    return true;
}

HeaderStream scanADTS(ByteSource& file, PacketIndex& packets, const std::string& name)
{
    int64_t offset = afterID3v2(file);
    const int64_t size = file.size();
    // The stream's start, within 64 KiB; from there the walk goes frame by
    // frame, over damaged stretches too.
    WalkState state;
    ADTSHeader first;
    // Every byte offset in the first 64 KiB after the ID3v2 tag is tried until one starts a
    // confirmed stream.
    for (const int64_t limit = offset + 64 * 1024; offset + 7 <= size && offset < limit; ++offset) {
        if (!adtsStreamAt(file, offset))
            continue;
        first = adtsHeader(file.at(offset, 7));
        state.offset = offset;
        state.size = first.size;
        state.frames = first.frames;
        break;
    }
    // state.size stays 0 only when no start was found, since a valid header's size exceeds its
    // header bytes.
    if (state.size == 0)
        fail("no ADTS frames", name);
    auto walk = std::make_unique<HeaderWalk>(file, size, first.sampleRate, 7, adtsFacts);
    // The reference is taken before ownership moves into `packets`, which keeps the walk alive.
    HeaderWalk& walker = *walk;
    packets.walkWith(std::move(walk), name);
    // The frame found by the scan is added first, then each one the walk yields.
    do
        packets.add(state);
    while (walker.next(state) == Step::packet);
    return HeaderStream{first.sampleRate, first.channels, packets.end()};
}

HeaderStream scanMP3(ByteSource& file, int64_t begin, int64_t end, PacketIndex& packets, const std::string& name)
{
    const int64_t size = end;
    int64_t offset = begin;

    // Find the first frame: a header followed by another one.
    MP3Header first;
    for (const int64_t limit = offset + 64 * 1024; offset + 4 <= size && offset < limit; ++offset) {
        const uint8_t* p = file.at(offset, 4);
        if (!p)
            break;
        first = mp3Header(p);
        if (first.size == 0)
            continue;
        const uint8_t* next = offset + first.size + 4 <= size ? file.at(offset + first.size, 4) : nullptr;
        if (next) {
            const MP3Header second = mp3Header(next);
            if (second.size > 0 && second.sampleRate == first.sampleRate)
                break;
        }
        // With no room for a next header, a frame ending exactly at `size` is accepted alone.
        if (!next && offset + first.size == size)
            break;
        // Cleared so that a search which runs out leaves size 0 and fails below.
        first.size = 0;
    }
    if (first.size == 0)
        fail("no MP3 frames", name);

    InfoTag tag;
    if (const uint8_t* p = file.at(offset, first.size)) {
        tag = infoTag(p, first);
        // The tag frame itself is left out of the packets.
        if (tag.present)
            offset += first.size;
    }

    // The decoder's own delay, which the LAME tag's figures leave out.
    constexpr int64_t decoderDelay = 528 + 1;
    // E.g. a stated delay of 576 skips 576 + 529 = 1105 frames, so the first packet starts at
    // -1105.
    const int64_t skip = tag.statesDelay ? tag.delay + decoderDelay : 0;
    auto walk = std::make_unique<HeaderWalk>(file, size, first.sampleRate, 4, mp3Facts);
    HeaderWalk& walker = *walk;
    packets.walkWith(std::move(walk), name);
    // The walk starts from an empty packet just before the audio.
    WalkState state;
    // Index -1 and size 0 make the first next() return index 0 at `offset`.
    state.index = -1;
    state.offset = offset;
    state.start = -skip;
    while (walker.next(state) == Step::packet)
        packets.add(state);
    if (packets.empty())
        fail("no MP3 frames", name);
    int64_t length = packets.end();
    if (tag.statesDelay && tag.frames > 0)
        length = std::min(length, tag.frames * first.frames - tag.delay - tag.padding);
    // Never negative, even when the tag's delay and padding exceed its frames.
    return HeaderStream{first.sampleRate, first.channels, std::max<int64_t>(length, 0)};
}

} // namespace tavrel::reader
