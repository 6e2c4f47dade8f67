// Time from starting the program to its first frame on screen, against a
// bare Qt Quick window started the same way in the same run.
//
//   bench_first_frame [runs]     starts each side `runs` times (default 7)
//
// Each start is a fresh process: this program runs itself with --app (the
// app's own start-up and window) or --reference (an empty Qt Quick window of
// the same size). The child prints the monotonic clock at its first frame; the
// parent took the same clock just before starting it. Prints the medians, the
// ratio app / reference, and whether the app stays under the goal of 0.5 s.
// The platform is offscreen unless QT_QPA_PLATFORM says otherwise.

#include "AppStart.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(Tavrel_LocalizationPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_AppPlugin)

namespace {

qint64 monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Taken first thing in main(), to tell process start from the app's own start-up.
qint64 mainEntered = 0;

// Prints the clock at main() and at the first frame of the engine's window, and quits.
int reportFirstFrame(QGuiApplication& app, QQmlApplicationEngine& engine)
{
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&app] {
        std::printf("%lld %lld\n", static_cast<long long>(mainEntered),
                    static_cast<long long>(monotonicNanoseconds()));
        std::fflush(stdout);
        app.quit();
    }, static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    return app.exec();
}

int runApp(int argc, char** argv)
{
    AppStart::prepareProcess();
    QGuiApplication app(argc, argv);
    AppStart::prepareApplication(app);
    QQmlApplicationEngine engine;
    AppStart::prepareEngine(engine);
    engine.load(AppStart::mainView());
    return reportFirstFrame(app, engine);
}

int runReference(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "Window { visible: true; width: 430; height: 900; color: \"#f3f5fa\" }");
    return reportFirstFrame(app, engine);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Start {
    double toFrame = -1;
    double mainToFrame = -1;
};

// Milliseconds from just before the start, and from the child's main(), to
// the child's first frame; negative values when the child failed.
Start timeStart(const QString& program, const QString& mode, const QProcessEnvironment& environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 started = monotonicNanoseconds();
    child.start(program, {mode});
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return {};
    const QList<QByteArray> clocks = child.readAllStandardOutput().trimmed().split(' ');
    bool mainOk = false, frameOk = false;
    const qint64 entered = clocks.value(0).toLongLong(&mainOk);
    const qint64 frame = clocks.value(1).toLongLong(&frameOk);
    if (!mainOk || !frameOk)
        return {};
    return {(frame - started) / 1e6, (frame - entered) / 1e6};
}

} // namespace

int main(int argc, char** argv)
{
    mainEntered = monotonicNanoseconds();
    if (argc > 1 && qstrcmp(argv[1], "--app") == 0)
        return runApp(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--reference") == 0)
        return runReference(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    // The children read settings from an empty folder of this run.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));

    const QString program = QCoreApplication::applicationFilePath();
    std::vector<double> appTimes, referenceTimes, appMainTimes, referenceMainTimes;
    // Alternate the two so that both see the same machine load.
    for (int i = 0; i < runs; ++i) {
        const Start reference = timeStart(program, QStringLiteral("--reference"), environment);
        const Start appStart = timeStart(program, QStringLiteral("--app"), environment);
        if (reference.toFrame < 0 || appStart.toFrame < 0) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
        referenceTimes.push_back(reference.toFrame);
        referenceMainTimes.push_back(reference.mainToFrame);
        appTimes.push_back(appStart.toFrame);
        appMainTimes.push_back(appStart.mainToFrame);
    }

    const double appMedian = median(appTimes);
    const double referenceMedian = median(referenceTimes);
    std::printf("platform            %s\n", qPrintable(environment.value(QStringLiteral("QT_QPA_PLATFORM"))));
    std::printf("runs                %d\n", runs);
    std::printf("app first frame     %.1f ms (median; min %.1f, max %.1f)\n", appMedian,
                *std::min_element(appTimes.begin(), appTimes.end()),
                *std::max_element(appTimes.begin(), appTimes.end()));
    std::printf("  of which main()   %.1f ms (median)\n", median(appMainTimes));
    std::printf("bare window         %.1f ms (median)\n", referenceMedian);
    std::printf("  of which main()   %.1f ms (median)\n", median(referenceMainTimes));
    std::printf("ratio app / bare    %.2f\n", referenceMedian > 0 ? appMedian / referenceMedian : 0.0);
    std::printf("goal                < 500 ms: %s\n", appMedian < 500 ? "met" : "missed");
    return 0;
}
