#pragma once

#include <stdexcept>

namespace tavrel {

// The audio reader's own failures (a file that is not audio, a decode error).
// The engine maps them where it must and lets them pass through elsewhere.
class AudioReaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The audio writer's own refusals: an output name whose extension names no
// format it writes, or a muxer failure that is not the file system's.
class AudioWriterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavrel
