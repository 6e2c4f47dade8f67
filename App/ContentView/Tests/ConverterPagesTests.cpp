#include "ConverterPages.h"

#include "AppLanguageSettings.h"
#include "WaveformBars.h"

#include <QVariantMap>

#include <gtest/gtest.h>

#include <limits>

namespace {

RepairPlanSummary plan(int count, bool complete, QList<double> positions = {})
{
    return {true, count, positions, complete};
}

} // namespace

TEST(ConverterPages, ChoosesTheRepairCardsState)
{
    struct {
        const char* name;
        bool analysing;
        RepairPlanSummary plan;
        RepairCardState state;
    } cases[] = {
        {"analysing wins over a plan", true, plan(3, true, {1.0, 2.0, 3.0}), RepairCardState::Analysing},
        {"no plan", false, RepairPlanSummary::of(std::nullopt), RepairCardState::NotScanned},
        {"stopped at the limit, whatever the count", false, plan(256, false), RepairCardState::TooDense},
        {"incomplete and empty", false, plan(0, false), RepairCardState::TooDense},
        {"none found", false, plan(0, true), RepairCardState::NoneFound},
        {"found", false, plan(1, true, {0.5}), RepairCardState::Found},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConverterPages::repairState(c.analysing, c.plan), c.state);
    }
}

TEST(ConverterPages, TellsAuditionsFromPlaybackOfTheWholeFile)
{
    using P = ConverterPages;
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/take.wav"));
    const QUrl other = QUrl::fromLocalFile(QStringLiteral("/tmp/other.wav"));
    for (const RepairPreviewKind kind :
         {RepairPreviewKind::None, RepairPreviewKind::Original, RepairPreviewKind::Repaired}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(P::isCurrent(file, kind, file), kind == RepairPreviewKind::None);
        EXPECT_FALSE(P::isCurrent(other, kind, file));
        // The waveform follows any playback of its file.
        EXPECT_TRUE(P::isPlayingFile(file, file));
        EXPECT_FALSE(P::isPlayingFile(other, file));
    }
    EXPECT_FALSE(P::isCurrent(QUrl(), RepairPreviewKind::None, QUrl()));
}

TEST(ConverterPages, PlayedShareMovesInWholeBars)
{
    struct {
        double fraction;
        int bars;
        double share;
    } cases[] = {
        {0, 56, 0}, {0.001, 56, 1.0 / 56}, {0.25, 56, 14.0 / 56}, {0.2501, 56, 15.0 / 56}, {0.999, 56, 1},
        {1, 56, 1}, {1.5, 56, 1},          {0.5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        const double share = ConverterPages::playedShare(c.fraction, c.bars);
        EXPECT_DOUBLE_EQ(share, c.share);
        // The bars drawn played are the same as for the exact share.
        for (int bar = 0; bar < c.bars; ++bar)
            EXPECT_EQ(WaveformBars::isPlayed(bar, c.bars, share), WaveformBars::isPlayed(bar, c.bars, c.fraction));
    }
}

TEST(WaveformProgress, FollowsThePositionInWholeBarsWhilePlaying)
{
    WaveformProgress progress;
    int changes = 0;
    QObject::connect(&progress, &WaveformProgress::shareChanged, [&] { ++changes; });
    progress.setBars(4);
    progress.setFraction(0.1);
    EXPECT_EQ(progress.share(), 0);
    progress.setActive(true);
    EXPECT_EQ(progress.share(), 0.25);
    // Inside the same bar the share holds still.
    progress.setFraction(0.2);
    progress.setFraction(0.25);
    EXPECT_EQ(changes, 1);
    progress.setFraction(0.3);
    EXPECT_EQ(progress.share(), 0.5);
    progress.setActive(false);
    EXPECT_EQ(progress.share(), 0);
    EXPECT_EQ(changes, 3);
}

// Two decimals after a point wherever the language writes 0-9; Arabic writes
// its own digits and their separator.
TEST(ConverterPages, WritesClickPositionsWithTwoDecimalsInTheLanguagesDigits)
{
    const RepairPlanSummary found = plan(2, true, {3.14159, 61.004});
    const struct {
        const char* language;
        const char* first;
        const char* second;
    } cases[] = {
        {"en", "Click 1 at 3.14 s", "Click 2 at 61.00 s"},
        {"de", "Knackser 1 bei 3.14 s", "Knackser 2 bei 61.00 s"},
        {"ar", "النقرة ١ عند ٣٫١٤ ث", "النقرة ٢ عند ٦١٫٠٠ ث"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        AppLanguageSettings::shared().setSelectionCode(QString::fromLatin1(c.language));
        EXPECT_EQ(ConverterPages::clickPosition(found, 0), QString::fromUtf8(c.first));
        EXPECT_EQ(ConverterPages::clickPosition(found, 1), QString::fromUtf8(c.second));
    }
    AppLanguageSettings::shared().setSelectionCode(QStringLiteral("en"));
}

// The count picks the plural form of the language in effect (Arabic names one
// and two in words) and is written in its digits.
TEST(ConverterPages, CountsTheClicksFoundInTheLanguagesPluralForms)
{
    const struct {
        const char* language;
        int count;
        const char* text;
    } cases[] = {
        {"en", 1, "1 click found"},         {"en", 12, "12 clicks found"}, {"pl", 2, "Znaleziono 2 trzaski"},
        {"pl", 5, "Znaleziono 5 trzasków"}, {"ar", 2, "عُثر على نقرتين"},   {"ar", 3, "عُثر على ٣ نقرات"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        AppLanguageSettings::shared().setSelectionCode(QString::fromLatin1(c.language));
        EXPECT_EQ(ConverterPages::clicksFound(plan(c.count, true)), QString::fromUtf8(c.text));
    }
    AppLanguageSettings::shared().setSelectionCode(QStringLiteral("en"));
}

TEST(ConverterPages, HidesThePositionOfAClickOutsideThePlan)
{
    const RepairPlanSummary found = plan(2, true, {1.5, 2.5});
    for (int index : {-1, 2, 7})
        EXPECT_EQ(ConverterPages::clickPosition(found, index), QString()) << index;
    EXPECT_EQ(ConverterPages::clickPosition(plan(1, true, {std::numeric_limits<double>::quiet_NaN()}), 0), QString());
    EXPECT_EQ(ConverterPages::clickPosition(RepairPlanSummary::of(std::nullopt), 0), QString());
}

TEST(ConverterPages, WritesSpeedsTimesAndFacts)
{
    const struct {
        double rate;
        const char* text;
        const char* identifier;
    } speeds[] = {
        {0.5, "0.5×", "speed-0.5"},    {0.75, "0.75×", "speed-0.75"}, {1.0, "1×", "speed-1"},
        {1.25, "1.25×", "speed-1.25"}, {1.5, "1.5×", "speed-1.5"},    {2.0, "2×", "speed-2"},
    };
    AppLanguageSettings::shared().setSelectionCode(QStringLiteral("de"));
    for (const auto& s : speeds) {
        EXPECT_EQ(ConverterPages::speed(s.rate), QString::fromUtf8(s.text));
        EXPECT_EQ(ConverterPages::speedIdentifier(s.rate), QString::fromUtf8(s.identifier));
    }
    // Arabic digits in the texts; the identifiers are no text.
    AppLanguageSettings::shared().setSelectionCode(QStringLiteral("ar"));
    EXPECT_EQ(ConverterPages::speed(1.5), QStringLiteral("١٫٥×"));
    EXPECT_EQ(ConverterPages::speedIdentifier(1.5), QStringLiteral("speed-1.5"));
    EXPECT_EQ(ConverterPages::timeLine(35, 185), QStringLiteral("٠:٣٥ / ٣:٠٥"));
    AppLanguageSettings::shared().setSelectionCode(QStringLiteral("en"));
    EXPECT_EQ(ConverterPages::timeLine(0, 185), QStringLiteral("0:00 / 3:05"));
    EXPECT_TRUE(ConverterPages::facts(185, 2'900'000).startsWith(QStringLiteral("3:05 \u00B7 ")));
}

TEST(ConverterPages, NamesTheFormatAndListsTheQualities)
{
    EXPECT_EQ(ConverterPages::formatName(QUrl::fromLocalFile(QStringLiteral("/a/take.wav"))), QStringLiteral("WAV"));
    EXPECT_EQ(ConverterPages::formatName(QUrl::fromLocalFile(QStringLiteral("/a/take.v2.m4a"))), QStringLiteral("M4A"));
    EXPECT_EQ(ConverterPages::formatName(QUrl::fromLocalFile(QStringLiteral("/a/take"))), QString());

    const QVariantList options = ConverterPages::qualityOptions();
    ASSERT_EQ(options.size(), 4);
    const int rates[] = {96, 128, 192, 320};
    const char* keys[] = {"quality.compact", "quality.standard", "quality.high", "quality.maximum"};
    for (int i = 0; i < 4; ++i) {
        const QVariantMap option = options[i].toMap();
        EXPECT_EQ(option[QStringLiteral("kbps")].toInt(), rates[i]);
        EXPECT_EQ(option[QStringLiteral("titleKey")].toString(), QString::fromLatin1(keys[i]));
        EXPECT_EQ(option[QStringLiteral("detailKey")].toString(), QString::fromLatin1(keys[i]) + "Detail");
        EXPECT_EQ(option[QStringLiteral("recommended")].toBool(), rates[i] == 128);
    }
}
