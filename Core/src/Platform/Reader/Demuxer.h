#pragma once

#include "Platform/Reader/ByteSource.h"
#include "Platform/Reader/RiffLayout.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVStream;

namespace tavrel::reader {

// FFmpeg's text for one of its error codes.
std::string errorText(int error);

class DemuxerInput;

// One opening of FFmpeg's demuxer on a file. The demuxer recognises the
// container and, where the reader does not parse it itself, reads its
// header; it reads the bytes through the reader's own byte source, with the
// RIFF patches applied.
class Demuxer {
public:
    // `editListByFFmpeg` false asks the mov demuxer to leave the edit list to
    // the reader: applying it itself, it builds a second copy of the sample
    // table, tens of megabytes for hours of audio. Other demuxers ignore it.
    // Throws AudioReaderError when FFmpeg does not recognise the file.
    Demuxer(ByteSource& file, const std::filesystem::path& path, const std::vector<Patch>& patches,
            bool editListByFFmpeg);
    ~Demuxer();
    Demuxer(const Demuxer&) = delete;
    Demuxer& operator=(const Demuxer&) = delete;

    AVFormatContext* format() const noexcept { return format_; }

    // The first audio stream: raw ADTS and MP3 streams state no format until
    // decoded, so FFmpeg's "best" stream is not asked for. Throws
    // AudioReaderError when there is none.
    AVStream* audioStream() const;

private:
    std::unique_ptr<DemuxerInput> input_;
    AVFormatContext* format_ = nullptr;
    std::string name_;
};

} // namespace tavrel::reader
