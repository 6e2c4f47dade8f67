// The converter screen's main-thread cost while it shows a conversion and
// while something plays, with the real pages in a window on the real model
// (the fake player and background time of the model tests).
//
// 1. Conversion starts: eleven times the configure page's convert, the first
//    on a page never shown before (cold), each watched for its first half
//    second and then cancelled. Prints the longest stall of each start, the
//    cold one and the worst. Goal: every start under 16 ms.
// 2. Converting page: a recording of `minutes` (10 by default) converts with
//    noise reduction while the page shows it. Prints the conversion's time,
//    the longest stretch the event loop could not run (frames drawn
//    included, as the offscreen platform draws on the main thread), the
//    frames drawn and the distinct ring positions they showed. Goal: no
//    stretch over 16 ms (one frame at 60 Hz), and a ring that moves; the
//    change to the result page at the end within one frame too (16 ms).
// 3. Playback: one position update of the model's 0.1 s tick, from the tick's
//    timer event to the end of every binding it triggers, in processor time
//    of the main thread, with the result page and the configure page's
//    source card, against the home page (no controls) as the model's own
//    cost. Each page plays the same 30 s three times, so each update happens
//    three times; its cheapest pass is its own cost, the others add whatever
//    else the machine did meanwhile (figures for all passes are printed too).
//    Goal: every update under 1 ms.
//
//   bench_converting_page [minutes] [--starts-only]
//
// The platform is offscreen unless QT_QPA_PLATFORM says otherwise.

#include "AppStart.h"
#include "ConverterModel.h"
#include "FakeAudioPlayer.h"
#include "ModelTestSupport.h"
#include "ScreenWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include <time.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(Tavrel_LocalizationPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_ConverterModelPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_PresentationPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_ContentViewPlugin)

namespace {

// The main thread's processor time, which a busy machine's other work does
// not inflate.
double threadMilliseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Times the delivery of timer events to the timers below one object (the
// model's playback tick), with everything their signals run synchronously,
// in processor time of the main thread.
class TimingApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!watched_ || event->type() != QEvent::Timer || !below(receiver, watched_))
            return QGuiApplication::notify(receiver, event);
        const double start = threadMilliseconds();
        const bool handled = QGuiApplication::notify(receiver, event);
        costs_.push_back(threadMilliseconds() - start);
        return handled;
    }

    void watch(QObject* object)
    {
        watched_ = object;
        costs_.clear();
    }
    const std::vector<double>& costs() const { return costs_; }

private:
    static bool below(const QObject* object, const QObject* ancestor)
    {
        for (const QObject* parent = object->parent(); parent; parent = parent->parent())
            if (parent == ancestor)
                return true;
        return false;
    }

    QObject* watched_ = nullptr;
    std::vector<double> costs_;
};

// The first item of that name below `item`, drawn or not.
QQuickItem* itemNamed(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    const auto children = item->childItems();
    for (QQuickItem* child : children)
        if (QQuickItem* found = itemNamed(child, name))
            return found;
    return nullptr;
}

// Runs the event loop until `done` holds; false after `seconds`. Waits for
// events rather than polling, so the loop's own turns cost nothing.
bool runUntil(const std::function<bool()>& done, double seconds)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(static_cast<int>(seconds * 1000));
    while (!done()) {
        if (!deadline.isActive())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct ConversionFigures {
    double seconds = 0;
    // While the converting page shows; the change to the result page, which
    // builds that page, is counted apart.
    double longestStallMs = 0;
    double longestStallAt = 0;
    double resultPageMs = 0;
    int frames = 0;
    std::size_t ringPositions = 0;
    bool movedBackwards = false;
};

ConversionFigures convertOnThePage(ConverterModel& model, QQuickWindow& window)
{
    ConversionFigures figures;
    std::set<double> shown;
    double last = 0;
    const auto frame = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        ++figures.frames;
        if (QQuickItem* ring = itemNamed(window.contentItem(), QStringLiteral("conversion-progress"))) {
            const double progress = ring->property("progress").toDouble();
            figures.movedBackwards = figures.movedBackwards || progress < last;
            last = progress;
            shown.insert(progress);
        }
    });
    // A timer that fires whenever the loop runs measures how long it could not.
    QElapsedTimer clock;
    QElapsedTimer sinceTurn;
    QTimer turn;
    turn.setInterval(0);
    bool onResultPage = false;
    QObject::connect(&model, &ConverterModel::screenChanged, &window, [&] {
        if (model.screen() == ConverterScreen::result)
            onResultPage = true;
    });
    QObject::connect(&turn, &QTimer::timeout, [&] {
        const double stall = sinceTurn.nsecsElapsed() / 1e6;
        if (onResultPage) {
            figures.resultPageMs = std::max(figures.resultPageMs, stall);
        } else if (stall > figures.longestStallMs) {
            figures.longestStallMs = stall;
            figures.longestStallAt = clock.nsecsElapsed() / 1e9;
        }
        sinceTurn.restart();
    });

    clock.start();
    sinceTurn.start();
    turn.start();
    model.setNoiseReduction(true);
    model.convert();
    runUntil([&] { return !model.isConverting(); }, 3'600);
    turn.stop();
    figures.seconds = clock.nsecsElapsed() / 1e9;
    QObject::disconnect(frame);
    figures.ringPositions = shown.size();
    return figures;
}

// The longest stall of the event loop from just before `convert()` until
// `seconds` later (or the conversion's end), the frames drawn included;
// then the conversion is cancelled and the configure page is back.
double startStall(ConverterModel& model, double seconds)
{
    QElapsedTimer clock;
    QElapsedTimer sinceTurn;
    QTimer turn;
    turn.setInterval(0);
    double longest = 0;
    QObject::connect(&turn, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTurn.nsecsElapsed() / 1e6);
        sinceTurn.restart();
    });
    clock.start();
    sinceTurn.start();
    turn.start();
    model.convert();
    runUntil([&] { return clock.nsecsElapsed() / 1e9 >= seconds || !model.isConverting(); }, seconds + 5);
    // The stretch the loop is in now counts too.
    longest = std::max(longest, sinceTurn.nsecsElapsed() / 1e6);
    turn.stop();
    model.cancel();
    runUntil([&] { return !model.isConverting(); }, 60);
    // A conversion that ended before the cancel shows its result.
    model.editConversion();
    // Let the configure page settle before the next start.
    runUntil([] { return false; }, 0.2);
    return longest;
}

struct TickFigures {
    std::size_t ticks = 0;
    double medianMs = 0;
    double p95Ms = 0;
    double worstMs = 0;
    std::size_t overGoal = 0;
    // The worst over the positions of each update's cheapest pass: what the
    // update itself costs, without the machine's own interruptions.
    double steadyWorstMs = 0;
};

// One pass: plays `url` from its start on the fake player, moving its clock
// between ticks, for `ticks` position updates; the cost of each.
std::vector<double> playOnce(TimingApplication& app, ConverterModel& model, modeltest::ModelHarness& folders,
                             const QUrl& url, std::size_t ticks)
{
    model.play(url);
    if (!runUntil([&] { return model.isPlaying(); }, 30))
        return {};
    FakeAudioPlayer* player = folders.players->last();
    if (!player)
        return {};
    double position = 0;
    QTimer clock;
    clock.setInterval(20);
    QObject::connect(&clock, &QTimer::timeout, [&] { player->advanceTo(position += 0.02); });
    clock.start();
    app.watch(&model);
    runUntil([&] { return app.costs().size() >= ticks; }, ticks * 0.5);
    clock.stop();
    std::vector<double> costs = app.costs();
    app.watch(nullptr);
    model.stopPlayback();
    costs.resize(std::min(costs.size(), ticks));
    return costs;
}

// `passes` passes over the same positions, so the same updates happen at the
// same ticks each time.
TickFigures playAndTime(TimingApplication& app, ConverterModel& model, modeltest::ModelHarness& folders,
                        const QUrl& url, std::size_t ticks, int passes)
{
    std::vector<double> all;
    std::vector<double> cheapest;
    for (int pass = 0; pass < passes; ++pass) {
        const std::vector<double> costs = playOnce(app, model, folders, url, ticks);
        if (costs.size() < ticks)
            return {};
        all.insert(all.end(), costs.begin(), costs.end());
        if (cheapest.empty())
            cheapest = costs;
        for (std::size_t tick = 0; tick < ticks; ++tick)
            cheapest[tick] = std::min(cheapest[tick], costs[tick]);
    }
    std::sort(all.begin(), all.end());
    const auto over =
        static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [](double ms) { return ms >= 1; }));
    return {all.size(),
            all[all.size() / 2],
            all[all.size() * 95 / 100],
            all.back(),
            over,
            *std::max_element(cheapest.begin(), cheapest.end())};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    AppStart::prepareProcess();
    TimingApplication app(argc, argv);
    AppStart::prepareApplication(app);
    QQmlEngine engine;
    AppStart::prepareEngine(engine);
    const double minutes = argc > 1 ? std::max(0.1, std::atof(argv[1])) : 10;

    modeltest::ModelHarness folders;
    const auto model = folders.makeModel();
    std::printf("writing %.1f minutes of 16 kHz mono WAV...\n", minutes);
    const auto source = modeltest::writeRecording(folders.sources() / "long.wav", minutes * 60);
    if (!folders.importAndWait(*model, source)) {
        std::fprintf(stderr, "the recording did not import\n");
        return 1;
    }

    const auto window = showConverterScreen(engine, *model);
    if (!window)
        return 1;
    runUntil([] { return false; }, 0.3);

    constexpr int starts = 11;
    std::vector<double> stalls;
    for (int i = 0; i < starts; ++i)
        stalls.push_back(startStall(*model, 0.5));
    std::printf("conversion starts (configure page to converting page, engine started), %d runs:\n  ", starts);
    for (double stall : stalls)
        std::printf("%.2f ", stall);
    const double worstStart = *std::max_element(stalls.begin(), stalls.end());
    std::printf("ms\n  cold page %.2f ms, worst %.2f ms, median %.2f ms (goal: all under 16 ms)\n", stalls.front(),
                worstStart, [&] {
                    std::vector<double> sorted = stalls;
                    std::sort(sorted.begin(), sorted.end());
                    return sorted[sorted.size() / 2];
                }());

    if (argc > 2 && std::string(argv[2]) == "--starts-only")
        return worstStart < 16 ? 0 : 2;

    const ConversionFigures conversion = convertOnThePage(*model, *window);
    if (model->screen() != ConverterScreen::result) {
        std::fprintf(stderr, "the conversion did not reach the result page\n");
        return 1;
    }
    std::printf("conversion of %.1f min with noise reduction on the converting page: %.1f s\n", minutes,
                conversion.seconds);
    std::printf("  longest event-loop stall %.2f ms at %.2f s (ratio to 16 ms: %.2f)\n", conversion.longestStallMs,
                conversion.longestStallAt, conversion.longestStallMs / 16);
    std::printf("  change to the result page: %.2f ms (ratio to 16 ms: %.2f)\n", conversion.resultPageMs,
                conversion.resultPageMs / 16);
    std::printf("  frames drawn %d, distinct ring positions %zu, ring moved backwards: %s\n", conversion.frames,
                conversion.ringPositions, conversion.movedBackwards ? "yes" : "no");

    // The result page right after the conversion, the configure page of the
    // same input, and the home page (no controls: the model's own cost).
    const QUrl mp3 = QUrl::fromLocalFile(QString::fromStdString(model->result()->url.string()));
    const QUrl input = QUrl::fromLocalFile(QString::fromStdString(model->input()->string()));
    // 30 s of playback from the start, three times.
    const auto ticks = static_cast<std::size_t>(std::min(300.0, minutes * 60 * 10 * 0.9));
    constexpr int passes = 3;
    const TickFigures result = playAndTime(app, *model, folders, mp3, ticks, passes);
    model->editConversion();
    runUntil([&] { return model->screen() == ConverterScreen::configure; }, 5);
    const TickFigures configure = playAndTime(app, *model, folders, input, ticks, passes);
    model->goHome();
    const TickFigures home = playAndTime(app, *model, folders, input, ticks, passes);
    const auto report = [](const char* page, const TickFigures& figures) {
        std::printf("position update, %-15s median %.3f ms, 95th percentile %.3f ms, worst %.3f ms, "
                    "%zu of %zu at 1 ms or more; worst of the cheapest passes %.3f ms\n",
                    page, figures.medianMs, figures.p95Ms, figures.worstMs, figures.overGoal, figures.ticks,
                    figures.steadyWorstMs);
    };
    report("result page:", result);
    report("configure page:", configure);
    report("home (model):", home);
    std::printf("ratio of the pages' median to the model's: result %.1f, configure %.1f\n",
                result.medianMs / home.medianMs, configure.medianMs / home.medianMs);

    const bool startsMet = worstStart < 16;
    const bool stallMet = conversion.longestStallMs <= 16 && conversion.ringPositions > 2 && !conversion.movedBackwards;
    const bool resultMet = conversion.resultPageMs <= 16;
    const bool ticksMet =
        result.ticks > 0 && configure.ticks > 0 && result.steadyWorstMs < 1 && configure.steadyWorstMs < 1;
    std::printf("goal: every conversion start under 16 ms: %s\n", startsMet ? "met" : "MISSED");
    std::printf("goal: no stall over 16 ms with a moving ring: %s\n", stallMet ? "met" : "MISSED");
    std::printf("goal: the change to the result page within 16 ms: %s\n", resultMet ? "met" : "MISSED");
    std::printf("goal: every position update under 1 ms: %s\n", ticksMet ? "met" : "MISSED");
    return startsMet && stallMet && resultMet && ticksMet ? 0 : 2;
}
