// Time to open the library sheet: from the request until the first frame that
// shows the sheet with its rows, for a history of 1,000 exports against the
// same sheet with 3 exports, measured in the same run.
//
//   bench_library_sheet [runs]     opens each sheet `runs` times (default 15)
//
// Prints the first opening and the median of the later ones for each side,
// the ratio large / small, and whether the large sheet opens within 100 ms.
// The platform is offscreen unless QT_QPA_PLATFORM says otherwise.

#include "AppStart.h"
#include "ModelTestSupport.h"
#include "ScreenWindow.h"

#include "Support/LibraryFixtures.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(Tavrel_LocalizationPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_ConverterModelPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_PresentationPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_ContentViewPlugin)

namespace fs = std::filesystem;

namespace {

// Exports/<n>/Take <n>.mp3 with a fingerprint beside it; the listing reads
// names, sizes and dates only, so the files need not be audio.
void writeExports(const fs::path& exports, int count)
{
    for (int i = 1; i <= count; ++i) {
        tavrel::fixtures::makeExport(exports, "export-" + std::to_string(i), "Take " + std::to_string(i) + ".mp3",
                                     tavrel::fixtures::fakeFingerprint('a'));
    }
}

// Runs the event loop until the window has drawn a frame after `condition`
// holds; false after 10 s.
bool waitForFrameAfter(QQuickWindow& window, const std::function<bool()>& condition)
{
    QEventLoop loop;
    bool ready = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (condition()) {
            ready = true;
            loop.quit();
        }
    });
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    window.requestUpdate();
    loop.exec();
    QObject::disconnect(connection);
    return ready;
}

// The first visible item of that name in the drawn tree under `item`, popups
// included when `item` is the window's content.
QQuickItem* findDrawn(QQuickItem* item, const QString& objectName)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findDrawn(child, objectName))
            return found;
    }
    return nullptr;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Openings {
    double first = -1;
    double laterMedian = -1;
};

// Opens and closes the library sheet of a screen over `exports` exports.
Openings measure(QQmlEngine& engine, int exports, int runs)
{
    // A model on folders of its own with the fake player and background time.
    modeltest::ModelHarness folders;
    writeExports(folders.libraryRoot() / "Exports", exports);
    const auto model = folders.makeModel();
    if (static_cast<int>(model->history().size()) != exports)
        return {};

    const auto window = showConverterScreen(engine, *model);
    if (!window)
        return {};
    auto* view = window->property("view").value<QQuickItem*>();
    if (!waitForFrameAfter(*window, [] { return true; }))
        return {};

    QQuickItem* content = window->contentItem();
    // The sheet is up with its first rows in place.
    const auto rowsShown = [content] {
        QQuickItem* list = findDrawn(content, QStringLiteral("library-list"));
        return list && findDrawn(list, QStringLiteral("history-item"));
    };
    std::vector<double> times;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        view->setProperty("showLibrary", true);
        if (!waitForFrameAfter(*window, rowsShown))
            return {};
        times.push_back(clock.nsecsElapsed() / 1e6);
        view->setProperty("showLibrary", false);
        if (!waitForFrameAfter(*window, [content] { return !findDrawn(content, QStringLiteral("library-list")); }))
            return {};
    }
    return {times.front(), median(std::vector<double>(times.begin() + 1, times.end()))};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    AppStart::prepareProcess();
    QGuiApplication app(argc, argv);
    AppStart::prepareApplication(app);
    QQmlEngine engine;
    AppStart::prepareEngine(engine);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    const Openings small = measure(engine, 3, runs);
    const Openings large = measure(engine, 1000, runs);
    if (small.first < 0 || large.first < 0) {
        std::fprintf(stderr, "the library sheet did not open\n");
        return 1;
    }
    std::printf("library sheet, 3 exports:     first %.1f ms, then median %.1f ms\n", small.first, small.laterMedian);
    std::printf("library sheet, 1,000 exports: first %.1f ms, then median %.1f ms\n", large.first, large.laterMedian);
    std::printf("ratio 1,000 / 3 (later openings): %.2f\n", large.laterMedian / small.laterMedian);
    const double worst = std::max(large.first, large.laterMedian);
    std::printf("goal: 1,000 exports within 100 ms: %s (%.1f ms)\n", worst < 100 ? "met" : "MISSED", worst);
    return worst < 100 ? 0 : 2;
}
