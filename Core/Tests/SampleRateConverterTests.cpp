#include "Platform/SampleRateConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace tavrel;

namespace {

using Status = SampleRateConverter::OutputStatus;
using Input = SampleRateConverter::InputStatus;

// Feeds `source` (per channel) in blocks of varying size, answering "no data
// now" every few requests as a reader that is not ready would.
struct Feeder {
    const std::vector<std::vector<float>>& source;
    PCMBuffer block;
    int64_t position = 0;
    int requests = 0;
    std::mt19937 random{3};

    explicit Feeder(const std::vector<std::vector<float>>& s) : source(s), block(static_cast<int>(s.size()), 6'000) { }

    Input operator()(int64_t frames, const PCMBuffer*& out)
    {
        EXPECT_GT(frames, 0);
        out = nullptr;
        if (++requests % 5 == 0)
            return Input::noDataNow;
        const int64_t total = static_cast<int64_t>(source[0].size());
        if (position >= total)
            return Input::endOfStream;
        const int64_t n = std::min<int64_t>({frames, total - position, static_cast<int64_t>(1 + random() % 6'000)});
        for (size_t c = 0; c < source.size(); ++c)
            std::memcpy(block.channel(static_cast<int>(c)), source[c].data() + position, sizeof(float) * n);
        block.setFrameLength(n);
        position += n;
        out = &block;
        return Input::haveData;
    }
};

std::vector<float> convertAll(SampleRateConverter& converter, const std::vector<std::vector<float>>& source)
{
    Feeder feeder(source);
    SampleRateConverter::InputBlock input = [&](int64_t frames, const PCMBuffer*& out) { return feeder(frames, out); };
    const int channels = converter.channels();
    std::vector<float> output(static_cast<size_t>(777 * channels));
    std::vector<float> all;
    for (int pass = 0; pass < 1'000'000; ++pass) {
        int64_t written = -1;
        const Status status = converter.convert(output.data(), 777, written, input);
        EXPECT_NE(status, Status::error) << converter.errorText();
        EXPECT_GE(written, 0);
        all.insert(all.end(), output.begin(), output.begin() + written * channels);
        if (status == Status::endOfStream || status == Status::error)
            break;
    }
    // Asked again after the end, it stays at the end.
    int64_t written = -1;
    EXPECT_EQ(converter.convert(output.data(), 777, written, input), Status::endOfStream);
    EXPECT_EQ(written, 0);
    return all;
}

struct RatePair {
    double from;
    double to;
    int channels;
};

class RateConversion : public testing::TestWithParam<RatePair> { };

TEST_P(RateConversion, OutputHasTheInputsDurationAndItsSignal)
{
    const RatePair& p = GetParam();
    const int64_t frames = static_cast<int64_t>(p.from * 0.7) + 13;
    const double hz = 1'000;
    std::vector<std::vector<float>> source(static_cast<size_t>(p.channels), std::vector<float>(frames));
    for (int c = 0; c < p.channels; ++c)
        for (int64_t i = 0; i < frames; ++i)
            source[c][i] = static_cast<float>(0.5 * std::sin(2 * M_PI * (hz + 250 * c) * i / p.from));

    SampleRateConverter converter(p.from, p.to, p.channels);
    const auto out = convertAll(converter, source);
    const int64_t expected = std::llround(frames * p.to / p.from);
    ASSERT_EQ(static_cast<int64_t>(out.size()), expected * p.channels);

    // Aligned with the input in time and faithful (away from the ends, where
    // the filter rings).
    double error = 0;
    int64_t count = 0;
    for (int64_t i = expected / 5; i < expected * 4 / 5; ++i)
        for (int c = 0; c < p.channels; ++c) {
            const double ideal = 0.5 * std::sin(2 * M_PI * (hz + 250 * c) * i / p.to);
            error = std::max(error, std::abs(out[i * p.channels + c] - ideal));
            ++count;
        }
    EXPECT_LT(error, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Rates, RateConversion,
                         testing::Values(RatePair{22'050, 32'000, 2}, RatePair{44'100, 48'000, 2},
                                         RatePair{96'000, 48'000, 1}, RatePair{8'000, 32'000, 1},
                                         RatePair{88'200, 44'100, 2}, RatePair{16'000, 48'000, 2},
                                         RatePair{11'025, 32'000, 1}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.from)) + "to" + std::to_string(int(info.param.to)) +
                                    "x" + std::to_string(info.param.channels);
                         });

TEST(SampleRateConverter, EqualRatesPassSamplesThroughUnchanged)
{
    std::mt19937 random(9);
    std::vector<std::vector<float>> source(2, std::vector<float>(20'011));
    for (auto& channel : source)
        for (auto& v : channel) {
            const uint32_t bits = random();
            std::memcpy(&v, &bits, 4); // every bit pattern, NaNs and infinities included
        }
    SampleRateConverter converter(44'100, 44'100, 2);
    const auto out = convertAll(converter, source);
    ASSERT_EQ(out.size(), 2 * source[0].size());
    for (size_t i = 0; i < source[0].size(); ++i)
        for (int c = 0; c < 2; ++c)
            ASSERT_EQ(std::memcmp(&out[2 * i + c], &source[c][i], 4), 0) << "frame " << i;
}

TEST(SampleRateConverter, EmptyInputGivesNoOutput)
{
    std::vector<std::vector<float>> source(1);
    for (double to : {44'100.0, 48'000.0}) {
        SampleRateConverter converter(44'100, to, 1);
        EXPECT_TRUE(convertAll(converter, source).empty());
    }
}

TEST(SampleRateConverter, RefusesImpossibleFormats)
{
    const struct {
        double from, to;
        int channels;
    } cases[] = {{0, 48'000, 2}, {44'100, -1, 2}, {NAN, 48'000, 1}, {44'100, 48'000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_THROW(SampleRateConverter(c.from, c.to, c.channels), SampleRateConverterError);
    }
}

} // namespace
