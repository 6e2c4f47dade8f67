#pragma once

#include "FileHandoff.h"
#include "StoreReview.h"

#include "TavrelCore/ReviewPromptPolicy.h"

#include <QSettings>
#include <QString>

#include <functional>
#include <memory>

// What the export button and its review check need from the platform. The
// views make these objects themselves, so they take the installed set; tests
// install fakes before they create a view, or pass a set of their own.
struct ExportServices {
    std::shared_ptr<FileHandoff> handoff;
    std::shared_ptr<StoreReviewRequester> reviews;
    Delay delay;
    std::function<tavrel::ReviewPromptPolicy::Instant()> now;
    // Whether the program is in the foreground (its window active).
    std::function<bool()> isForeground;
    // The settings store that keeps the review history.
    std::function<std::unique_ptr<QSettings>()> openDefaults;
    QString version;

    // The desktop handoff and requester, the event loop's timers, the system
    // clock, the application's state, the standard defaults and the app's
    // version.
    static ExportServices desktop();

    // The installed set; the desktop's until another is installed.
    static const ExportServices& installed();
    static void install(ExportServices services);
};
