#include "ModelTestSupport.h"

#include "L.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace modeltest;

class ConverterModelPlayback : public testing::Test {
protected:
    void SetUp() override
    {
        model = harness.makeModel();
        file = writeRecording(harness.sources() / "take.wav", 1);
        other = writeRecording(harness.sources() / "other.wav", 1);
        harness.players->defaultDuration = 10;
    }

    // Starts `url` in full and waits for its player.
    FakeAudioPlayer& start(const fs::path& url)
    {
        model->play(url, PlaybackMode::wholeFile);
        settle();
        EXPECT_TRUE(model->isPlaying());
        return *harness.players->last();
    }

    // Waits for the next tick of the running position timer; the model's
    // handler has seen it when the spy does.
    void waitForTick()
    {
        QTimer* timer = nullptr;
        for (QTimer* candidate : model->findChildren<QTimer*>())
            if (candidate->isActive())
                timer = candidate;
        ASSERT_NE(timer, nullptr);
        QSignalSpy ticks(timer, &QTimer::timeout);
        ASSERT_TRUE(ticks.wait(5'000));
    }

    ModelHarness harness;
    std::unique_ptr<ConverterModel> model;
    fs::path file;
    fs::path other;
};

TEST_F(ConverterModelPlayback, TapsToggleAndTheEndRewinds)
{
    model->play(file, PlaybackMode::wholeFile);
    EXPECT_EQ(model->playingURL(), file) << "set before the player exists";
    model->play(file, PlaybackMode::wholeFile);
    settle();
    ASSERT_EQ(harness.players->created.size(), 1u) << "a second tap while preparing does nothing";
    FakeAudioPlayer& player = *harness.players->last();
    EXPECT_TRUE(model->isPlaying());
    EXPECT_EQ(model->playbackDuration(), 10);
    EXPECT_EQ(harness.session->calls, (std::vector<std::string>{"configure", "activate"}));

    player.advanceTo(4);
    model->play(file, PlaybackMode::wholeFile);
    EXPECT_FALSE(model->isPlaying());
    model->play(file, PlaybackMode::wholeFile);
    EXPECT_TRUE(model->isPlaying());
    EXPECT_EQ(player.currentTime(), 4) << "resumes where it paused";

    player.finishOnOtherThread();
    settle();
    EXPECT_FALSE(model->isPlaying());
    EXPECT_EQ(model->playbackTime(), 10);
    EXPECT_EQ(model->playbackFraction(), 1);
    model->play(file, PlaybackMode::wholeFile);
    EXPECT_TRUE(model->isPlaying());
    EXPECT_EQ(player.currentTime(), 0) << "played to its end: starts again from 0";
    EXPECT_EQ(harness.players->created.size(), 1u);
}

TEST_F(ConverterModelPlayback, TimerFollowsThePlayerExceptWhileScrubbing)
{
    FakeAudioPlayer& player = start(file);
    player.advanceTo(2.5);
    EXPECT_TRUE(waitUntil([&] { return model->playbackTime() == 2.5; }));
    EXPECT_DOUBLE_EQ(model->playbackFraction(), 0.25);

    model->setScrubbing(true);
    EXPECT_FALSE(model->isPlaying());
    EXPECT_FALSE(player.isPlaying());
    model->seek(6);
    player.advanceTo(7);
    waitForTick();
    EXPECT_EQ(model->playbackTime(), 6) << "the timer leaves the dragged position alone";
    model->setScrubbing(false);
    EXPECT_TRUE(model->isPlaying()) << "a drag that began while playing resumes";

    model->play(file, PlaybackMode::wholeFile);
    model->setScrubbing(true);
    model->setScrubbing(false);
    EXPECT_FALSE(model->isPlaying()) << "a drag that began while paused stays paused";
}

TEST_F(ConverterModelPlayback, SeekIsClampedToTheFile)
{
    model->seek(3);
    EXPECT_EQ(model->playbackTime(), 0) << "nothing loaded";
    FakeAudioPlayer& player = start(file);
    struct Case {
        double to;
        double expected;
    } cases[] = {{-5, 0}, {4, 4}, {20, 10}, {std::nan(""), 10}, {INFINITY, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        model->seek(c.to);
        EXPECT_EQ(model->playbackTime(), c.expected);
        EXPECT_EQ(player.currentTime(), c.expected);
    }
}

TEST_F(ConverterModelPlayback, RatesAreOneOfSixAndOutliveThePlayer)
{
    for (float rate : ConverterModel::playbackRates()) {
        SCOPED_TRACE(rate);
        model->setPlaybackRate(rate);
        EXPECT_EQ(model->playbackRate(), rate);
    }
    for (float refused : {1.1f, 0.25f, 3.0f, NAN}) {
        SCOPED_TRACE(refused);
        model->setPlaybackRate(refused);
        EXPECT_EQ(model->playbackRate(), 2.0f);
    }

    FakeAudioPlayer& first = start(file);
    EXPECT_EQ(first.rate(), 2.0f);
    model->play(file, PlaybackMode::wholeFile);
    model->setPlaybackRate(0.75f);
    EXPECT_EQ(first.rate(), 0.75f);
    EXPECT_FALSE(model->isPlaying()) << "a rate change neither starts nor pauses";

    model->stopPlayback();
    EXPECT_EQ(model->playbackRate(), 0.75f);
    FakeAudioPlayer& second = start(other);
    EXPECT_EQ(second.rate(), 0.75f);
}

TEST_F(ConverterModelPlayback, StopForgetsEverythingAndGivesTheSessionBack)
{
    model->stopPlayback();
    EXPECT_TRUE(harness.session->calls.empty()) << "nothing loaded: the session is not touched";

    start(file);
    model->stopPlayback();
    EXPECT_FALSE(model->playingURL().has_value());
    EXPECT_FALSE(model->isPlaying());
    EXPECT_EQ(model->playbackTime(), 0);
    EXPECT_EQ(model->playbackDuration(), 0);
    EXPECT_EQ(model->playbackFraction(), 0);
    EXPECT_EQ(harness.session->calls.back(), "deactivate(notify)");
}

TEST_F(ConverterModelPlayback, FailuresShowThePlaybackText)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"file cannot be opened",
         [&] { harness.players->failure = std::make_exception_ptr(AudioPlayerError("no channels")); }},
        {"player refuses to start", [&] { harness.players->playSucceeds = false; }},
        {"session cannot be activated", [&] { harness.session->failActivate = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness.players->failure = nullptr;
        harness.players->playSucceeds = true;
        harness.session->failActivate = false;
        model->setErrorMessage(std::nullopt);
        c.arrange();
        model->play(file, PlaybackMode::wholeFile);
        settle();
        EXPECT_EQ(model->errorMessage(), L::text("error.playback"));
        EXPECT_FALSE(model->playingURL().has_value());
        EXPECT_FALSE(model->isPlaying());
    }
}

TEST_F(ConverterModelPlayback, LateResultsNeverOverwriteANewerRequest)
{
    // A clip of a missing file fails, but only after a newer request began:
    // the failure is silent and the newer playback stands.
    model->play(harness.sources() / "missing.wav", PlaybackMode::excerpt, 0, std::nullopt, RepairPreviewKind::original);
    model->play(file, PlaybackMode::wholeFile);
    settle();
    EXPECT_FALSE(model->errorMessage().has_value());
    EXPECT_EQ(model->playingURL(), file);
    ASSERT_EQ(harness.players->created.size(), 1u);
    EXPECT_EQ(harness.players->last()->file(), file);

    // A clip being written when playback stops is voided and removed.
    model->play(file, PlaybackMode::excerpt, 0, std::nullopt, RepairPreviewKind::original);
    model->stopPlayback();
    settle();
    EXPECT_EQ(harness.players->created.size(), 1u);
    EXPECT_TRUE(harness.temporaryFiles().empty());
    EXPECT_FALSE(model->errorMessage().has_value());

    // The end of a player that is replaced before its report arrives changes
    // nothing for the new one.
    FakeAudioPlayer& old = start(other);
    old.finishOnOtherThread();
    model->play(file, PlaybackMode::wholeFile);
    settle();
    EXPECT_EQ(harness.players->last()->file(), file);
    EXPECT_TRUE(model->isPlaying());
    EXPECT_EQ(model->playbackTime(), 0);
}

TEST_F(ConverterModelPlayback, SourceReplacesAPlayingExcerpt)
{
    model->play(file, PlaybackMode::excerpt, 0, std::nullopt, RepairPreviewKind::repaired);
    settle();
    ASSERT_EQ(harness.players->created.size(), 1u);
    const fs::path clip = harness.players->last()->file();
    EXPECT_EQ(model->playingURL(), file);

    model->play(file, PlaybackMode::wholeFile);
    settle();
    EXPECT_FALSE(fs::exists(clip));
    EXPECT_EQ(harness.players->last()->file(), file);
    EXPECT_EQ(model->repairPreviewKind(), RepairPreviewKind::none);
    EXPECT_EQ(model->playbackTime(), 0);
}

} // namespace
