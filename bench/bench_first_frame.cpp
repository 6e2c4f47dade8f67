// Time from starting the program to the first frame of the converter screen,
// against a bare Qt Quick window started the same way in the same run, with an
// empty library and with libraries of 1,000 and 10,000 exports. Where Xvfb
// and dbus-daemon are installed, also on a private X server with a private
// session bus whose desktop portal holds its name but never answers, against
// a bare window on the same server: nothing before the first frame may wait
// for the portal.
//
//   bench_first_frame [runs]     starts each side `runs` times (default 7)
//
// Each start is a fresh process: this program runs itself with --app (the
// app's own start-up: the model on the library, the window with the real
// converter screen, the launch's inbox look) or --reference (an empty Qt Quick
// window of the same size). The child prints the monotonic clock at each step
// of its start-up and at its first frame; the parent took the same clock just
// before starting it. Prints the medians of each step, the worst and the best
// first frame, the ratios app / bare window (median, and the app's worst
// start against the bare window's median), and whether the app's worst start
// stays under the goals: 0.5 s, and twice the bare window's first frame with
// an empty library and with 1,000 and 10,000 exports.
// The platform is offscreen unless QT_QPA_PLATFORM says otherwise.

#include "AppStart.h"
#include "FileChoosers.h"
#include "TavrelApp.h"

#include "TavrelCore/MP3EncodingSession.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

Q_IMPORT_QML_PLUGIN(Tavrel_LocalizationPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_AppPlugin)

namespace {

qint64 monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The child's clocks, in the order it passes them; the last is the first frame.
std::vector<qint64> clocks;
void mark() { clocks.push_back(monotonicNanoseconds()); }

// Prints the clocks once the window has shown its first frame and, with a
// model, the clock when its history is shown after that and the longest
// stretch the event loop could not run from the first frame until 0.2 s
// after the history came; then quits.
int reportFirstFrame(QGuiApplication& app, QQuickWindow* window, ConverterModel* model = nullptr)
{
    if (!window)
        return 1;
    static QElapsedTimer sinceTurn;
    static double longestStall = 0;
    static QTimer turn;
    static qint64 historyShown = 0;
    const auto finish = [&app] {
        for (qint64 clock : clocks)
            std::printf("%lld ", static_cast<long long>(clock));
        std::printf("\n%lld %.2f\n", static_cast<long long>(historyShown), longestStall);
        std::fflush(stdout);
        app.quit();
    };
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&app, model, finish] {
            mark();
            if (!model) {
                finish();
                return;
            }
            turn.setInterval(0);
            QObject::connect(&turn, &QTimer::timeout, [] {
                longestStall = std::max(longestStall, sinceTurn.nsecsElapsed() / 1e6);
                sinceTurn.restart();
            });
            sinceTurn.start();
            turn.start();
            const auto shown = [finish] {
                historyShown = monotonicNanoseconds();
                QTimer::singleShot(200, finish);
            };
            if (model->isHistoryLoaded())
                shown();
            else
                QObject::connect(model, &ConverterModel::historyLoadedChanged, &app, shown,
                                 static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    return app.exec();
}

// The program's own start-up (TavrelApp::run without the one-app check).
int runApp(int argc, char** argv)
{
    AppStart::prepareProcess();
    QGuiApplication app(argc, argv);
    mark();
    AppStart::prepareApplication(app);
    QQmlEngine engine;
    AppStart::prepareEngine(engine);
    mark();
    TavrelApp scene;
    mark();
    QQuickWindow* window = scene.show(engine);
    mark();
    scene.launch({});
    if (window)
        QObject::connect(window, &QQuickWindow::frameSwapped, &scene, &FileChoosers::lookForPortal,
                         Qt::SingleShotConnection);
    return reportFirstFrame(app, window, &scene.model());
}

// Holds the portal's name on the session bus and never answers: the object
// it serves lives in a thread that never runs, so every call to it waits.
int runSilentPortal(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QThread never;
    QObject portal;
    portal.moveToThread(&never);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                            QDBusConnection::ExportAllContents) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

int runReference(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    mark();
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "Window { visible: true; width: 440; height: 900; color: \"#f3f5fa\" }");
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    return reportFirstFrame(app, window);
}

// A short real MP3: half a second of a quiet tone.
QByteArray sampleMP3()
{
    tavrel::MP3EncodingSession session(44'100, 128, 1);
    std::vector<float> samples(22'050);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.1f * float(std::sin(2 * M_PI * 440 * double(i) / 44'100));
    std::vector<uint8_t> bytes = session.encode(samples);
    const std::vector<uint8_t> rest = session.finish();
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    const std::vector<uint8_t> header = session.header();
    std::copy(header.begin(), header.end(), bytes.begin());
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// <data home>/Tavrel/Exports/<UUID>/Take <n>.mp3 with its fingerprint.txt, as
// the library keeps them.
bool writeExports(const QString& dataHome, int count)
{
    const QByteArray mp3 = sampleMP3();
    const QByteArray fingerprint(64, 'a');
    const QDir exports(QDir(dataHome).filePath(QStringLiteral("Tavrel/Exports")));
    for (int n = 1; n <= count; ++n) {
        const QString folder = exports.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
        if (!QDir().mkpath(folder))
            return false;
        QFile file(QDir(folder).filePath(QStringLiteral("Take (%1).mp3").arg(n)));
        QFile print(QDir(folder).filePath(QStringLiteral("fingerprint.txt")));
        if (!file.open(QIODevice::WriteOnly) || file.write(mp3) != mp3.size() || !print.open(QIODevice::WriteOnly) ||
            print.write(fingerprint) != fingerprint.size())
            return false;
    }
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Milliseconds from just before the start to each clock the child printed;
// empty when the child failed.
std::vector<double> timeStart(const QString& program, const QString& mode, const QProcessEnvironment& environment,
                              std::vector<double>& history, std::vector<double>& stalls)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 started = monotonicNanoseconds();
    child.start(program, {mode});
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return {};
    std::vector<double> times;
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    if (lines.size() > 1) {
        // The history's clock and the longest stall after the first frame.
        const QList<QByteArray> after = lines[1].trimmed().split(' ');
        if (after.size() == 2 && after[0].toLongLong() > 0) {
            history.push_back((after[0].toLongLong() - started) / 1e6);
            stalls.push_back(after[1].toDouble());
        }
    }
    for (const QByteArray& text : lines[0].trimmed().split(' ')) {
        bool ok = false;
        const qint64 clock = text.toLongLong(&ok);
        if (!ok)
            return {};
        times.push_back((clock - started) / 1e6);
    }
    return times;
}

// Each variant's runs: one row of clocks per start.
struct Variant {
    const char* name;
    QString mode;
    QProcessEnvironment environment;
    std::vector<std::vector<double>> runs;
    // The app's: when the history showed, and the longest stall from the
    // first frame until just after it.
    std::vector<double> historyShown;
    std::vector<double> stalls;

    double medianAt(std::size_t step) const { return medianBetween(std::nullopt, step); }
    // The median of the time from one clock to a later one.
    double medianBetween(std::optional<std::size_t> from, std::size_t to) const
    {
        std::vector<double> values;
        for (const auto& run : runs)
            values.push_back(run[to] - (from ? run[*from] : 0));
        return median(values);
    }
    double firstFrame() const { return medianAt(runs.front().size() - 1); }
    double worstFirstFrame() const
    {
        double worst = 0;
        for (const auto& run : runs)
            worst = std::max(worst, run.back());
        return worst;
    }
    double bestFirstFrame() const
    {
        double best = 1e30;
        for (const auto& run : runs)
            best = std::min(best, run.back());
        return best;
    }
};

// A helper process of the X server case, stopped with the run.
class Helper {
public:
    ~Helper()
    {
        process.kill();
        process.waitForFinished();
    }
    // Starts `program` and returns the first line it prints; empty when it
    // does not start or prints nothing.
    QString start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForStarted(5000))
            return {};
        while (!process.canReadLine())
            if (!process.waitForReadyRead(10000))
                return {};
        return QString::fromUtf8(process.readLine()).trimmed();
    }

private:
    QProcess process;
};

} // namespace

int main(int argc, char** argv)
{
    mark();
    if (argc > 1 && qstrcmp(argv[1], "--app") == 0)
        return runApp(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--reference") == 0)
        return runReference(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--silent-portal") == 0)
        return runSilentPortal(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    // Each child reads settings and its library from a folder of this run.
    QTemporaryDir home;
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    if (!base.contains(QStringLiteral("QT_QPA_PLATFORM")))
        base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    base.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    const auto withData = [&](const QString& name) {
        QProcessEnvironment environment = base;
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(name));
        return environment;
    };
    if (!writeExports(home.filePath(QStringLiteral("library")), 1'000) ||
        !writeExports(home.filePath(QStringLiteral("large")), 10'000)) {
        std::fprintf(stderr, "could not write the libraries\n");
        return 1;
    }

    const QString reference = QStringLiteral("--reference");
    std::vector<Variant> variants{
        {"bare window", reference, withData(QStringLiteral("empty")), {}, {}, {}},
        {"app, empty library", QStringLiteral("--app"), withData(QStringLiteral("empty")), {}, {}, {}},
        {"app, 1,000 exports", QStringLiteral("--app"), withData(QStringLiteral("library")), {}, {}, {}},
        {"app, 10,000 exports", QStringLiteral("--app"), withData(QStringLiteral("large")), {}, {}, {}},
    };
    const QString program = QCoreApplication::applicationFilePath();

    // The X server case: its own X server and session bus, and on that bus a
    // portal that holds its name but never answers.
    Helper xServer;
    Helper bus;
    Helper portal;
    if (!QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
        !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        const QString display = xServer.start(
            QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
             QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24")},
            base);
        const QString address = bus.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")}, base);
        QProcessEnvironment x = withData(QStringLiteral("empty"));
        x.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        x.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + display);
        x.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP"})
            x.remove(QString::fromLatin1(name));
        if (!display.isEmpty() && !address.isEmpty() &&
            portal.start(program, {QStringLiteral("--silent-portal")}, x) == QLatin1String("ready")) {
            variants.push_back({"bare window, X server", reference, x, {}, {}, {}});
            variants.push_back({"app, X, silent portal", QStringLiteral("--app"), x, {}, {}, {}});
        } else {
            std::fprintf(stderr, "the X server case could not be set up; left out\n");
        }
    }
    // Alternate the variants so that all see the same machine load.
    for (int i = 0; i < runs; ++i) {
        for (Variant& variant : variants) {
            std::vector<double> times =
                timeStart(program, variant.mode, variant.environment, variant.historyShown, variant.stalls);
            if (times.empty()) {
                std::fprintf(stderr, "a start failed: %s\n", variant.name);
                return 1;
            }
            variant.runs.push_back(std::move(times));
        }
    }

    std::printf("platform              %s (the X server cases: xcb on Xvfb)\n",
                qPrintable(base.value(QStringLiteral("QT_QPA_PLATFORM"))));
    std::printf("runs                  %d (medians in ms from the start of the process)\n", runs);
    bool met = true;
    bool twiceMet = true;
    // Each app variant is measured against the bare window listed before it.
    double bare = 0;
    for (const Variant& variant : variants) {
        // Clocks: main, application, start-up prepared, model, window built, first frame.
        const double frame = variant.firstFrame();
        if (variant.mode == reference) {
            bare = frame;
            std::printf("%-21s first frame %.1f  (main %.1f | application %.1f)\n", variant.name, frame,
                        variant.medianAt(0), variant.medianBetween(0, 1));
            continue;
        }
        met = met && variant.worstFirstFrame() < 500;
        const double worstRatio = bare > 0 ? variant.worstFirstFrame() / bare : 0.0;
        // The goal of twice the bare window holds for the offscreen starts;
        // the X server's start waits on the server too.
        if (variant.environment.value(QStringLiteral("QT_QPA_PLATFORM")) != QLatin1String("xcb"))
            twiceMet = twiceMet && worstRatio <= 2;
        std::printf("%-21s first frame %.1f  (worst %.1f, best %.1f)  ratio to bare %.2f, worst to bare %.2f\n",
                    variant.name, frame, variant.worstFirstFrame(), variant.bestFirstFrame(),
                    bare > 0 ? frame / bare : 0.0, worstRatio);
        if (!variant.stalls.empty())
            std::printf("  history shown at %.1f (median), longest stall after the first frame %.1f (worst %.1f)\n",
                        median(variant.historyShown), median(variant.stalls),
                        *std::max_element(variant.stalls.begin(), variant.stalls.end()));
        std::printf("  main %.1f | application %.1f | fonts, language, engine %.1f | model and library %.1f | "
                    "screen built %.1f | to first frame %.1f\n",
                    variant.medianAt(0), variant.medianBetween(0, 1), variant.medianBetween(1, 2),
                    variant.medianBetween(2, 3), variant.medianBetween(3, 4), variant.medianBetween(4, 5));
    }
    std::printf("goal                  < 500 ms in the worst start: %s\n", met ? "met" : "missed");
    std::printf("goal                  worst start at most 2x the bare window (0, 1,000, 10,000 exports): %s\n",
                twiceMet ? "met" : "missed");
    return 0;
}
