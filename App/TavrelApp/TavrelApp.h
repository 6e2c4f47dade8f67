#pragma once

#include "AgeRangeService.h"
#include "ConverterModel.h"
#include "RegionalAgeGate.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <memory>
#include <optional>

class QGuiApplication;
class QQmlEngine;

// The app's composition root: the one converter model for the life of the
// process, the scene's window that shows it, and what reaches the model from
// outside the window: files opened with the app (at launch and from later
// starts) and every return to the app. Handling these here, not in the
// converter screen, keeps them working while another screen (the age gate)
// stands in its place. Main thread only.
class TavrelApp : public QObject {
    Q_OBJECT

public:
    // Creates the model with `services` on `storageRoot` (nothing: the
    // default library) and the age gate on `ageRange`, and follows the app's
    // returns (SceneActivation).
    explicit TavrelApp(ConverterServices services = ConverterServices::desktop(),
                       std::optional<std::filesystem::path> storageRoot = std::nullopt,
                       std::shared_ptr<AgeRangeService> ageRange = std::make_shared<DesktopAgeRangeService>(),
                       QObject* parent = nullptr);
    ~TavrelApp() override;

    // The program: keeps one running app per user (a later start hands its
    // files over and ends with 0, before it builds anything), then starts
    // the app and runs the event loop. Returns the exit code.
    static int run(QGuiApplication& app);

    ConverterModel& model() { return *model_; }
    RegionalAgeGate& gate() { return *gate_; }

    // Builds the scene's window in `engine` and shows it; nothing when the
    // view cannot be loaded. The window belongs to this object.
    QQuickWindow* show(QQmlEngine& engine);
    QQuickWindow* window() const { return window_; }

    // The launch: the files the app was opened with, then one pending inbox
    // entry, both once the model knows its history. The model imports the
    // first file and refuses the others while it imports; the entry then
    // waits for the next return.
    void launch(const QList<QUrl>& opened);
    // Files handed over by a later start: imported as at launch (the model
    // ignores them while it is busy), and the window comes to the front.
    void open(const QList<QUrl>& urls);
    // A return to the app: background work resumes, one pending inbox entry
    // is imported, and the age gate (where it applies) checks again.
    void activate();

    // Keeps the window's present size for the next start (not while it is
    // maximised or full screen); done when a resize rests and at the end.
    void keepWindowSize();

private:
    void importOpened(const QList<QUrl>& urls);
    void raise();

    std::unique_ptr<ConverterModel> model_;
    std::unique_ptr<RegionalAgeGate> gate_;
    QPointer<QQuickWindow> window_;
    QTimer sizeRest_;
};
