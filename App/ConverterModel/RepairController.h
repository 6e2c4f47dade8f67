#pragma once

#include "RepairPreviewKind.h"
#include "UserMessage.h"

#include "TavrelCore/ClickRepair.h"

#include <QObject>
#include <QProperty>

#include <filesystem>
#include <optional>
#include <stop_token>

// The excerpt an audition of the current click plays.
struct RepairExcerpt {
    // Seconds into the file: 3 s before the click, never before 0.
    double start = 0;
    // The plan for the repaired excerpt; none for the unchanged one.
    std::optional<tavrel::ClickRepairPlan> repair;
    RepairPreviewKind kind = RepairPreviewKind::none;
};

// The click repair of the imported file: the analysis into a repair plan
// (cancellable, with its progress), stepping through the found clicks, the
// excerpts the auditions play, and the rule that the plan is used only once a
// repaired excerpt has been heard. Main thread only; the analysis runs on a
// detached task.
class RepairController final : public QObject {
    Q_OBJECT
public:
    static constexpr double excerptLeadSeconds = 3;

    explicit RepairController(QObject* parent = nullptr);
    ~RepairController() override;

    const std::optional<tavrel::ClickRepairPlan>& repairPlan() const { return repairPlan_; }
    // The analysis's running flag, a bindable property so that the model's
    // busy flag follows it.
    bool isAnalyzing() const { return isAnalyzing_.value(); }
    double analysisProgress() const { return analysisProgress_; }
    int repairIndex() const { return repairIndex_; }
    bool repairPreviewed() const { return repairPreviewed_; }
    bool useClickRepair() const { return useClickRepair_; }
    void setUseClickRepair(bool on);

    // Forgets the plan and starts analysing `input`; reports that arrive
    // after the analysis ended are dropped.
    void analyze(const std::filesystem::path& input);
    // The analysis ends at its next check, without a plan or a message.
    void cancelAnalysis();
    // Whether there are clicks to step through.
    bool hasClicks() const { return repairPlan_ && repairPlan_->count() > 0; }
    // The next click, after the last the first; nothing without clicks.
    void nextPosition();
    // The excerpt around the current click, repaired or unchanged; none
    // without a complete plan with clicks.
    std::optional<RepairExcerpt> excerpt(bool repaired) const;
    // A repaired excerpt has started playing.
    void markPreviewed() { setRepairPreviewed(true); }
    // No plan, repair off, nothing auditioned, back at the first click.
    void reset();
    // The plan a conversion applies: only once a repaired excerpt was heard
    // and repair is switched on.
    std::optional<tavrel::ClickRepairPlan> planForConversion() const;

signals:
    void repairPlanChanged();
    void isAnalyzingChanged();
    void analysisProgressChanged();
    void repairIndexChanged();
    void repairPreviewedChanged();
    void useClickRepairChanged();
    // The analysis failed (a cancellation is no failure).
    void failed(const UserMessage& message);

private:
    void setRepairPlan(std::optional<tavrel::ClickRepairPlan> plan);
    void setIsAnalyzing(bool on);
    void setAnalysisProgress(double value);
    void setRepairIndex(int index);
    void setRepairPreviewed(bool on);
    void finishAnalysis(std::optional<tavrel::ClickRepairPlan> plan, const std::exception_ptr& error);

    std::optional<tavrel::ClickRepairPlan> repairPlan_;
    Q_OBJECT_BINDABLE_PROPERTY(RepairController, bool, isAnalyzing_, &RepairController::isAnalyzingChanged)
    double analysisProgress_ = 0;
    int repairIndex_ = 0;
    bool repairPreviewed_ = false;
    bool useClickRepair_ = false;
    // Cancelling requests a stop of the detached analysis; its outcome still
    // arrives through the event loop.
    std::optional<std::stop_source> analysis_;
};
