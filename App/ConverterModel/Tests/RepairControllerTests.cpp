#include "ModelTestSupport.h"

#include "RepairController.h"

#include <gtest/gtest.h>

namespace {

using namespace modeltest;

class RepairControllerTest : public testing::Test {
protected:
    void analyze(double seconds, std::vector<double> clicks)
    {
        repair.analyze(writeRecording(folder / "take.wav", seconds, std::move(clicks)));
        ASSERT_TRUE(repair.isAnalyzing());
        ASSERT_TRUE(waitUntil([&] { return !repair.isAnalyzing(); }));
        ASSERT_TRUE(repair.repairPlan().has_value());
    }

    tavrel::fixtures::TemporaryFolder folder;
    RepairController repair;
};

TEST_F(RepairControllerTest, ExcerptsStartThreeSecondsBeforeEachClick)
{
    analyze(14, {1.2, 10.0});
    const double starts[] = {0, 7.0};
    for (const double start : starts) {
        SCOPED_TRACE(start);
        for (const bool repaired : {false, true}) {
            const auto excerpt = repair.excerpt(repaired);
            ASSERT_TRUE(excerpt.has_value());
            EXPECT_NEAR(excerpt->start, start, 0.001);
            EXPECT_EQ(excerpt->kind, repaired ? RepairPreviewKind::repaired : RepairPreviewKind::original);
            EXPECT_EQ(excerpt->repair, repaired ? repair.repairPlan() : std::nullopt);
        }
        repair.nextPosition();
    }
    EXPECT_EQ(repair.repairIndex(), 0) << "after the last click, the first";
}

TEST_F(RepairControllerTest, PlanReachesAConversionOnlyWhenHeardAndSwitchedOn)
{
    analyze(2, {1.0});
    EXPECT_FALSE(repair.planForConversion()) << "neither";
    repair.setUseClickRepair(true);
    EXPECT_FALSE(repair.planForConversion()) << "switched on, not heard";
    repair.markPreviewed();
    EXPECT_EQ(repair.planForConversion(), repair.repairPlan()) << "both";
    repair.setUseClickRepair(false);
    EXPECT_FALSE(repair.planForConversion()) << "heard, switched off";
}

TEST_F(RepairControllerTest, PlansWithoutClicksOfferNoExcerptAndNoStep)
{
    analyze(2, {});
    EXPECT_TRUE(repair.repairPlan()->isComplete);
    EXPECT_FALSE(repair.hasClicks());
    EXPECT_FALSE(repair.excerpt(true));
    EXPECT_FALSE(repair.excerpt(false));
    repair.nextPosition();
    EXPECT_EQ(repair.repairIndex(), 0);
}

} // namespace
