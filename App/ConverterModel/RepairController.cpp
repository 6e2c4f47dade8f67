#include "RepairController.h"

#include "ConverterErrors.h"
#include "DetachedTask.h"
#include "FieldChange.h"

#include "MainThread.h"

#include <QPointer>

#include <cmath>

RepairController::RepairController(QObject* parent) : QObject(parent) { }

RepairController::~RepairController() { cancelAnalysis(); }

void RepairController::setRepairPlan(std::optional<tavrel::ClickRepairPlan> plan)
{
    assignAndNotify(repairPlan_, std::move(plan), this, &RepairController::repairPlanChanged);
}
void RepairController::setIsAnalyzing(bool on) { isAnalyzing_ = on; }
void RepairController::setAnalysisProgress(double value)
{
    // NaN never equals itself; keep the field from notifying forever.
    if (std::isnan(value))
        return;
    assignAndNotify(analysisProgress_, value, this, &RepairController::analysisProgressChanged);
}
void RepairController::setRepairIndex(int index)
{
    assignAndNotify(repairIndex_, index, this, &RepairController::repairIndexChanged);
}
void RepairController::setRepairPreviewed(bool on)
{
    assignAndNotify(repairPreviewed_, on, this, &RepairController::repairPreviewedChanged);
}
void RepairController::setUseClickRepair(bool on)
{
    assignAndNotify(useClickRepair_, on, this, &RepairController::useClickRepairChanged);
}

void RepairController::analyze(const std::filesystem::path& input)
{
    setIsAnalyzing(true);
    setAnalysisProgress(0);
    reset();

    std::stop_source stop;
    analysis_ = stop;
    QPointer<RepairController> weak(this);
    struct Analysis {
        std::optional<tavrel::ClickRepairPlan> plan;
        std::exception_ptr error;
    };
    runDetachedThenReport(
        TaskPriority::userInitiated, this,
        [weak, input, token = stop.get_token()] {
            Analysis analysis;
            try {
                analysis.plan = tavrel::ClickRepair::analyze(
                    input,
                    [weak](double fraction) {
                        postToMainThread([weak, fraction] {
                            if (weak && weak->isAnalyzing())
                                weak->setAnalysisProgress(fraction);
                        });
                    },
                    token);
            } catch (...) {
                analysis.error = std::current_exception();
            }
            return analysis;
        },
        [](RepairController& self, Analysis analysis) {
            self.finishAnalysis(std::move(analysis.plan), analysis.error);
        });
}

void RepairController::finishAnalysis(std::optional<tavrel::ClickRepairPlan> plan, const std::exception_ptr& error)
{
    if (!error)
        setRepairPlan(std::move(plan));
    else if (!isCancellation(error))
        emit failed(UserMessage::forError(error));
    setIsAnalyzing(false);
    analysis_.reset();
}

void RepairController::cancelAnalysis()
{
    if (analysis_)
        analysis_->request_stop();
}

void RepairController::reset()
{
    setRepairPlan(std::nullopt);
    setUseClickRepair(false);
    setRepairPreviewed(false);
    setRepairIndex(0);
}

void RepairController::nextPosition()
{
    if (!hasClicks())
        return;
    setRepairIndex((repairIndex_ + 1) % repairPlan_->count());
}

std::optional<RepairExcerpt> RepairController::excerpt(bool repaired) const
{
    if (!repairPlan_ || !repairPlan_->isComplete || repairIndex_ >= repairPlan_->count())
        return std::nullopt;
    const double position = repairPlan_->positions().at(static_cast<size_t>(repairIndex_));
    RepairExcerpt excerpt;
    excerpt.start = position - excerptLeadSeconds;
    if (!(excerpt.start >= 0))
        excerpt.start = 0;
    if (repaired)
        excerpt.repair = repairPlan_;
    excerpt.kind = repaired ? RepairPreviewKind::repaired : RepairPreviewKind::original;
    return excerpt;
}

std::optional<tavrel::ClickRepairPlan> RepairController::planForConversion() const
{
    if (useClickRepair_ && repairPreviewed_)
        return repairPlan_;
    return std::nullopt;
}
