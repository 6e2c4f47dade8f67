#include "Platform/Reader/MP4Boxes.h"

#include "Platform/AudioFileReader.h"

extern "C" {
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace tavrel::reader {

namespace {

// Where an m4a track's sample table lies in the file: the first entry of
// each table (sizes: stsz, chunk offsets: stco or co64, chunk runs: stsc,
// durations: stts) and how many there are; `count` packets. `firstTime` is
// the first packet's media time, minus the priming the edit skips;
// `timescale` is the media's, `rate` the frames'.
struct SampleTable {
    int64_t sizes = 0;
    uint32_t fixedSize = 0;
    int64_t count = 0;
    int64_t offsets = 0;
    bool wideOffsets = false;
    int64_t chunks = 0;
    int64_t chunkRuns = 0;
    int64_t chunkRunCount = 0;
    int64_t durations = 0;
    int64_t durationCount = 0;
    int64_t firstTime = 0;
    int timescale = 0;
    int rate = 0;
};

// m4a: packet after packet from the sample table, read from the file when
// needed: sizes (stsz), chunk offsets (stco, co64), chunk runs (stsc) and
// durations (stts), each through a small window of its own.
class MP4Walk final : public PacketWalk {
public:
    MP4Walk(const ByteSource& file, const SampleTable& table) : table_(table), fileSize_(file.size())
    {
        for (ByteSource* window : {&sizes_, &offsets_, &runs_, &durations_})
            window->share(file);
    }

    // Table lookups are a few nanoseconds each: a long stretch between
    // remembered states is cheap.
    int spacing() const override { return 1024; }

    Step first(WalkState& state)
    {
        state = WalkState{};
        state.time = table_.firstTime;
        if (table_.count == 0)
            return Step::end;
        if (table_.durationCount > 0) {
            const uint8_t* p = durations_.at(table_.durations, 8);
            if (!p)
                return Step::broken;
            state.durationLeft = bigEndian32(p);
            state.delta = bigEndian32(p + 4);
        }
        const Step entered = enterChunk(state, 0);
        return entered == Step::packet ? load(state) : entered;
    }

    Step next(WalkState& state) override
    {
        if (state.index + 1 >= table_.count)
            return Step::end;
        state.time += state.delta;
        state.offset += state.size;
        ++state.index;
        if (++state.inChunk >= state.perChunk) {
            const Step entered = enterChunk(state, state.chunk + 1);
            if (entered != Step::packet)
                return entered;
        }
        return load(state);
    }

private:
    // The first chunk from `chunk` on that holds packets.
    Step enterChunk(WalkState& state, int64_t chunk)
    {
        for (; chunk < table_.chunks; ++chunk) {
            // The run of chunks this one belongs to (first chunks count from 1).
            while (state.chunkRun + 1 < table_.chunkRunCount) {
                const uint8_t* p = runs_.at(table_.chunkRuns + 12 * (int64_t(state.chunkRun) + 1), 4);
                if (!p)
                    return Step::broken;
                if (bigEndian32(p) > chunk + 1)
                    break;
                ++state.chunkRun;
            }
            const uint8_t* p = runs_.at(table_.chunkRuns + 12 * int64_t(state.chunkRun) + 4, 4);
            if (!p)
                return Step::broken;
            const uint32_t perChunk = bigEndian32(p);
            if (perChunk == 0)
                continue;
            const int width = table_.wideOffsets ? 8 : 4;
            p = offsets_.at(table_.offsets + width * chunk, width);
            if (!p)
                return Step::broken;
            state.offset = table_.wideOffsets ? int64_t(bigEndian64(p)) : int64_t(bigEndian32(p));
            state.chunk = static_cast<uint32_t>(chunk);
            state.inChunk = 0;
            state.perChunk = perChunk;
            return Step::packet;
        }
        return Step::end;
    }

    // The size, duration and start of the packet at `state` (its offset set).
    Step load(WalkState& state)
    {
        uint32_t size = table_.fixedSize;
        if (size == 0) {
            const uint8_t* p = sizes_.at(table_.sizes + 4 * state.index, 4);
            if (!p)
                return Step::broken;
            size = bigEndian32(p);
        }
        while (state.durationLeft == 0 && state.durationRun + 1 < table_.durationCount) {
            ++state.durationRun;
            const uint8_t* p = durations_.at(table_.durations + 8 * int64_t(state.durationRun), 8);
            if (!p)
                return Step::broken;
            state.durationLeft = bigEndian32(p);
            state.delta = bigEndian32(p + 4);
        }
        if (state.durationLeft == 0)
            return Step::broken;
        --state.durationLeft;
        if (size > static_cast<uint32_t>(maximumPacketBytes))
            return Step::oversized;
        if (state.offset + size > fileSize_)
            return Step::cut;
        // The media's time scale is the sample rate in nearly every file.
        const AVRational mediaBase{1, table_.timescale};
        const AVRational frameBase{1, table_.rate};
        const bool sameScale = table_.timescale == table_.rate;
        const int64_t start = sameScale ? state.time : av_rescale_q(state.time, mediaBase, frameBase);
        const int64_t end =
            sameScale ? state.time + state.delta : av_rescale_q(state.time + state.delta, mediaBase, frameBase);
        if (end <= start)
            return Step::broken;
        state.size = static_cast<int32_t>(size);
        state.start = start;
        state.frames = static_cast<int32_t>(std::min<int64_t>(end - start, 1 << 20));
        return Step::packet;
    }

    SampleTable table_;
    int64_t fileSize_;
    ByteSource sizes_{4 * 1024};
    ByteSource offsets_{2 * 1024};
    ByteSource runs_{1024};
    ByteSource durations_{1024};
};

// Reads an MPEG-4 descriptor's tag and length at `at`.
bool descriptor(ByteSource& file, int64_t& at, int64_t end, int& tag, int64_t& size)
{
    const uint8_t* p = file.at(at, 1);
    if (!p || at >= end)
        return false;
    tag = p[0];
    ++at;
    size = 0;
    for (int i = 0; i < 4; ++i) {
        p = file.at(at, 1);
        if (!p)
            return false;
        ++at;
        size = (size << 7) | (p[0] & 0x7F);
        if (!(p[0] & 0x80))
            break;
    }
    return at + size <= end;
}

// Where a full box's table of `width`-byte entries starts and how many it
// states, when they all lie inside the box.
bool tableEntries(ByteSource& file, const Box& box, int width, int64_t most, int64_t& first, int64_t& count)
{
    const uint8_t* p = file.at(box.payload, 8);
    if (!p)
        return false;
    count = bigEndian32(p + 4);
    first = box.payload + 8;
    return first + width * count <= box.end && count <= most;
}

// The chunk runs (stsc) start at the first chunk and ascend, all with the
// one sample description.
bool checkChunkRuns(ByteSource& file, const SampleTable& table)
{
    uint32_t previous = 0;
    for (int64_t i = 0; i < table.chunkRunCount; ++i) {
        const uint8_t* p = file.at(table.chunkRuns + 12 * i, 12);
        const uint32_t firstChunk = p ? bigEndian32(p) : 0;
        if (!p || bigEndian32(p + 8) != 1 || (i == 0 ? firstChunk != 1 : firstChunk <= previous))
            return false;
        previous = firstChunk;
    }
    return table.chunkRunCount > 0;
}

std::optional<MP4Track> readSoundTrack(ByteSource& file, const Box& mdia, const MovieEdit& edit, PacketIndex& packets,
                                       const std::string& name)
{
    Box mdhd, minf, stbl, stsd, stts, stsc, stsz, stco;
    if (!findBox(file, mdia, fourcc("mdhd"), mdhd) || !findBox(file, mdia, fourcc("minf"), minf) ||
        !findBox(file, minf, fourcc("stbl"), stbl) || !findBox(file, stbl, fourcc("stsd"), stsd) ||
        !findBox(file, stbl, fourcc("stts"), stts) || !findBox(file, stbl, fourcc("stsc"), stsc) ||
        !findBox(file, stbl, fourcc("stsz"), stsz))
        return std::nullopt;
    const bool wideOffsets = !findBox(file, stbl, fourcc("stco"), stco);
    if (wideOffsets && !findBox(file, stbl, fourcc("co64"), stco))
        return std::nullopt;

    // Time scale and duration of the media.
    const uint8_t* p = file.at(mdhd.payload, 32);
    if (!p)
        return std::nullopt;
    const bool v1 = p[0] == 1;
    const int64_t timescale = bigEndian32(p + (v1 ? 20 : 12));
    const int64_t mediaDuration = v1 ? int64_t(bigEndian64(p + 24)) : int64_t(bigEndian32(p + 16));
    if (timescale <= 0)
        return std::nullopt;

    // The one sample description: mp4a with an esds, or alac.
    p = file.at(stsd.payload, 8);
    if (!p || bigEndian32(p + 4) != 1)
        return std::nullopt;
    Box entry;
    if (!readBox(file, stsd.payload + 8, stsd.end, entry))
        return std::nullopt;
    p = file.at(entry.payload, 28);
    if (!p)
        return std::nullopt;
    const int soundVersion = (p[8] << 8) | p[9];
    const int channelCount = (p[16] << 8) | p[17];
    if (soundVersion != 0 || channelCount <= 0)
        return std::nullopt;
    const Box children{0, entry.payload + 28, entry.end};
    MP4Track track;
    track.channels = channelCount;
    int rate = static_cast<int>(std::min<int64_t>(timescale, INT32_MAX));
    if (entry.type == fourcc("mp4a")) {
        Box esds;
        if (!findBox(file, children, fourcc("esds"), esds) || !audioSpecificConfig(file, esds, track.extradata))
            return std::nullopt;
        track.codec = MP4Track::Codec::aac;
        // The rate of the AAC core, as the config states it (the sample
        // entry's field cannot hold rates above 65,535 Hz); a stream with
        // spectral band replication decodes to twice that, which the first
        // decoded packet shows.
        rate = configuredRate(track.extradata);
        if (rate <= 0)
            return std::nullopt;
    } else if (entry.type == fourcc("alac")) {
        Box alac;
        if (!findBox(file, children, fourcc("alac"), alac))
            return std::nullopt;
        // The decoder takes the whole atom, header included.
        const int64_t start = alac.payload - 8;
        p = file.at(start, alac.end - start);
        if (!p || alac.end - start < 36 || alac.end - start > 1024)
            return std::nullopt;
        track.extradata.assign(p, p + (alac.end - start));
        track.codec = MP4Track::Codec::alac;
    } else {
        return std::nullopt;
    }

    // The tables stay in the file: each is checked here and read when a
    // packet is asked for.
    SampleTable table;
    table.timescale = static_cast<int>(std::min<int64_t>(timescale, INT32_MAX));
    table.rate = rate;
    table.firstTime = -edit.mediaTime;
    if (!tableEntries(file, stts, 8, 1 << 24, table.durations, table.durationCount) ||
        !tableEntries(file, stco, wideOffsets ? 8 : 4, 1 << 26, table.offsets, table.chunks) ||
        !tableEntries(file, stsc, 12, 1 << 24, table.chunkRuns, table.chunkRunCount) || !checkChunkRuns(file, table))
        return std::nullopt;
    table.wideOffsets = wideOffsets;
    p = file.at(stsz.payload, 12);
    if (!p)
        return std::nullopt;
    table.fixedSize = bigEndian32(p + 4);
    table.count = bigEndian32(p + 8);
    table.sizes = stsz.payload + 12;
    if (table.fixedSize == 0 && stsz.payload + 12 + 4 * table.count > stsz.end)
        return std::nullopt;

    const AVRational mediaBase{1, table.timescale};
    const AVRational frameBase{1, rate};
    auto walk = std::make_unique<MP4Walk>(file, table);
    MP4Walk& walker = *walk;
    packets.walkWith(std::move(walk), name);
    WalkState state;
    Step step = walker.first(state);
    for (; step == Step::packet; step = walker.next(state))
        packets.add(state);
    if (step == Step::oversized)
        throw AudioReaderError("implausible packet size: " + name);
    if (step == Step::broken)
        return std::nullopt;
    // A cut file keeps only the packets whose bytes are all there.
    const bool complete = step != Step::cut;
    if (packets.empty() && table.count > 0 && complete)
        return std::nullopt;

    track.sampleRate = rate;
    const int64_t end = packets.end();
    int64_t length = end;
    if (edit.present && edit.duration > 0)
        length = std::min(av_rescale(edit.duration, rate, edit.timescale), end);
    else if (!edit.present && mediaDuration > 0)
        length = std::min(av_rescale_q(mediaDuration, mediaBase, frameBase), end);
    track.length = std::max<int64_t>(length, 0);
    return track;
}

} // namespace

bool readBox(ByteSource& file, int64_t at, int64_t limit, Box& box)
{
    const uint8_t* p = file.at(at, 8);
    if (!p || at + 8 > limit)
        return false;
    uint64_t size = bigEndian32(p);
    box.type = bigEndian32(p + 4);
    int64_t header = 8;
    if (size == 1) {
        p = file.at(at + 8, 8);
        if (!p)
            return false;
        size = bigEndian64(p);
        header = 16;
    } else if (size == 0) {
        size = static_cast<uint64_t>(limit - at);
    }
    if (size < static_cast<uint64_t>(header) || size > static_cast<uint64_t>(limit - at))
        return false;
    box.payload = at + header;
    box.end = at + static_cast<int64_t>(size);
    return true;
}

// The first child of `parent` with `type`.
bool findBox(ByteSource& file, const Box& parent, uint32_t type, Box& found)
{
    for (int64_t at = parent.payload; readBox(file, at, parent.end, found); at = found.end)
        if (found.type == type)
            return true;
    return false;
}

// The first track of the movie whose handler is sound, and its media box.
bool findSoundTrack(ByteSource& file, const Box& moov, Box& trak, Box& mdia)
{
    for (int64_t at = moov.payload; readBox(file, at, moov.end, trak); at = trak.end) {
        Box hdlr;
        if (trak.type != fourcc("trak") || !findBox(file, trak, fourcc("mdia"), mdia) ||
            !findBox(file, mdia, fourcc("hdlr"), hdlr))
            continue;
        const uint8_t* p = file.at(hdlr.payload, 12);
        if (p && bigEndian32(p + 8) == fourcc("soun"))
            return true;
    }
    return false;
}

MovieEdit readMovieEdit(ByteSource& file)
{
    MovieEdit edit;
    const Box top{0, 0, file.size()};
    Box moov, mvhd;
    if (!findBox(file, top, fourcc("moov"), moov) || !findBox(file, moov, fourcc("mvhd"), mvhd))
        return edit;
    const uint8_t* p = file.at(mvhd.payload, 24);
    if (!p)
        return edit;
    edit.timescale = bigEndian32(p + (p[0] == 1 ? 20 : 12));
    Box trak, mdia;
    if (!findSoundTrack(file, moov, trak, mdia))
        return edit;
    Box edts, elst;
    if (!findBox(file, trak, fourcc("edts"), edts) || !findBox(file, edts, fourcc("elst"), elst)) {
        edit.simple = true;
        return edit;
    }
    p = file.at(elst.payload, 8);
    if (!p)
        return edit;
    const bool wide = p[0] == 1;
    const uint32_t count = bigEndian32(p + 4);
    if (count == 0) {
        edit.simple = true;
        return edit;
    }
    p = file.at(elst.payload + 8, wide ? 20 : 12);
    if (count != 1 || !p || edit.timescale <= 0)
        return edit;
    const int64_t duration = wide ? int64_t(bigEndian64(p)) : int64_t(bigEndian32(p));
    const int64_t mediaTime = wide ? int64_t(bigEndian64(p + 8)) : int64_t(int32_t(bigEndian32(p + 4)));
    const uint32_t rate = bigEndian32(p + (wide ? 16 : 8));
    if (mediaTime < 0 || rate != 0x00010000u || duration < 0)
        return edit;
    edit.simple = true;
    edit.present = true;
    edit.duration = duration;
    edit.mediaTime = mediaTime;
    return edit;
}

// The sampling frequency of an AudioSpecificConfig; 0 when unreadable.
int configuredRate(const std::vector<uint8_t>& config)
{
    static const int rates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                  22050, 16000, 12000, 11025, 8000,  7350};
    size_t bit = 0;
    auto bits = [&](int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i, ++bit) {
            if (bit / 8 >= config.size())
                return uint32_t(0xFFFFFFFF);
            value = (value << 1) | ((config[bit / 8] >> (7 - bit % 8)) & 1);
        }
        return value;
    };
    uint32_t objectType = bits(5);
    if (objectType == 31)
        objectType = 32 + bits(6);
    const uint32_t index = bits(4);
    if (index == 15) {
        const uint32_t explicitRate = bits(24);
        return explicitRate == 0xFFFFFFFF ? 0 : static_cast<int>(explicitRate);
    }
    return index < 13 ? rates[index] : 0;
}

// The AAC AudioSpecificConfig in an esds box.
bool audioSpecificConfig(ByteSource& file, const Box& esds, std::vector<uint8_t>& out)
{
    int64_t at = esds.payload + 4;
    int tag = 0;
    int64_t size = 0;
    if (!descriptor(file, at, esds.end, tag, size) || tag != 0x03)
        return false;
    const uint8_t* p = file.at(at, 3);
    if (!p)
        return false;
    const int flags = p[2];
    at += 3;
    if (flags & 0x80)
        at += 2;
    if (flags & 0x40) {
        p = file.at(at, 1);
        if (!p)
            return false;
        at += 1 + p[0];
    }
    if (flags & 0x20)
        at += 2;
    if (!descriptor(file, at, esds.end, tag, size) || tag != 0x04 || size < 13)
        return false;
    p = file.at(at, 1);
    // MPEG-4 audio, or MPEG-2 AAC (Main, LC, SSR).
    if (!p || (p[0] != 0x40 && (p[0] < 0x66 || p[0] > 0x68)))
        return false;
    at += 13;
    if (!descriptor(file, at, esds.end, tag, size) || tag != 0x05 || size < 2 || size > 256)
        return false;
    p = file.at(at, size);
    if (!p)
        return false;
    out.assign(p, p + size);
    return true;
}

std::optional<MP4Track> readMP4(ByteSource& file, PacketIndex& packets, const std::string& name)
{
    const Box top{0, 0, file.size()};
    Box first;
    if (!readBox(file, 0, file.size(), first) || first.type != fourcc("ftyp"))
        return std::nullopt;
    const MovieEdit edit = readMovieEdit(file);
    if (!edit.simple)
        return std::nullopt;
    Box moov, trak, mdia;
    if (!findBox(file, top, fourcc("moov"), moov) || !findSoundTrack(file, moov, trak, mdia))
        return std::nullopt;
    std::optional<MP4Track> track = readSoundTrack(file, mdia, edit, packets, name);
    if (!track)
        packets = PacketIndex();
    return track;
}

} // namespace tavrel::reader
