#pragma once

#include "Platform/Reader/ByteSource.h"
#include "Platform/Reader/PacketIndex.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// m4a/MP4: an ordinary file (one sound track of AAC or Apple Lossless, at
// most one edit) is read from its own boxes, its packets walked from the
// sample table in the file when they are asked for. FFmpeg's demuxer keeps
// some 35 bytes per packet while it is open, tens of megabytes for hours of
// audio; the walk keeps a few states.
namespace tavrel::reader {

// Far above any AAC or Apple Lossless packet; a larger one is damage.
constexpr int maximumPacketBytes = 4 << 20;

constexpr uint32_t fourcc(const char (&name)[5])
{
    return (uint32_t(uint8_t(name[0])) << 24) | (uint32_t(uint8_t(name[1])) << 16) | (uint32_t(uint8_t(name[2])) << 8) |
           uint32_t(uint8_t(name[3]));
}

// One box: its type, where its payload starts and where it ends.
struct Box {
    uint32_t type = 0;
    int64_t payload = 0;
    int64_t end = 0;
};

// The box at `at`, which must lie within `limit`: false when its header is
// not all there or its size is below its header or beyond the limit. A size
// of 0 runs to the limit; a size of 1 is followed by a 64-bit size.
bool readBox(ByteSource& file, int64_t at, int64_t limit, Box& box);

// The first child of `parent` with `type`.
bool findBox(ByteSource& file, const Box& parent, uint32_t type, Box& found);

// The first track of the movie whose handler is sound, and its media box.
bool findSoundTrack(ByteSource& file, const Box& moov, Box& trak, Box& mdia);

// The edit list of the first sound track, when it is the plain kind an
// encoder writes (`simple`): none, or one edit, which skips the priming
// (media time) and states the length (duration, in the movie's time scale).
struct MovieEdit {
    bool simple = false;
    bool present = false;
    int64_t duration = 0;
    int64_t mediaTime = 0;
    int64_t timescale = 0;
};
MovieEdit readMovieEdit(ByteSource& file);

// The sampling frequency of an AAC AudioSpecificConfig; 0 when unreadable.
int configuredRate(const std::vector<uint8_t>& config);

// The AAC AudioSpecificConfig in an esds box.
bool audioSpecificConfig(ByteSource& file, const Box& esds, std::vector<uint8_t>& out);

// What the first sound track of an ordinary m4a holds. `sampleRate` is the
// rate the track states (for AAC, its core's: a stream with spectral band
// replication decodes to twice that); `length` in frames at that rate, as
// the edit list states it and never more than the packets present give.
struct MP4Track {
    enum class Codec { aac, alac };
    Codec codec = Codec::aac;
    // The decoder's configuration: the AudioSpecificConfig, or the whole
    // alac atom.
    std::vector<uint8_t> extradata;
    int sampleRate = 0;
    int channels = 0;
    int64_t length = 0;
};

// The m4a's first sound track, its packets in `packets` (walked from the
// file's sample table; a cut file keeps only the packets whose bytes are all
// there). None, with `packets` left empty, for anything this does not know
// (several edits, another sound description, a table that contradicts
// itself), which then goes to FFmpeg. Throws AudioReaderError (naming
// `name`) for a packet of implausible size.
std::optional<MP4Track> readMP4(ByteSource& file, PacketIndex& packets, const std::string& name);

} // namespace tavrel::reader
