#include "Platform/FFmpegSetup.h"

extern "C" {
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <cstdarg>
#include <cstdlib>
#include <mutex>

namespace tavrel {

namespace {

// Drops every message. Installed as the callback rather than only lowering
// the level, so that a later av_log_set_level elsewhere in the process does
// not bring the messages back.
void discard(void*, int, const char*, va_list) { }

} // namespace

void prepareFFmpeg()
{
    static std::once_flag once;
    std::call_once(once, [] {
        av_max_alloc(largestFFmpegAllocation);
        const char* debug = std::getenv("TAVREL_FFMPEG_LOG");
        if (debug && *debug) {
            av_log_set_level(AV_LOG_WARNING);
        } else {
            av_log_set_level(AV_LOG_QUIET);
            av_log_set_callback(discard);
        }
    });
}

} // namespace tavrel
