// The host compiled into the test, so that a test can damage an instance the
// way a faulty module would and watch the trap come back.
#include "RNNoiseHost.cpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr int frame = 480;

std::vector<float> testFrame(int seed)
{
    std::vector<float> samples(frame);
    for (int i = 0; i < frame; ++i)
        samples[i] = 8000.0f * std::sin(0.05f * static_cast<float>(i * (seed + 1)));
    return samples;
}

struct StateDeleter {
    void operator()(DenoiseState* s) const { rnnoise_destroy(s); }
};
using State = std::unique_ptr<DenoiseState, StateDeleter>;

State create()
{
    State state(rnnoise_create(nullptr));
    EXPECT_NE(state, nullptr);
    return state;
}

// Points the library's state outside linear memory: its next access traps.
void damage(DenoiseState& s) { s.state = 0xFFFFFF00u; }

} // namespace

TEST(RNNoiseHost, CreatesOnlyTheBuiltInModel)
{
    EXPECT_EQ(rnnoise_get_frame_size(), frame);
    EXPECT_EQ(rnnoise_create(reinterpret_cast<RNNModel*>(16)), nullptr);
    rnnoise_destroy(nullptr);
}

TEST(RNNoiseHost, TrapBecomesAnExceptionAndDiscardsTheInstance)
{
    State state = create();
    const auto in = testFrame(1);
    std::vector<float> out(frame);
    rnnoise_process_frame(state.get(), out.data(), in.data());

    damage(*state);
    EXPECT_THROW(rnnoise_process_frame(state.get(), out.data(), in.data()), tavrel::RNNoiseTrap);
    EXPECT_FALSE(state->instantiated);
    // Discarded for good, even though the damage was only in one field.
    state->state = 0;
    EXPECT_THROW(rnnoise_process_frame(state.get(), out.data(), in.data()), tavrel::RNNoiseTrap);
}

TEST(RNNoiseHost, TrapsOnOneThreadLeaveOtherInstancesUntouched)
{
    const auto in = testFrame(2);
    // What a healthy state gives for ten frames, computed alone.
    std::vector<float> expected(frame);
    {
        State state = create();
        for (int i = 0; i < 10; ++i)
            rnnoise_process_frame(state.get(), expected.data(), in.data());
    }

    std::atomic<int> trapsCaught{0};
    std::vector<std::thread> threads;
    std::vector<float> healthy(frame);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            State state = create();
            std::vector<float> out(frame);
            for (int i = 0; i < 10; ++i) {
                if (t > 0 && i == 5)
                    damage(*state);
                try {
                    rnnoise_process_frame(state.get(), out.data(), in.data());
                } catch (const tavrel::RNNoiseTrap&) {
                    ++trapsCaught;
                    return;
                }
            }
            healthy = out;
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(trapsCaught, 3);
    EXPECT_EQ(healthy, expected);
}

TEST(RNNoiseHost, ImportsStayInsideLinearMemory)
{
    State state = create();
    wasm_rt_memory_t& memory = memoryOf(state->module);
    const uint32_t size = memory.size;

    const auto copyPast = [&] { RNNOISE_IMPORT_MEMCPY(&state->imports, size - 8, 0, 16); };
    EXPECT_EQ(guarded(copyPast), WASM_RT_TRAP_OOB);
    const auto copyFrom = [&] { RNNOISE_IMPORT_MEMCPY(&state->imports, 0, UINT32_MAX, 2); };
    EXPECT_EQ(guarded(copyFrom), WASM_RT_TRAP_OOB);

    memory.data[100] = 42;
    const auto copyInside = [&] { RNNOISE_IMPORT_MEMCPY(&state->imports, 200, 100, 1); };
    EXPECT_EQ(guarded(copyInside), WASM_RT_TRAP_NONE);
    EXPECT_EQ(memory.data[200], 42);

    EXPECT_EQ(RNNOISE_IMPORT_RESIZE_HEAP(&state->imports, 4294901761u), 0u);
    EXPECT_EQ(RNNOISE_IMPORT_RESIZE_HEAP(&state->imports, size + 1), 1u);
    EXPECT_GT(memory.size, size);
    EXPECT_EQ(memory.size % 65536, 0u);
    EXPECT_EQ(memory.data[200], 42);
}
