#pragma once

#include "BackgroundExecution.h"
#include "PauseSwitch.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Keeps one running conversion alive while the program is in the background.
// When the conversion starts it takes ordinary background time and, where the
// system offers continued processing, submits a request whose task takes over
// once the system starts it. When background time runs out it pauses the
// conversion through its pause switch (never cancels it), calls the pause
// callback and gives every grant back.
//
// Lives on the main thread; every state change happens there. Platform
// handlers that arrive on other threads only queue work to the main thread
// and do nothing once the session is gone.
class ConversionBackgroundSession final : public QObject {
    Q_OBJECT
public:
    // Looks up a localization key ("background.title", "background.subtitle").
    using TextLookup = std::function<QString(const QString& key)>;

    static constexpr const char* taskName = "MP3 conversion";
    static constexpr std::int64_t progressTotalUnits = 1000;
    // Stands in for a missing bundle identifier in request identifiers.
    static constexpr const char* fallbackIdentifierPrefix = "org.tavrel.mp3convert";

    // `tasks` and `scheduler` must outlive the session. `bundleIdentifier` is
    // the program's reverse-DNS identifier (nothing or empty: the fallback).
    ConversionBackgroundSession(BackgroundTasks& tasks, ContinuedProcessingScheduler& scheduler, TextLookup text,
                                std::optional<QString> bundleIdentifier, QObject* parent = nullptr);
    ~ConversionBackgroundSession() override;

    // Starts background support for a new conversion; whatever an earlier one
    // left is first ended as unsuccessful.
    void begin(std::shared_ptr<PauseSwitch> control, std::function<void()> onPause);
    // Completes the continued task with `success`, cancels the request and
    // gives all background time back. Safe to call in every state.
    void end(bool success);
    // Takes ordinary background time (also used again after an expiry, when
    // the program becomes active). An ordinary task already held is kept.
    void beginShortTask();

    // The pause switch of the conversion under way; set from begin until end.
    const std::shared_ptr<PauseSwitch>& control() const { return control_; }
    // The continued-processing task once the system has started it; the model
    // feeds its completed units.
    const std::shared_ptr<ContinuedProcessingTask>& continued() const { return continued_; }
    BackgroundTaskId shortTask() const { return shortTask_; }
    // The identifier of the current conversion's request, if one was built.
    const std::optional<QString>& identifier() const { return identifier_; }

private:
    QString makeIdentifier() const;
    void launched(const QString& registeredIdentifier, std::shared_ptr<ScheduledTask> task);
    void pauseForExpiration();
    void endShortTask();

    BackgroundTasks& tasks_;
    ContinuedProcessingScheduler& scheduler_;
    TextLookup text_;
    QString identifierPrefix_;

    BackgroundTaskId shortTask_ = BackgroundTaskId::invalid;
    std::uint64_t shortTaskGeneration_ = 0;
    std::shared_ptr<ContinuedProcessingTask> continued_;
    std::optional<QString> identifier_;
    std::shared_ptr<PauseSwitch> control_;
    std::function<void()> onPause_;
};
