/*
 * Checks that PlaybackController signals repairedExcerptStarted only when a playback carries a
 * repair plan. It also checks that playing a missing file reports one failure with the playback
 * message key and leaves nothing playing.
 */
#include "ModelTestSupport.h"

#include "PlaybackController.h"

#include "TavrelCore/ClickRepair.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace modeltest;

// Only a playback given a repair plan counts as a heard repaired excerpt,
// and a failure names the playback text, once per request.
TEST(PlaybackController, ReportsHeardRepairsAndFailures)
{
    tavrel::fixtures::TemporaryFolder folder;
    auto players = std::make_shared<FakeAudioPlayerFactory>();
    auto session = std::make_shared<FakeAudioSession>();
    PlaybackController player(players, session, folder.path());
    const fs::path file = writeRecording(folder / "take.wav", 2, {1.0});
    // The recording has one click at 1.0 s, so analysis must find exactly one repair; the progress
    // callback is ignored.
    const auto plan = tavrel::ClickRepair::analyze(file, [](double) {});
    ASSERT_EQ(plan.count(), 1);

    QSignalSpy heard(&player, &PlaybackController::repairedExcerptStarted);
    std::vector<QString> failures;
    QObject::connect(&player, &PlaybackController::failed,
                     [&](const UserMessage& message) { failures.push_back(message.key()); });
    const struct {
        const char* name;
        std::optional<tavrel::ClickRepairPlan> repair;
        RepairPreviewKind kind;
        int heard;
    } cases[] = {
        {"unchanged excerpt", std::nullopt, RepairPreviewKind::original, 0},
        {"repaired excerpt", plan, RepairPreviewKind::repaired, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the spy gives each case its own count of repairedExcerptStarted signals.
        heard.clear();
        player.play(file, PlaybackMode::excerpt, 0.5, c.repair, c.kind);
        ASSERT_TRUE(waitUntil([&] { return player.isPlaying(); }));
        EXPECT_EQ(heard.count(), c.heard);
        EXPECT_EQ(player.repairPreviewKind(), c.kind);
    }
    EXPECT_TRUE(failures.empty());

    player.play(folder / "missing.wav", PlaybackMode::excerpt, 0, std::nullopt, RepairPreviewKind::original);
    ASSERT_TRUE(waitUntil([&] { return !failures.empty(); }));
    // settle lets any later posted failure arrive, so the check below also proves no second
    // failure was reported.
    settle();
    EXPECT_EQ(failures, std::vector<QString>{"error.playback"});
    EXPECT_FALSE(player.playingURL().has_value());
}

} // namespace
