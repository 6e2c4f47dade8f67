#include "AutomaticReviewGate.h"

#include "Support/WavFixtures.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <optional>

namespace {

using tavrel::ReviewPromptPolicy;
using Instant = ReviewPromptPolicy::Instant;

constexpr double day = 86'400;
const Instant start{std::chrono::duration<double>(1'700'000'000)};

Instant after(double seconds) { return start + std::chrono::duration<double>(seconds); }

class AutomaticReviewGateTest : public testing::Test {
protected:
    tavrel::fixtures::TemporaryFolder folder;
    QSettings defaults{QString::fromStdString((folder / "defaults.ini").string()), QSettings::IniFormat};

    std::optional<ReviewPromptPolicy> stored() const
    {
        const QVariant value = defaults.value(AutomaticReviewGate::historyKey);
        if (!value.isValid())
            return std::nullopt;
        return ReviewPromptPolicy::decode(value.toByteArray().toStdString());
    }
};

} // namespace

TEST_F(AutomaticReviewGateTest, FirstShareOfAVersionRequestsAndRecordsIt)
{
    EXPECT_TRUE(AutomaticReviewGate::consumeSuccessfulExport(defaults, QStringLiteral("1.2"), start));
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->requestedVersions(), std::set<std::string>{"1.2"});
    EXPECT_EQ(stored()->lastRequestAt(), start);
    // Stored as data, not as text.
    EXPECT_EQ(defaults.value(AutomaticReviewGate::historyKey).typeId(), QMetaType::QByteArray);

    const auto first = stored();
    EXPECT_FALSE(AutomaticReviewGate::consumeSuccessfulExport(defaults, QStringLiteral("1.2"), after(200 * day)));
    EXPECT_EQ(stored(), first);
}

TEST_F(AutomaticReviewGateTest, NextVersionWaitsForTheCooldown)
{
    ASSERT_TRUE(AutomaticReviewGate::consumeSuccessfulExport(defaults, QStringLiteral("1.2"), start));
    struct {
        const char* name;
        double seconds;
        bool requests;
    } cases[] = {
        {"one day later", day, false},
        {"clock set back", -day, false},
        {"a second short of 90 days", 90 * day - 1, false},
        {"90 days later", 90 * day, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = stored();
        EXPECT_EQ(AutomaticReviewGate::consumeSuccessfulExport(defaults, QStringLiteral("1.3"), after(c.seconds)),
                  c.requests);
        if (!c.requests) {
            EXPECT_EQ(stored(), before);
        }
    }
    EXPECT_EQ(stored()->lastRequestAt(), after(90 * day));
}

TEST_F(AutomaticReviewGateTest, UnreadableHistoryIsKeptAndNeverRequests)
{
    const QByteArray broken[] = {"not json", "{}", R"({"requestedVersions": "1.0"})",
                                 R"({"requestedVersions": [], "lastRequestAt": "yesterday"})"};
    for (const QByteArray& bytes : broken) {
        SCOPED_TRACE(bytes.toStdString());
        defaults.setValue(AutomaticReviewGate::historyKey, bytes);
        EXPECT_FALSE(AutomaticReviewGate::consumeSuccessfulExport(defaults, QStringLiteral("1.2"), start));
        EXPECT_EQ(defaults.value(AutomaticReviewGate::historyKey).toByteArray(), bytes);
    }
}

TEST_F(AutomaticReviewGateTest, EmptyVersionNeverRequests)
{
    EXPECT_FALSE(AutomaticReviewGate::consumeSuccessfulExport(defaults, QString(), start));
    EXPECT_FALSE(defaults.contains(AutomaticReviewGate::historyKey));
}
