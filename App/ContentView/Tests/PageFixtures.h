#pragma once

#include "FakeExportServices.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <memory>

class TestHarness;
class FakeAudioPlayer;

// What the page tests reach from QML as the singleton PageFixtures (module
// Tavrel.PageTests), beside the shell's harness: recordings with clicks, the
// fake player's clock, the clipboard, and the export button's services.
class PageFixtures : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // A quiet WAV tone in the harness's sources folder with a one-sample click
    // at each of `clicks` (seconds).
    Q_INVOKABLE QUrl writeRecordingWithClicks(QObject* harness, const QString& name, double seconds,
                                              const QVariantList& clicks) const;

    // The duration the fake players made from now on report.
    Q_INVOKABLE void setPlayerDuration(QObject* harness, double seconds) const;
    // Moves the current fake player's clock; false when there is none.
    Q_INVOKABLE bool advancePlayer(QObject* harness, double seconds) const;
    // Ends the current fake player as its output would.
    Q_INVOKABLE bool finishPlayer(QObject* harness) const;
    // The current fake player's calls ("play", "pause", "setCurrentTime 2.5", ...).
    Q_INVOKABLE QStringList playerCalls(QObject* harness) const;
    Q_INVOKABLE QString playerFile(QObject* harness) const;

    // Export services for the views made from now on: the real clipboard, a
    // recorded open and show (which succeed), review waits that end on
    // elapseReviewWait(), a recorded review request, defaults in `folder`.
    Q_INVOKABLE void installExportServices(const QUrl& folder);
    Q_INVOKABLE QStringList openedFiles() const;
    Q_INVOKABLE int reviewRequests() const;
    Q_INVOKABLE int pendingReviewWaits() const;
    Q_INVOKABLE void elapseReviewWait();

    Q_INVOKABLE QStringList clipboardFormats() const;
    Q_INVOKABLE QList<QUrl> clipboardUrls() const;
    Q_INVOKABLE QString clipboardText() const;

    Q_INVOKABLE QByteArray fileContent(const QUrl& url) const;
    Q_INVOKABLE bool writeFile(const QUrl& url, const QByteArray& content) const;
    // File names in a folder, sorted.
    Q_INVOKABLE QStringList folderNames(const QUrl& folder) const;
    Q_INVOKABLE bool makeFolder(const QUrl& folder) const;

private:
    static FakeAudioPlayer* player(QObject* harness);

    std::unique_ptr<FakeExportServices> exportServices_;
};
