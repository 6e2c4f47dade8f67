#include "Support/ReadBack.h"

#include <gtest/gtest.h>

namespace tavrel::fixtures {

std::vector<float> readAll(AudioFileReader& reader, int64_t block, int64_t* reads)
{
    PCMBuffer buffer(reader.channels(), block);
    std::vector<float> out;
    int64_t count = 0;
    while (true) {
        const int64_t n = reader.read(buffer);
        EXPECT_EQ(n, buffer.frameLength());
        if (n == 0)
            break;
        ++count;
        for (int64_t i = 0; i < n; ++i)
            for (int c = 0; c < reader.channels(); ++c)
                out.push_back(buffer.channel(c)[i]);
    }
    if (reads)
        *reads = count;
    return out;
}

} // namespace tavrel::fixtures
