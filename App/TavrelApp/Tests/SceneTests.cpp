#include "AppStart.h"
#include "TavrelApp.h"

#include "AppLanguageSettings.h"
#include "AppTheme.h"
#include "AppearanceSetting.h"
#include "BundleInfo.h"
#include "Fakes/FakeAgeRangeService.h"
#include "L.h"
#include "ModelTestSupport.h"
#include "SceneActivation.h"
#include "SharedAudioInbox.h"
#include "StandardDefaults.h"
#include "Support/LibraryFixtures.h"
#include "Typography.h"
#include "WindowSize.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tavrel_LocalizationPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_AppPlugin)

namespace fs = std::filesystem;
using modeltest::waitUntil;

namespace {

QUrl fileURL(const fs::path& path) { return QUrl::fromLocalFile(QString::fromStdString(path.string())); }

QString fileName(const std::optional<fs::path>& path)
{
    return path ? QString::fromStdString(path->filename().string()) : QString();
}

// The app's scene on a library of its own, with the fake player and
// background time; the window is the real one with the converter screen.
class Scene : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        AppStart::prepareProcess();
        AppStart::prepareApplication(*qGuiApp);
    }

    void SetUp() override
    {
        AppStart::prepareEngine(engine);
        SceneActivation::shared().restart();
    }

    void TearDown() override
    {
        if (app)
            app->model().cancel();
        modeltest::settle();
        app.reset();
        AppearanceSetting::shared().setRawValue(QStringLiteral("studio"));
        AppLanguageSettings::shared().setSelection(AppLanguage::system);
        StandardDefaults::open()->remove(QStringLiteral("windowSize"));
    }

    QQuickWindow& start()
    {
        app = std::make_unique<TavrelApp>(harness.services(), harness.libraryRoot(), ageRange);
        QQuickWindow* window = app->show(engine);
        EXPECT_TRUE(window);
        if (!window)
            throw std::runtime_error("no window");
        EXPECT_TRUE(waitUntil([&] { return window->isExposed() && window->contentItem()->width() > 0; }));
        return *window;
    }

    ConverterModel& model() { return app->model(); }

    fs::path recording(const std::string& name) { return modeltest::writeRecording(harness.sources() / name, 0.5); }

    fs::path enqueue(const std::string& name)
    {
        return SharedAudioInbox::enqueue(recording(name), harness.inboxRoot());
    }

    std::vector<fs::path> pending() { return SharedAudioInbox::pending(harness.inboxRoot()); }

    // What was handed over waits for the history; then the model is free.
    bool settled()
    {
        return waitUntil([&] { return model().isHistoryLoaded() && !model().isBusy(); });
    }

    QQuickItem* contentView(QQuickWindow& window) { return window.findChild<QQuickItem*>("content-view"); }

    // An item made in the window's content, as a screen's own would be.
    QQuickItem* place(QQuickWindow& window, const QByteArray& qml)
    {
        auto* component = new QQmlComponent(&engine, window.contentItem());
        component->setData(qml, QUrl());
        auto* item = qobject_cast<QQuickItem*>(component->create());
        EXPECT_TRUE(item) << component->errorString().toStdString();
        if (item) {
            item->setParent(window.contentItem());
            item->setParentItem(window.contentItem());
        }
        return item;
    }

    // A grab of the window, kept as <name>.png among the rendered views.
    QImage grab(QQuickWindow& window, const QString& name)
    {
        const QImage image = window.grabWindow();
        const QString folder = QStringLiteral(TAVREL_ARTEFACT_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        return image;
    }

    modeltest::ModelHarness harness;
    QQmlEngine engine;
    std::shared_ptr<AgeRangeService> ageRange = std::make_shared<DesktopAgeRangeService>();
    std::unique_ptr<TavrelApp> app;
};

// The scene behind an age gate that a deployment turned on, on a system with
// an age-range service that asks the user for a range.
class GatedScene : public Scene {
protected:
    void SetUp() override
    {
        Scene::SetUp();
        BundleInfo::setMain(BundleInfo(QJsonObject{{RegionalAgeGate::enabledKey, true}}));
        service->features = {AgeRangeService::RegulatoryFeature::declaredAgeRangeRequired};
        ageRange = service;
    }
    void TearDown() override
    {
        Scene::TearDown();
        BundleInfo::setMain(BundleInfo::fromFile(QStringLiteral(":/BundleInfo.json")));
    }

    QQuickItem* item(QQuickWindow& window, const char* name) { return window.findChild<QQuickItem*>(name); }
    bool gateShown(QQuickWindow& window)
    {
        QQuickItem* screen = item(window, "age-gate-screen");
        return screen && screen->isVisible() && !contentView(window);
    }
    void click(QQuickWindow& window, const char* name)
    {
        QQuickItem* button = item(window, name);
        ASSERT_TRUE(button && button->isVisible()) << name;
        QMetaObject::invokeMethod(button, "clicked");
    }

    std::shared_ptr<FakeAgeRangeService> service = std::make_shared<FakeAgeRangeService>();
};

} // namespace

TEST_F(Scene, ShowsTheStoredThemeAndKeepsAValueThatNamesNone)
{
    struct {
        const char* name;
        std::optional<QString> stored;
        AppTheme theme;
    } cases[] = {
        {"nothing stored", std::nullopt, AppTheme::studio},
        {"studio", QStringLiteral("studio"), AppTheme::studio},
        {"midnight", QStringLiteral("midnight"), AppTheme::midnight},
        {"not a theme", QStringLiteral("Midnight"), AppTheme::studio},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const auto defaults = StandardDefaults::open();
            if (c.stored)
                defaults->setValue(AppearanceSetting::key, *c.stored);
            else
                defaults->remove(AppearanceSetting::key);
        }
        AppearanceSetting::reloadShared();
        QQuickWindow& window = start();
        EXPECT_EQ(window.color(), c.theme.background());
        EXPECT_EQ(window.property("theme").value<AppTheme>().rawValue(), c.theme.rawValue());
        EXPECT_EQ(contentView(window)->property("theme").value<AppTheme>().rawValue(), c.theme.rawValue());
        const QImage image = grab(window, QStringLiteral("scene-") + c.theme.rawValue());
        EXPECT_EQ(image.pixelColor(2, image.height() / 2), c.theme.background());
        const QVariant stored = StandardDefaults::open()->value(AppearanceSetting::key);
        EXPECT_EQ(stored.isValid() ? std::optional(stored.toString()) : std::nullopt, c.stored);
        app.reset();
    }
}

TEST_F(Scene, SwitchesThemeWithoutARestart)
{
    QQuickWindow& window = start();
    ASSERT_TRUE(harness.importAndWait(model(), recording("take.wav")));
    QQuickItem* screen = contentView(window);
    ASSERT_EQ(window.color(), AppTheme(AppTheme::studio).background());

    AppearanceSetting::shared().setRawValue(QStringLiteral("midnight"));
    EXPECT_EQ(window.color(), AppTheme(AppTheme::midnight).background());
    EXPECT_EQ(screen->property("theme").value<AppTheme>().rawValue(), "midnight");
    EXPECT_EQ(contentView(window), screen) << "the screen is kept";
    EXPECT_EQ(model().screen(), ConverterScreen::configure);
    const QImage image = grab(window, QStringLiteral("scene-configure-midnight"));
    EXPECT_EQ(image.pixelColor(2, image.height() / 2), AppTheme(AppTheme::midnight).background());
}

TEST_F(Scene, MirrorsForArabicHebrewAndUrduOnly)
{
    QQuickWindow& window = start();
    QQuickItem* row = place(window, "import QtQuick; Row { width: 100; Item { width: 10; height: 10 } }");
    // A popup lies in the window's overlay, outside the item that opens it.
    QQuickItem* opener = place(window, "import QtQuick; import QtQuick.Templates as T; "
                                       "Item { property alias popup: popup; T.Popup { id: popup } }");
    ASSERT_TRUE(row && opener);
    QObject* popup = opener->property("popup").value<QObject*>();
    ASSERT_TRUE(QMetaObject::invokeMethod(popup, "open"));
    struct {
        const char* code;
        bool rightToLeft;
    } cases[] = {{"ar", true}, {"he", true}, {"ur", true}, {"de", false}, {"en", false}, {"ja", false}, {"ar", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        AppLanguageSettings::shared().setSelectionCode(QString::fromLatin1(c.code));
        EXPECT_EQ(window.property("rightToLeft").toBool(), c.rightToLeft);
        EXPECT_EQ(QGuiApplication::layoutDirection(), c.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(QLocale().name().section(u'_', 0, 0), QString::fromLatin1(c.code));
        QQuickItem* child = row->childItems().first();
        EXPECT_TRUE(waitUntil([&] { return child->x() == (c.rightToLeft ? 90 : 0); })) << child->x();
        EXPECT_EQ(popup->property("mirrored").toBool(), c.rightToLeft);
    }
    AppLanguageSettings::shared().setSelectionCode(QStringLiteral("ar"));
    grab(window, QStringLiteral("scene-studio-ar"));
}

TEST(WindowSize, FitsTheScreensAvailableArea)
{
    const QSize minimum(360, 480);
    const QSize preferred(440, 900);
    const int bar = WindowSize::titleBarAllowance;
    struct {
        const char* name;
        std::optional<QSize> stored;
        QSize available;
        QSize expected;
    } cases[] = {
        {"first start on a tall screen", std::nullopt, {1920, 1200}, {440, 900}},
        {"first start on a 768-px laptop under a panel", std::nullopt, {1366, 736}, {440, 736 - bar}},
        {"stored size", QSize(700, 800), {1920, 1200}, {700, 800}},
        {"stored size larger than this screen", QSize(2400, 1600), {1366, 736}, {1366, 736 - bar}},
        {"stored size below the minimum", QSize(200, 100), {1920, 1200}, minimum},
        {"stored size that is none", QSize(0, 0), {1920, 1200}, {440, 900}},
        {"screen smaller than the minimum", std::nullopt, {320, 400}, {320, 400 - bar}},
        {"no screen known", std::nullopt, {}, {440, 900}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowSize::initial(c.stored, preferred, minimum, c.available), c.expected);
    }
}

TEST_F(Scene, OpensWindowAtAPhonesSizeThatFitsTheScreen)
{
    QQuickWindow& window = start();
    const QSize available = window.screen()->availableGeometry().size();
    EXPECT_EQ(window.size(), QSize(440, std::min(900, available.height() - WindowSize::titleBarAllowance)));
    EXPECT_EQ(window.minimumWidth(), 360);
    EXPECT_EQ(window.title(), "Tavrel");
    EXPECT_EQ(contentView(window)->property("converter").value<ConverterModel*>(), &model());
}

TEST_F(Scene, KeepsTheSizeTheUserGaveTheWindow)
{
    QQuickWindow& window = start();
    const QSize available = window.screen()->availableGeometry().size();
    const QSize given(400, 500);
    window.resize(given);
    EXPECT_TRUE(waitUntil([&] { return WindowSize::stored() == given; }));
    app.reset();

    QQuickWindow& again = start();
    EXPECT_EQ(again.size(), given);
    app.reset();

    // Restored no larger than the screen allows.
    WindowSize::store(QSize(available.width() + 500, available.height() + 500));
    QQuickWindow& large = start();
    EXPECT_EQ(large.size(), QSize(available.width(), available.height() - WindowSize::titleBarAllowance));
}

// What other views read from QML: returns to the app and the user's text size.
TEST_F(Scene, ViewsSeeReturnsAndTheTextSize)
{
    QQuickWindow& window = start();
    QQuickItem* view =
        place(window, "import QtQuick; import Tavrel.Platform; import Tavrel.DesignSystem\n"
                      "Text { property int returns: 0; text: 'x'; font: Typography.upTo(Typography.body, "
                      "Typography.XXXLarge); property bool large: Typography.isAccessibilitySize\n"
                      "Connections { target: SceneActivation; function onActivated() { returns += 1 } } }");
    ASSERT_TRUE(view);
    SceneActivation& activation = SceneActivation::shared();
    for (auto state : {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationActive})
        activation.applicationStateChanged(state);
    EXPECT_EQ(view->property("returns").toInt(), 1);

    Typography& typography = Typography::shared();
    struct {
        Typography::SizeCategory category;
        int pixels;
        bool large;
    } cases[] = {
        {Typography::XLarge, 19, false}, {Typography::Accessibility2, 23, true}, {Typography::Large, 17, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        typography.setSizeCategory(c.category);
        EXPECT_EQ(view->property("font").value<QFont>().pixelSize(), c.pixels);
        EXPECT_EQ(view->property("large").toBool(), c.large);
        EXPECT_EQ(QGuiApplication::font().pixelSize(), Typography::font(Typography::Style::body).pixelSize());
    }
}

// What the launch imports, once the history is known: the files the app was
// opened with first (the model takes the first and refuses the others while
// it imports), then one pending inbox entry when the model is free for it.
TEST_F(Scene, LaunchImportsOpenedFilesThenTheInbox)
{
    const QUrl remote(QStringLiteral("https://example.com/take.m4a"));
    struct {
        const char* name;
        std::vector<const char*> files;
        bool remoteFirst;
        bool inboxEntry;
        const char* imported;
        bool refused;
        bool entryWaits;
    } cases[] = {
        {"one file", {"one.wav"}, false, false, "one.wav", false, false},
        {"inbox only", {}, false, true, "shared.wav", false, false},
        {"file before the inbox", {"one.wav"}, false, true, "one.wav", false, true},
        {"second file while busy", {"one.wav", "two.wav"}, false, false, "one.wav", false, false},
        {"a URL that is no local file", {}, true, false, "", true, false},
        {"a remote URL beside a file", {"one.wav"}, true, false, "one.wav", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QUrl> opened;
        if (c.remoteFirst)
            opened.append(remote);
        for (const char* file : c.files)
            opened.append(fileURL(recording(file)));
        if (c.inboxEntry)
            enqueue("shared.wav");

        start();
        app->launch(opened);
        ASSERT_TRUE(settled());
        modeltest::settle();
        EXPECT_EQ(fileName(model().input()), QString::fromUtf8(c.imported));
        EXPECT_EQ(model().screen(), *c.imported ? ConverterScreen::configure : ConverterScreen::home);
        EXPECT_EQ(model().errorMessage(), c.refused ? std::optional(L::text("error.import")) : std::nullopt);
        EXPECT_EQ(pending().size(), c.entryWaits ? 1u : 0u);
        app.reset();
        for (const fs::path& entry : pending())
            SharedAudioInbox::acknowledge(entry, harness.inboxRoot());
    }
}

// A file handed over by a later start while the model is busy is dropped;
// the window still comes to the front. The later start is queued the moment
// the first import begins, ahead of that import's outcome, so it meets the
// import however fast the import runs.
TEST_F(Scene, FilesOfALaterStartAreRefusedWhileAnImportRuns)
{
    QQuickWindow& window = start();
    const QUrl second = fileURL(recording("second.wav"));
    bool handedOver = false;
    bool shownAgain = false;
    const QMetaObject::Connection whileImporting = QObject::connect(
        &model(), &ConverterModel::isBusyChanged, &model(),
        [&] {
            if (handedOver || !model().isImporting())
                return;
            handedOver = true;
            window.hide();
            app->open({second});
            shownAgain = window.isVisible();
        },
        Qt::QueuedConnection);
    app->launch({fileURL(recording("first.wav"))});
    ASSERT_TRUE(waitUntil([&] { return handedOver; }));
    QObject::disconnect(whileImporting);
    EXPECT_TRUE(shownAgain) << "the window comes back";
    ASSERT_TRUE(settled());
    EXPECT_EQ(fileName(model().input()), "first.wav");

    app->open({fileURL(recording("third.wav"))});
    ASSERT_TRUE(settled());
    EXPECT_EQ(fileName(model().input()), "third.wav");
}

// The window shows the home page before the history is known, without
// claiming an empty library, and fills the recent list when it arrives.
TEST_F(Scene, TheFirstFrameDoesNotWaitForTheHistory)
{
    harness.historyGate = std::make_shared<modeltest::HistoryGate>();
    tavrel::fixtures::makeExport(harness.libraryRoot() / "Exports", "A", "take(1).mp3",
                                 tavrel::fixtures::fakeFingerprint('a'));
    QQuickWindow& window = start();
    app->launch({fileURL(recording("opened.wav"))});
    // Shown items of that name in the visual tree.
    const std::function<int(QQuickItem*, const QString&)> count = [&](QQuickItem* item, const QString& name) {
        if (!item->isVisible())
            return 0;
        int found = item->objectName() == name ? 1 : 0;
        for (QQuickItem* child : item->childItems())
            found += count(child, name);
        return found;
    };
    const auto shown = [&](const char* name) { return count(window.contentItem(), QString::fromUtf8(name)); };
    EXPECT_TRUE(window.isExposed());
    EXPECT_FALSE(model().isHistoryLoaded());
    EXPECT_EQ(model().screen(), ConverterScreen::home);
    EXPECT_EQ(shown("history-empty"), 0) << "an unknown history is not an empty one";
    EXPECT_FALSE(model().isImporting()) << "the opened file waits for the history";

    // Looked at as the history arrives: the opened file's import starts
    // right then and soon leaves the home page.
    int rowsOnArrival = -1;
    QObject::connect(&model(), &ConverterModel::historyLoadedChanged, &window,
                     [&] { rowsOnArrival = shown("history-item"); });
    harness.historyGate->open();
    ASSERT_TRUE(waitUntil([&] { return model().isHistoryLoaded(); }));
    EXPECT_EQ(rowsOnArrival, 1);
    ASSERT_TRUE(waitUntil([&] { return !model().isBusy(); }));
    EXPECT_EQ(fileName(model().input()), "opened.wav");
}

TEST_F(Scene, EveryReturnImportsAnInboxEntryButTheFirstShowDoesNot)
{
    SceneActivation& activation = SceneActivation::shared();
    start();
    app->launch({});
    // The inbox is looked at once the history is known, which a loaded
    // machine may take a while to list: returns before then only wait.
    ASSERT_TRUE(waitUntil([&] { return model().isHistoryLoaded() && !model().isBusy(); }));
    enqueue("first.wav");
    enqueue("second.wav");

    activation.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(model().isImporting()) << "the first show is the launch";
    EXPECT_EQ(pending().size(), 2u);

    for (std::size_t left : {1u, 0u}) {
        activation.applicationStateChanged(Qt::ApplicationInactive);
        activation.applicationStateChanged(Qt::ApplicationActive);
        EXPECT_TRUE(model().isImporting());
        ASSERT_TRUE(settled());
        EXPECT_EQ(pending().size(), left);
        EXPECT_EQ(model().screen(), ConverterScreen::configure);
    }
}

TEST_F(Scene, AReturnResumesAPausedConversionAndLeavesTheInboxWhileBusy)
{
    SceneActivation& activation = SceneActivation::shared();
    start();
    activation.applicationStateChanged(Qt::ApplicationActive);
    ASSERT_TRUE(harness.importAndWait(model(), modeltest::writeRecording(harness.sources() / "long.wav", 20)));
    ASSERT_TRUE(harness.startConversion(model()));
    harness.tasks->expire();
    ASSERT_TRUE(waitUntil([&] { return model().notice().has_value(); })) << "paused for lack of background time";
    ASSERT_TRUE(harness.tasks->held().empty());
    enqueue("shared.wav");

    activation.applicationStateChanged(Qt::ApplicationHidden);
    activation.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(model().notice().has_value());
    EXPECT_EQ(harness.tasks->held().size(), 1u) << "background time asked for again";
    EXPECT_TRUE(model().isConverting());
    EXPECT_EQ(pending().size(), 1u) << "the entry waits for a free model";
}

// Two real starts of the program: the second hands its file to the first
// and ends before it builds a model of its own.
TEST(SecondStart, HandsItsFileToTheRunningApp)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QDir folder(home.path());
    const fs::path sources = folder.filePath(QStringLiteral("sources")).toStdString();
    const fs::path first = modeltest::writeRecording(sources / "first take.wav", 0.3);
    modeltest::writeRecording(sources / "second take.wav", 0.3);
    const QString runtime = folder.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    const QString program = QStringLiteral(TAVREL_PROGRAM);
    const fs::path imports = folder.filePath(QStringLiteral("data/Tavrel/Imports")).toStdString();
    const auto imported = [&](const std::string& name) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(imports, error)) {
            if (fs::exists(entry.path() / name))
                return true;
        }
        return false;
    };

    QProcess running;
    running.setProcessEnvironment(environment);
    running.start(program, {QString::fromStdString(first.string())});
    ASSERT_TRUE(waitUntil([&] { return imported("first take.wav"); }));
    ASSERT_TRUE(QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("tavrel-app.socket"))));

    QProcess later;
    later.setProcessEnvironment(environment);
    // A name relative to the later start's own folder.
    later.setWorkingDirectory(QString::fromStdString(sources.string()));
    later.start(program, {QStringLiteral("second take.wav")});
    ASSERT_TRUE(later.waitForFinished(30'000));
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_TRUE(waitUntil([&] { return imported("second take.wav") && !imported("first take.wav"); }));
    EXPECT_EQ(running.state(), QProcess::Running);

    running.terminate();
    running.waitForFinished(30'000);
}

TEST_F(Scene, TheDesktopShowsTheConverterScreenWithoutAGate)
{
    BundleInfo::setMain(BundleInfo(QJsonObject{{RegionalAgeGate::enabledKey, true}}));
    QQuickWindow& window = start();
    EXPECT_TRUE(contentView(window)) << "the desktop has no age-range service";
    QQuickItem* screen = window.findChild<QQuickItem*>("age-gate-screen");
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->isVisible());
    BundleInfo::setMain(BundleInfo::fromFile(QStringLiteral(":/BundleInfo.json")));
}

TEST_F(GatedScene, ShowsTheConverterScreenOnceTheUserSharesARange)
{
    QQuickWindow& window = start();
    ASSERT_TRUE(gateShown(window));
    EXPECT_TRUE(item(window, "age-gate-progress")->isVisible());
    grab(window, QStringLiteral("age-gate-waiting-studio"));
    ASSERT_EQ(service->pendingRanges.size(), 1u);

    service->answerRange(AgeRangeService::RangeResponse::declinedSharing);
    EXPECT_TRUE(gateShown(window));
    EXPECT_TRUE(item(window, "age-gate-retry")->isVisible());
    EXPECT_FALSE(item(window, "age-gate-progress")->isVisible());
    grab(window, QStringLiteral("age-gate-retry-studio"));

    click(window, "age-gate-retry");
    ASSERT_EQ(service->pendingRanges.size(), 1u) << "retry asks again";
    service->answerRange(AgeRangeService::RangeResponse::sharing);
    EXPECT_TRUE(waitUntil([&] { return contentView(window) != nullptr; }));
    EXPECT_FALSE(item(window, "age-gate-screen")->isVisible());
}

TEST_F(GatedScene, ThePrivacyScreenOpensFromTheGateAndClosesBackToIt)
{
    QQuickWindow& window = start();
    service->answerRange(AgeRangeService::RangeResponse::declinedSharing);
    click(window, "age-gate-privacy");
    ASSERT_TRUE(waitUntil([&] { return window.findChild<QObject*>("privacy-support-view") != nullptr; }));
    grab(window, QStringLiteral("age-gate-privacy-studio"));
    QObject* sheet = item(window, "age-gate-privacy-sheet");
    ASSERT_TRUE(sheet);
    QObject* popup = sheet->property("item").value<QObject*>();
    ASSERT_TRUE(popup);
    QMetaObject::invokeMethod(popup, "close");
    EXPECT_TRUE(waitUntil([&] { return !sheet->property("active").toBool(); }));
    EXPECT_TRUE(gateShown(window));
    EXPECT_TRUE(item(window, "age-gate-retry")->isVisible()) << "the gate's screen as it was";
}

TEST_F(GatedScene, FilesAndReturnsReachTheModelWhileTheGateShows)
{
    SceneActivation& activation = SceneActivation::shared();
    QQuickWindow& window = start();
    activation.applicationStateChanged(Qt::ApplicationActive);
    ASSERT_TRUE(gateShown(window));

    app->open({fileURL(modeltest::writeRecording(harness.sources() / "long.wav", 20))});
    ASSERT_TRUE(settled());
    EXPECT_EQ(model().screen(), ConverterScreen::configure) << "imported behind the gate";
    ASSERT_TRUE(harness.startConversion(model()));
    harness.tasks->expire();
    ASSERT_TRUE(waitUntil([&] { return model().notice().has_value(); }));

    activation.applicationStateChanged(Qt::ApplicationHidden);
    activation.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(model().notice().has_value()) << "resumed although the gate's screen shows";
    EXPECT_EQ(harness.tasks->held().size(), 1u);
    EXPECT_EQ(service->pendingRanges.size(), 1u) << "the open prompt is not superseded";
    model().cancel();
    ASSERT_TRUE(settled());

    service->answerRange(AgeRangeService::RangeResponse::sharing);
    ASSERT_TRUE(waitUntil([&] { return contentView(window) != nullptr; }));
    EXPECT_EQ(contentView(window)->property("converter").value<ConverterModel*>(), &model());
}

TEST_F(GatedScene, GateScreensInMidnightAndArabic)
{
    AppearanceSetting::shared().setRawValue(QStringLiteral("midnight"));
    QQuickWindow& window = start();
    // Each grab shows the screen it is named after: the waiting ring, or the
    // retry button without it.
    const auto showsWaiting = [&](bool waiting) {
        EXPECT_TRUE(gateShown(window));
        EXPECT_EQ(item(window, "age-gate-progress")->isVisible(), waiting);
        EXPECT_EQ(item(window, "age-gate-retry")->isVisible(), !waiting);
    };
    showsWaiting(true);
    grab(window, QStringLiteral("age-gate-waiting-midnight"));
    service->answerRange(AgeRangeService::RangeResponse::declinedSharing);
    ASSERT_TRUE(waitUntil([&] { return item(window, "age-gate-retry")->isVisible(); }));
    showsWaiting(false);
    grab(window, QStringLiteral("age-gate-retry-midnight"));
    AppearanceSetting::shared().setRawValue(QStringLiteral("studio"));
    AppLanguageSettings::shared().setSelection(AppLanguage::arabic);
    QCoreApplication::processEvents();
    showsWaiting(false);
    grab(window, QStringLiteral("age-gate-retry-studio-ar"));
    click(window, "age-gate-retry");
    showsWaiting(true);
    grab(window, QStringLiteral("age-gate-waiting-studio-ar"));
}
