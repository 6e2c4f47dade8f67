#include "Platform/Reader/RiffLayout.h"

#include <algorithm>
#include <cstring>

namespace tavrel::reader {

RiffLayout readRiffLayout(ByteSource& file)
{
    RiffLayout layout;
    const uint8_t* p = file.at(0, 12);
    if (!p || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return layout;
    layout.wave = true;
    const int64_t size = file.size();
    // The stated size of the field at `field`, no more than runs to `end`.
    auto bounded = [&](int64_t field, uint32_t stated, int64_t end) {
        const int64_t room = std::max<int64_t>(end - (field + 4), 0);
        if (stated <= room)
            return int64_t(stated);
        layout.patches.push_back({field, static_cast<uint32_t>(room)});
        return room;
    };
    bounded(4, littleEndian32(p + 4), size);

    // Enough for any file a program writes; beyond it the size cap of
    // prepareFFmpeg still bounds what the demuxer allocates.
    constexpr int mostChunks = 4'096;
    auto walk = [&](auto& self, int64_t from, int64_t end, bool top) -> void {
        int64_t at = from;
        for (int n = 0; n < mostChunks && at + 8 <= end; ++n) {
            const uint8_t* chunk = file.at(at, 8);
            if (!chunk)
                return;
            const bool data = std::memcmp(chunk, "data", 4) == 0;
            const bool list = std::memcmp(chunk, "LIST", 4) == 0;
            const bool format = std::memcmp(chunk, "fmt ", 4) == 0;
            const uint32_t stated = littleEndian32(chunk + 4);
            const int64_t bytes = bounded(at + 4, stated, end);
            if (top && format && bytes >= 16) {
                const uint8_t* fields = file.at(at + 8, 16);
                if (fields && littleEndian32(fields + 4) == 0) {
                    layout.noSampleRate = true;
                    layout.patches.push_back({at + 8 + 4, 1});
                }
            }
            if (top && data && layout.dataOffset < 0) {
                layout.dataOffset = at + 8;
                // A data size of 0 is a stream that was never finished: its
                // data runs to the end, and no chunk follows that FFmpeg reads.
                layout.dataBytes = stated == 0 ? end - layout.dataOffset : bytes;
                if (stated == 0)
                    return;
            }
            if (top && list && bytes >= 4)
                self(self, at + 12, at + 8 + bytes, false);
            at += 8 + bytes + (bytes & 1);
        }
    };
    walk(walk, 12, size, true);
    return layout;
}

} // namespace tavrel::reader
