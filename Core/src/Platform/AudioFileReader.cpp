#include "Platform/AudioFileReader.h"

#include "Platform/FFmpegSetup.h"
#include "Platform/Reader/ByteSource.h"
#include "Platform/Reader/Decoder.h"
#include "Platform/Reader/Demuxer.h"
#include "Platform/Reader/FrameHeaders.h"
#include "Platform/Reader/MP4Boxes.h"
#include "Platform/Reader/PacketIndex.h"
#include "Platform/Reader/RiffLayout.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// How the reader works
//
// Every file becomes a list of packets, each with its place on one timeline of
// sample frames: frame 0 is the first frame a listener hears, after the
// encoder's delay. A packet's decoded frames are put at its place and clipped to
// [0, length). Because a frame's place never depends on how the decoder got to
// it, a sequential read and a read after a jump give the same frames:
// positioning decodes a few packets before the target with a fresh decoder and
// throws their output away (codecs with overlapping transforms or a bit
// reservoir need that history), which reproduces the sequential decoder state.
//
// - m4a/MP4 (AAC or Apple Lossless): the sample table gives the packets and
//   their times (the priming packets before the edit list's start have
//   negative times); the length is the duration the edit list states, never
//   more than the packets present in the file can give. An ordinary file is
//   read from its boxes (Reader/MP4Boxes); anything unusual (several edits,
//   QuickTime sound descriptions) goes through FFmpeg's demuxer.
// - ADTS and MP3 state no index: the frame headers are scanned at open
//   (Reader/FrameHeaders), which also gives MP3's LAME/Info tag (encoder delay
//   and padding), and walked again from the nearest remembered frame when a
//   packet is asked for. MP3 in a WAV file is the stream its data chunk holds.
// - Linear PCM (WAV, CAF) and WAV codecs of fixed-size blocks (ADPCM): packets
//   are cut from the data chunk on the fly; the length is the data the file
//   really holds, for block codecs counted by decoding a block.
//
// The packet bytes are read with our own buffered pread (Reader/ByteSource);
// libavformat only recognises the container and, where we do not, reads its
// header, through the same reads, with a WAV's lying chunk sizes corrected
// (Reader/RiffLayout).
//
// AAC bands coded by perceptual noise substitution are the one thing a jump
// cannot reproduce: the decoder draws them from a noise generator that runs
// through the whole stream.

namespace tavrel {

using namespace reader;

struct AudioFileReader::Impl {
    std::filesystem::path path;
    ByteSource file;

    // The timeline.
    double sampleRate = 0;
    int channels = 0;
    int64_t length = 0;
    int64_t position = 0;

    // Linear PCM and codecs of fixed-size blocks (ADPCM): packets cut from
    // the data on the fly, all `packetFrames` frames and `packetBytes` bytes
    // long but the last, which is `lastPacketBytes` long and ends the length.
    bool blocks = false;
    int64_t dataOffset = 0;
    int blockAlign = 0;
    int32_t packetFrames = 0;
    int32_t packetBytes = 0;
    int32_t lastPacketBytes = 0;
    // A block codec's data, until its frames are counted; -1 then.
    int64_t blockDataBytes = -1;
    static constexpr int pcmPacketFrames = 4096;

    // Everything else: the packet index, ascending `start`.
    PacketIndex packets;
    // Packets decoded and discarded before the target after a jump.
    int preroll = 0;

    // Decoding.
    const AVCodec* codec = nullptr;
    AVCodecParameters* parameters = nullptr;
    std::optional<PacketDecoder> decoder;
    int64_t decoded = 0;
    // The packet the decoder expects next for a continuous decode; -1 when it
    // must be made fresh.
    int64_t nextPacket = -1;

    // The last two decoded packets: a small move back (a block re-read with a
    // little overlap) is served from here without decoding again.
    struct Slot {
        int64_t start = 0;
        int64_t frames = -1;
        std::vector<std::vector<float>> samples;
        bool covers(int64_t frame) const { return frames > 0 && frame >= start && frame < start + frames; }
    };
    Slot slots[2];
    int newest = 0;

    ~Impl()
    {
        decoder.reset();
        avcodec_parameters_free(&parameters);
    }

    [[noreturn]] void fail(const std::string& what) const { throw AudioReaderError(what + ": " + path.string()); }

    int64_t packetCount() const
    {
        if (blocks)
            return (length + packetFrames - 1) / packetFrames;
        return packets.size();
    }

    Packet packetAt(int64_t index)
    {
        if (!blocks)
            return packets.at(index);
        const int64_t start = index * packetFrames;
        const int32_t frames = static_cast<int32_t>(std::min<int64_t>(packetFrames, length - start));
        const bool last = start + packetFrames >= length;
        return Packet{dataOffset + index * packetBytes, start, last ? lastPacketBytes : packetBytes, frames};
    }

    // The last packet starting at or before `frame` (0 when none does).
    int64_t packetFor(int64_t frame)
    {
        if (blocks)
            return frame / packetFrames;
        return std::max<int64_t>(packets.countStartingBy(frame) - 1, 0);
    }

    void open(const std::filesystem::path& source)
    {
        path = source;
        file.open(path);
        prepareFFmpeg();

        if (openMP4())
            return;

        const RiffLayout riff = readRiffLayout(file);
        auto demuxer = std::make_unique<Demuxer>(file, path, riff.patches, false);
        AVFormatContext* format = demuxer->format();
        const std::string name = format->iformat->name;
        const bool adts = name == "aac";
        const bool mp3 = name == "mp3";
        const bool mp4 = name.find("mp4") != std::string::npos;
        const bool wav = name == "wav" && riff.wave;
        AVStream* stream = demuxer->audioStream();
        const AVCodecID codecId = stream->codecpar->codec_id;
        const bool isPcm =
            av_get_bits_per_sample(codecId) > 0 && std::string(avcodec_get_name(codecId)).rfind("pcm_", 0) == 0;

        parameters = avcodec_parameters_alloc();
        if (!parameters)
            throw std::bad_alloc();

        if (adts && codecId == AV_CODEC_ID_AAC) {
            codec = avcodec_find_decoder(AV_CODEC_ID_AAC);
            demuxer.reset();
            takeStream(scanADTS(file, packets, path.string()));
            preroll = 4;
        } else if ((mp3 || (wav && riff.dataOffset >= 0)) && codecId == AV_CODEC_ID_MP3) {
            codec = avcodec_find_decoder(AV_CODEC_ID_MP3);
            demuxer.reset();
            if (mp3)
                takeStream(scanMP3(file, afterID3v2(file), file.size(), packets, path.string()));
            else
                takeStream(scanMP3(file, riff.dataOffset, riff.dataOffset + riff.dataBytes, packets, path.string()));
            preroll = 10;
        } else if (mp4 && (codecId == AV_CODEC_ID_AAC || codecId == AV_CODEC_ID_ALAC)) {
            codec = avcodec_find_decoder(codecId);
            const MovieEdit edit = readMovieEdit(file);
            if (!edit.simple) {
                // An edit list of several edits, or with empty ones: FFmpeg
                // applies it in full.
                demuxer = std::make_unique<Demuxer>(file, path, riff.patches, true);
                stream = demuxer->audioStream();
                if (stream->codecpar->codec_id != codecId)
                    fail("unsupported audio format");
            }
            avcodec_parameters_copy(parameters, stream->codecpar);
            indexMP4(stream, edit);
            // Apple Lossless packets stand alone.
            preroll = codecId == AV_CODEC_ID_AAC ? 4 : 0;
        } else if (isPcm && (name == "wav" || name == "caf" || name == "w64" || name == "aiff")) {
            codec = avcodec_find_decoder(codecId);
            avcodec_parameters_copy(parameters, stream->codecpar);
            locatePCM(format, stream, riff.noSampleRate);
        } else if (wav && riff.dataOffset >= 0 && stream->codecpar->block_align > 0 &&
                   av_get_audio_frame_duration2(stream->codecpar, stream->codecpar->block_align) > 0) {
            // ADPCM and the like: blocks of one size, each decoded alone.
            codec = avcodec_find_decoder(codecId);
            avcodec_parameters_copy(parameters, stream->codecpar);
            locateBlocks(riff);
        } else {
            fail("unsupported audio format " + name + "/" + avcodec_get_name(codecId));
        }
        startDecoding();
    }

    // An ordinary m4a, read from its own sample table; false (and nothing
    // kept) for anything unusual, which is left to FFmpeg.
    bool openMP4()
    {
        const std::optional<MP4Track> track = readMP4(file, packets, path.string());
        if (!track)
            return false;
        const AVCodecID codecId = track->codec == MP4Track::Codec::aac ? AV_CODEC_ID_AAC : AV_CODEC_ID_ALAC;
        parameters = avcodec_parameters_alloc();
        if (!parameters)
            throw std::bad_alloc();
        parameters->codec_type = AVMEDIA_TYPE_AUDIO;
        parameters->codec_id = codecId;
        parameters->sample_rate = track->sampleRate;
        av_channel_layout_default(&parameters->ch_layout, track->channels);
        const size_t bytes = track->extradata.size();
        parameters->extradata = static_cast<uint8_t*>(av_mallocz(bytes + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!parameters->extradata)
            throw std::bad_alloc();
        std::memcpy(parameters->extradata, track->extradata.data(), bytes);
        parameters->extradata_size = static_cast<int>(bytes);
        sampleRate = track->sampleRate;
        channels = track->channels;
        length = track->length;
        // Apple Lossless packets stand alone.
        preroll = codecId == AV_CODEC_ID_AAC ? 4 : 0;
        codec = avcodec_find_decoder(codecId);
        startDecoding();
        return true;
    }

    void takeStream(const HeaderStream& stream)
    {
        sampleRate = stream.sampleRate;
        channels = stream.channels;
        length = stream.length;
    }

    // Once the packets are located and the decoder chosen.
    void startDecoding()
    {
        if (!codec)
            fail("no decoder");
        decoder.emplace(codec, parameters, path.string());
        nextPacket = 0;
        if (blockDataBytes >= 0)
            countBlockFrames();
        settleFormat();
    }

    void resetDecoder()
    {
        decoder->reset();
        nextPacket = 0;
    }

    // `noSampleRate`: the demuxer was shown 1 Hz for a stated 0.
    void locatePCM(AVFormatContext* format, AVStream* stream, bool noSampleRate)
    {
        blocks = true;
        packetFrames = pcmPacketFrames;
        const int rate = stream->codecpar->sample_rate;
        sampleRate = noSampleRate ? 0 : rate;
        channels = stream->codecpar->ch_layout.nb_channels;
        blockAlign = stream->codecpar->block_align;
        const int bits = av_get_bits_per_sample(stream->codecpar->codec_id);
        if (channels <= 0 || rate <= 0 || bits <= 0)
            fail("bad PCM format");
        if (blockAlign <= 0)
            blockAlign = channels * bits / 8;
        packetBytes = packetFrames * blockAlign;
        // The first packet's position is where the samples begin; the length
        // is what the header claims, but never more than the file holds.
        AVPacket* first = av_packet_alloc();
        const int error = av_read_frame(format, first);
        const int64_t firstPosition = first->pos;
        av_packet_free(&first);
        if (error < 0 || firstPosition < 0) {
            length = 0;
            return;
        }
        dataOffset = firstPosition;
        const int64_t present = std::max<int64_t>(file.size() - dataOffset, 0) / blockAlign;
        length = present;
        if (stream->duration != AV_NOPTS_VALUE && stream->duration >= 0) {
            const int64_t claimed = av_rescale_q(stream->duration, stream->time_base, AVRational{1, rate});
            length = std::min(claimed, present);
        }
        if (length > 0)
            lastPacketBytes = static_cast<int32_t>((length - (packetCount() - 1) * packetFrames) * blockAlign);
    }

    // A WAV file of fixed-size blocks (ADPCM, GSM and the like): the blocks
    // of its data chunk, each a packet. How many frames a block holds is
    // counted by decoding, once the decoder is open (countBlockFrames).
    void locateBlocks(const RiffLayout& riff)
    {
        blocks = true;
        sampleRate = riff.noSampleRate ? 0 : parameters->sample_rate;
        channels = parameters->ch_layout.nb_channels;
        blockAlign = parameters->block_align;
        if (channels <= 0)
            fail("no channels");
        dataOffset = riff.dataOffset;
        packetBytes = blockAlign;
        blockDataBytes = riff.dataBytes;
    }

    // The frames of the data chunk of a block codec: every whole block holds
    // as many as the first one decodes to, a last partial block what it
    // decodes to (nothing when it does not decode).
    void countBlockFrames()
    {
        const int64_t dataBytes = std::exchange(blockDataBytes, -1);
        const int64_t whole = dataBytes / blockAlign;
        const int32_t rest = static_cast<int32_t>(dataBytes % blockAlign);
        packetFrames = whole > 0 ? decoder->countFrames(file.at(dataOffset, blockAlign), blockAlign) : 0;
        if (whole > 0 && packetFrames <= 0)
            fail("the first block does not decode");
        const int32_t restFrames =
            rest > 0 ? decoder->countFrames(file.at(dataOffset + whole * blockAlign, rest), rest) : 0;
        if (packetFrames <= 0)
            packetFrames = std::max(restFrames, 1);
        length = whole * packetFrames + std::min(restFrames, packetFrames);
        lastPacketBytes = restFrames > 0 ? rest : blockAlign;
        resetDecoder();
    }

    // The packets of the index FFmpeg's mov demuxer built.
    void indexMP4(AVStream* stream, const MovieEdit& edit)
    {
        const int rate = stream->codecpar->sample_rate;
        if (rate <= 0)
            fail("no sample rate");
        sampleRate = rate;
        channels = stream->codecpar->ch_layout.nb_channels;
        const AVRational frameBase{1, rate};
        const int count = avformat_index_get_entries_count(stream);
        auto stored = std::make_unique<StoredPackets>();
        stored->reserve(static_cast<size_t>(count));
        const int nominal = stream->codecpar->frame_size > 0 ? stream->codecpar->frame_size : 1024;
        int64_t previous = INT64_MIN;
        // A cut file keeps only the packets whose bytes are all there.
        for (int i = 0; i < count; ++i) {
            const AVIndexEntry* entry = avformat_index_get_entry(stream, i);
            const int64_t start = av_rescale_q(entry->timestamp, stream->time_base, frameBase);
            if (start <= previous)
                fail("packets out of order");
            if (entry->pos + entry->size > file.size())
                break;
            if (entry->size > maximumPacketBytes)
                fail("implausible packet size");
            const AVIndexEntry* next = i + 1 < count ? avformat_index_get_entry(stream, i + 1) : nullptr;
            const int64_t frames = next ? av_rescale_q(next->timestamp, stream->time_base, frameBase) - start : nominal;
            stored->add(entry->pos, entry->size, start, static_cast<int32_t>(std::clamp<int64_t>(frames, 1, 1 << 20)));
            previous = start;
        }
        StoredPackets& walker = *stored;
        packets.walkWith(std::move(stored), path.string());
        WalkState state;
        state.index = -1;
        while (walker.next(state) == Step::packet)
            packets.add(state);
        const int64_t end = packets.end();
        length = end;
        if (edit.simple && edit.present) {
            // An edit of duration 0 runs to the end of the media.
            if (edit.duration > 0)
                length = std::min(av_rescale(edit.duration, rate, edit.timescale), end);
        } else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
            length = std::min(av_rescale_q(stream->duration, stream->time_base, frameBase), end);
        }
        length = std::max<int64_t>(length, 0);
    }

    // Compressed streams: the first packet tells the real output format (an
    // HE-AAC stream decodes to twice the rate and frames its header states).
    void settleFormat()
    {
        allocateSlots();
        if (blocks || packets.empty())
            return;
        const int32_t stated = packets.at(0).frames;
        const DecodedPacket first = decodePacket(0, true);
        if (first.frames > 0 && first.sampleRate > 0) {
            const int ratio = first.frames == 2 * stated && first.sampleRate == 2 * int(sampleRate) ? 2 : 1;
            if (ratio != 1) {
                packets.scale(ratio);
                length *= ratio;
            }
            sampleRate = first.sampleRate;
            if (first.channels > 0)
                channels = first.channels;
        }
        allocateSlots();
        resetDecoder();
    }

    void allocateSlots()
    {
        const int32_t most = blocks ? packetFrames : packets.mostFrames();
        for (auto& slot : slots) {
            slot.frames = -1;
            slot.samples.assign(static_cast<size_t>(std::max(channels, 0)),
                                std::vector<float>(static_cast<size_t>(most)));
        }
    }

    // Sends packet `index` to the decoder and puts its frames in the older
    // slot. A packet that does not decode fails the read unless its output is
    // only history for a later packet (`discardable`).
    DecodedPacket decodePacket(int64_t index, bool discardable)
    {
        const Packet p = packetAt(index);
        nextPacket = index + 1;
        ++decoded;
        const uint8_t* bytes = file.at(p.offset, p.size);
        if (!bytes)
            fail("the file ends inside its audio");
        // The samples go into the older slot only once the packet decoded.
        Slot& slot = slots[1 - newest];
        const DecodedPacket result = decoder->decode(bytes, p.size, index, p.frames, slot.samples, discardable);
        newest = 1 - newest;
        slot.start = p.start;
        slot.frames = p.frames;
        return result;
    }

    int64_t nextStartAfter(int64_t frameIndex)
    {
        if (blocks)
            return length;
        const int64_t next = packets.countStartingBy(frameIndex);
        return next >= packets.size() ? length : std::min(length, packets.start(next));
    }

    const Slot* slotFor(int64_t frameIndex) const
    {
        if (slots[newest].covers(frameIndex))
            return &slots[newest];
        if (slots[1 - newest].covers(frameIndex))
            return &slots[1 - newest];
        return nullptr;
    }

    // Decodes so that a slot holds `frameIndex`, continuing the running
    // decode where that reaches it and starting afresh a few packets earlier
    // otherwise. Returns nullptr when no packet holds the frame (a gap).
    const Slot* decodeFor(int64_t frameIndex)
    {
        const int64_t target = packetFor(frameIndex);
        const int64_t first = std::max<int64_t>(0, target - preroll);
        if (nextPacket < 0 || target < nextPacket || first > nextPacket)
            resetDecoder(), nextPacket = first;
        while (nextPacket <= target)
            decodePacket(nextPacket, nextPacket < target);
        return slotFor(frameIndex);
    }

    int64_t read(PCMBuffer& buffer, int64_t frames)
    {
        if (buffer.channels() < channels)
            throw std::invalid_argument("the buffer has fewer channels than the file");
        const int64_t want = std::max<int64_t>(0, std::min({frames, buffer.capacity(), length - position}));
        int64_t done = 0;
        const int64_t from = position;
        while (done < want) {
            const Slot* slot = slotFor(position);
            if (!slot) {
                try {
                    slot = decodeFor(position);
                } catch (...) {
                    // A failed read reads nothing.
                    position = from;
                    buffer.setFrameLength(0);
                    throw;
                }
            }
            int64_t count = 0;
            if (slot) {
                const int64_t offset = position - slot->start;
                count = std::min(want - done, slot->frames - offset);
                for (int c = 0; c < channels; ++c)
                    std::memcpy(buffer.channel(c) + done, slot->samples[static_cast<size_t>(c)].data() + offset,
                                sizeof(float) * static_cast<size_t>(count));
            } else {
                // No packet covers this stretch: silence up to the next one.
                const int64_t until = nextStartAfter(position);
                count = std::max<int64_t>(1, std::min(want - done, until - position));
                for (int c = 0; c < channels; ++c)
                    std::fill_n(buffer.channel(c) + done, count, 0.0f);
            }
            done += count;
            position += count;
        }
        buffer.setFrameLength(done);
        return done;
    }
};

AudioFileReader::AudioFileReader(const std::filesystem::path& path) : impl_(std::make_unique<Impl>())
{
    impl_->open(path);
}

AudioFileReader::~AudioFileReader() = default;
AudioFileReader::AudioFileReader(AudioFileReader&&) noexcept = default;
AudioFileReader& AudioFileReader::operator=(AudioFileReader&&) noexcept = default;

double AudioFileReader::sampleRate() const noexcept { return impl_->sampleRate; }
int AudioFileReader::channels() const noexcept { return impl_->channels; }
int64_t AudioFileReader::length() const noexcept { return impl_->length; }
int64_t AudioFileReader::framePosition() const noexcept { return impl_->position; }

void AudioFileReader::setFramePosition(int64_t frame)
{
    impl_->position = std::clamp<int64_t>(frame, 0, impl_->length);
}

int64_t AudioFileReader::decodedPackets() const noexcept { return impl_->decoded; }

int64_t AudioFileReader::read(PCMBuffer& buffer, int64_t frames) { return impl_->read(buffer, frames); }

} // namespace tavrel
