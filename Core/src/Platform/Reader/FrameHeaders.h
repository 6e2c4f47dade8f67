#pragma once

#include "Platform/Reader/ByteSource.h"
#include "Platform/Reader/PacketIndex.h"

#include <cstdint>
#include <string>

// ADTS and MP3 streams state no index: their frame headers are scanned at
// open, and walked again from the nearest remembered frame when a packet is
// asked for.
namespace tavrel::reader {

// An ADTS frame header (7 bytes); all zero when the bytes are none.
struct ADTSHeader {
    int size = 0;
    int frames = 0;
    int sampleRate = 0;
    int channels = 0;
};
ADTSHeader adtsHeader(const uint8_t* p);

// An MPEG audio layer III frame header (4 bytes); all zero when the bytes
// are none. `lowSamplingFrequency` for MPEG-2 and 2.5.
struct MP3Header {
    int size = 0;
    int frames = 0;
    int sampleRate = 0;
    int channels = 0;
    bool lowSamplingFrequency = false;
};
MP3Header mp3Header(const uint8_t* p);

// The Xing/Info tag a first MP3 frame may be, and the encoder's delay and
// padding that a LAME (or FFmpeg) extension of it states.
struct InfoTag {
    bool present = false;
    bool statesDelay = false;
    int64_t frames = -1;
    int64_t delay = 0;
    int64_t padding = 0;
};
// `frame` holds the whole frame of `header`.
InfoTag infoTag(const uint8_t* frame, const MP3Header& header);

// Where a stream starts: after an ID3v2 tag in front of it, if any.
int64_t afterID3v2(ByteSource& file);

// Whether an ADTS stream starts at `offset`: four frames back to back with
// one sample rate and channel layout, or fewer that end exactly where the
// file does. Any two bytes of noise look like a sync word once in 16 KiB,
// and one accidental header is no stream.
bool adtsStreamAt(ByteSource& file, int64_t offset);

// What a scan of frame headers found.
struct HeaderStream {
    int sampleRate = 0;
    int channels = 0;
    int64_t length = 0;
};

// ADTS: every frame the file holds from the stream's start (within its first
// 64 KiB), over damaged stretches too. The packets go into `packets`, which
// walks them again from the file. Throws AudioReaderError (naming `name`)
// when there is no stream.
HeaderStream scanADTS(ByteSource& file, PacketIndex& packets, const std::string& name);

// MP3: the frames between `begin` and `end` (the stream's first frame within
// 64 KiB), after the Info tag frame, with the encoder delay and padding that
// a LAME tag states trimmed as FFmpeg trims them. Throws AudioReaderError
// when there are no frames.
HeaderStream scanMP3(ByteSource& file, int64_t begin, int64_t end, PacketIndex& packets, const std::string& name);

} // namespace tavrel::reader
