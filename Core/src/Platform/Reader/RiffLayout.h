#pragma once

#include "Platform/Reader/ByteSource.h"

#include <cstdint>
#include <vector>

namespace tavrel::reader {

// A 4-byte little-endian field that FFmpeg's demuxer is shown with another
// value than the file holds.
struct Patch {
    int64_t offset;
    uint32_t value;
};

// What the reader takes from a RIFF/WAVE file's chunks before FFmpeg's
// demuxer sees it. A chunk may state any size up to 4 GiB: a 132-byte file
// stating a 1.8 GB LIST chunk made the demuxer allocate and zero 1.8 GB for
// its tags. Every size that runs beyond the file (or beyond the list that
// holds it) is shown to the demuxer as running to that end, so what it reads
// and allocates is bounded by the file's real size.
struct RiffLayout {
    bool wave = false;
    // The first data chunk's payload, never beyond the file's end; -1 when
    // there is none.
    int64_t dataOffset = -1;
    int64_t dataBytes = 0;
    // The format chunk states a sample rate of 0, which the demuxer refuses
    // outright; it is shown 1 Hz, and the reader reports 0, which inspection
    // turns into empty audio.
    bool noSampleRate = false;
    std::vector<Patch> patches;
};

// The layout of the file's top-level chunks and those of its LIST chunks;
// `wave` false (and nothing else) for a file that is not RIFF/WAVE.
RiffLayout readRiffLayout(ByteSource& file);

} // namespace tavrel::reader
