#include "ReviewCheck.h"

#include "AutomaticReviewGate.h"
#include "FakeExportServices.h"

#include "Support/WavFixtures.h"

#include <gtest/gtest.h>

namespace {

class ReviewCheckTest : public testing::Test {
protected:
    bool historyWritten() { return fake.services().openDefaults()->contains(AutomaticReviewGate::historyKey); }

    tavrel::fixtures::TemporaryFolder folder;
    FakeExportServices fake{QString::fromStdString((folder / "defaults.ini").string())};
};

} // namespace

TEST_F(ReviewCheckTest, RequestsTwoSecondsAfterACompletedShare)
{
    ReviewCheck check(fake.services(), nullptr);
    EXPECT_TRUE(fake.delays.pending().empty());

    check.setCandidate(1);
    ASSERT_EQ(fake.delays.pending().size(), 1u);
    EXPECT_EQ(fake.delays.pending().front()->duration, std::chrono::milliseconds(2'000));
    EXPECT_EQ(fake.reviews->requests, 0);

    fake.delays.elapse();
    EXPECT_EQ(fake.reviews->requests, 1);
    EXPECT_TRUE(historyWritten());

    // The same version does not ask twice.
    check.setCandidate(2);
    fake.delays.elapse();
    EXPECT_EQ(fake.reviews->requests, 1);
}

TEST_F(ReviewCheckTest, SharesInQuickSuccessionLeadToOneCheckAfterTheLast)
{
    ReviewCheck check(fake.services(), nullptr);
    check.setCandidate(1);
    check.setCandidate(2);
    ASSERT_EQ(fake.delays.entries.size(), 2u);
    EXPECT_TRUE(fake.delays.entries[0]->cancelled);
    EXPECT_EQ(fake.delays.pending().size(), 1u);
    fake.delays.elapse();
    EXPECT_EQ(fake.reviews->requests, 1);
}

// Only a change of the count restarts the wait; the same value set again
// (a binding re-evaluated) leaves the running wait as it is.
TEST_F(ReviewCheckTest, TheSameCountAgainKeepsTheWait)
{
    ReviewCheck check(fake.services(), nullptr);
    check.setCandidate(1);
    check.setCandidate(1);
    ASSERT_EQ(fake.delays.entries.size(), 1u);
    EXPECT_FALSE(fake.delays.entries[0]->cancelled);
    fake.delays.elapse();
    EXPECT_EQ(fake.reviews->requests, 1);
}

TEST_F(ReviewCheckTest, EndsWithoutARequestOrHistory)
{
    struct {
        const char* name;
        bool foreground;
        bool shareOpen;
    } cases[] = {
        {"gone to the background", false, false},
        {"a new share is open", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReviewCheck check(fake.services(), nullptr);
        check.setCandidate(1);
        fake.foreground = c.foreground;
        check.setShareOpen(c.shareOpen);
        fake.delays.elapse();
        EXPECT_EQ(fake.reviews->requests, 0);
        EXPECT_FALSE(historyWritten());
    }
}

TEST_F(ReviewCheckTest, LeavingTheScreenCancelsTheWait)
{
    {
        ReviewCheck check(fake.services(), nullptr);
        check.setCandidate(1);
    }
    EXPECT_TRUE(fake.delays.pending().empty());
    EXPECT_EQ(fake.reviews->requests, 0);
}
