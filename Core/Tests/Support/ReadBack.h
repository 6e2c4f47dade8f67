#pragma once

#include "Platform/AudioFileReader.h"

#include <cstdint>
#include <vector>

namespace tavrel::fixtures {

// Every frame from the reader's position on, read in blocks of `block`
// frames, interleaved; `reads` gets the number of reads that gave frames.
// Each read's count must be the buffer's frame length.
std::vector<float> readAll(AudioFileReader& reader, int64_t block, int64_t* reads = nullptr);

} // namespace tavrel::fixtures
