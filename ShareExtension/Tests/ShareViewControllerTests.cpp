#include "ShareViewController.h"

#include "AppGroup.h"
#include "ExtensionRunner.h"
#include "Fakes/FakeItemProvider.h"
#include "QtPrinting.h"
#include "SharedAudioInbox.h"
#include "Support/CaseName.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const QString receivingText = QStringLiteral("Adding the audio…");
const QString receivedText = QStringLiteral("Audio added. Open Tavrel to convert it.");
const QString failedText = QStringLiteral("This audio could not be added.");

void write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::string contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

QString q(const fs::path& path) { return QString::fromStdString(path.string()); }

QObject* findNamed(QQuickWindow* window, const QString& name)
{
    if (QObject* found = window->findChild<QObject*>(name))
        return found;
    return window->contentItem()->findChild<QObject*>(name);
}

bool showsText(QQuickItem* item, const QString& text)
{
    if (!item->isVisible())
        return false;
    if (item->property("text").toString() == text)
        return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&](QQuickItem* child) { return showsText(child, text); });
}

// A visible item of the window's visual tree showing exactly `text`.
bool showsText(QQuickWindow* window, const QString& text) { return showsText(window->contentItem(), text); }

class ShareViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((base / "data").string()));
        fs::create_directories(sources);
        useGroup(true);
    }
    void TearDown() override { SharedAudioInbox::setEnqueueHookForTesting(nullptr); }

    void useGroup(bool configured)
    {
        BundleInfo::setMain(configured ? BundleInfo({{"TavrelAppGroup", "group.test"}}) : BundleInfo());
    }

    void storeLanguage(const std::optional<QString>& code)
    {
        auto defaults = AppGroup::sharedDefaults();
        if (code)
            defaults->setValue(QStringLiteral("appLanguage"), *code);
        else
            defaults->remove(QStringLiteral("appLanguage"));
        defaults->sync();
    }

    std::vector<std::string> entryNames()
    {
        std::vector<std::string> names;
        for (const fs::path& file : SharedAudioInbox::pending(inbox))
            names.push_back(file.filename().string());
        return names;
    }

    // Everything in the group container's inbox, hidden staging folders included.
    std::size_t inboxItems()
    {
        std::error_code error;
        if (!fs::exists(inbox, error))
            return 0;
        return std::size_t(std::distance(fs::recursive_directory_iterator(inbox), fs::recursive_directory_iterator()));
    }

    // Loads the screen and waits until the import has ended.
    std::unique_ptr<ShareViewController> present(ExtensionContext& context)
    {
        auto controller = std::make_unique<ShareViewController>(context);
        controller->viewDidLoad();
        EXPECT_NE(controller->window(), nullptr);
        const QDeadlineTimer deadline(20'000);
        while (!controller->doneEnabled() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents();
        return controller;
    }

    QTemporaryDir temporary;
    fs::path base{temporary.path().toStdString()};
    fs::path sources = base / "sources";
    fs::path inbox = base / "data" / "group.test" / "AudioInbox";
};

struct SharedInput {
    friend void PrintTo(const SharedInput& input, std::ostream* out) { *out << input.name; }
    const char* name;
    // Makes the files and returns the command line.
    std::function<QStringList(const fs::path& sources)> arguments;
    bool textOnInput;
    bool groupConfigured;
    QString expectedText;
    QString expectedIdentifier;
    std::vector<std::string> expectedEntries;
};

class SharedInputTest : public ShareViewControllerTest, public ::testing::WithParamInterface<SharedInput> { };

TEST_P(SharedInputTest, ShowsTheOutcomeAndCopiesOnlyUsableAudio)
{
    const SharedInput& input = GetParam();
    useGroup(input.groupConfigured);
    const QStringList arguments = input.arguments(sources);
    std::function<QByteArray()> readInput;
    if (input.textOnInput)
        readInput = [] { return QByteArray("just some words"); };
    const auto context = ExtensionContext::fromCommandLine(arguments, readInput);

    const auto controller = present(*context);
    QQuickWindow* window = controller->window();
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(controller->statusText(), input.expectedText);
    EXPECT_TRUE(showsText(window, input.expectedText));
    EXPECT_EQ(controller->statusIdentifier(), input.expectedIdentifier);
    for (const char* identifier : {"share-import-success", "share-import-error"}) {
        QObject* status = findNamed(window, QString::fromLatin1(identifier));
        EXPECT_EQ(status != nullptr, input.expectedIdentifier == QLatin1String(identifier)) << identifier;
        if (status) {
            EXPECT_EQ(status->property("text").toString(), input.expectedText);
        }
    }
    QObject* done = findNamed(window, QStringLiteral("share-import-done"));
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->property("enabled").toBool());
    EXPECT_EQ(done->property("text").toString(), QStringLiteral("Done"));

    EXPECT_EQ(entryNames(), input.expectedEntries);
    if (input.expectedEntries.empty()) {
        EXPECT_EQ(inboxItems(), 0u);
    }
}

QStringList files(const fs::path& sources, std::initializer_list<const char*> names)
{
    QStringList arguments;
    for (const char* name : names) {
        write(sources / name, std::string("audio of ") + name);
        arguments.push_back(q(sources / name));
    }
    return arguments;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SharedInputTest,
    ::testing::Values(
        SharedInput{"m4aPath",
                    [](const fs::path& s) { return files(s, {"Interview 10:30.m4a"}); },
                    false,
                    true,
                    receivedText,
                    "share-import-success",
                    {"Interview 10-30.m4a"}},
        SharedInput{"wavAsFileURL",
                    [](const fs::path& s) {
                        write(s / "memo take.wav", "RIFF");
                        return QStringList{QUrl::fromLocalFile(q(s / "memo take.wav")).toString()};
                    },
                    false,
                    true,
                    receivedText,
                    "share-import-success",
                    {"memo take.wav"}},
        SharedInput{"mp3",
                    [](const fs::path& s) { return files(s, {"song.mp3"}); },
                    false,
                    true,
                    failedText,
                    "share-import-error",
                    {}},
        SharedInput{"textOnly", [](const fs::path&) { return QStringList(); }, true, true, failedText, "", {}},
        SharedInput{"noItems", [](const fs::path&) { return QStringList(); }, false, true, failedText, "", {}},
        SharedInput{"twoItems",
                    [](const fs::path& s) {
                        return files(s, {"first.wav", "second.m4a"});
                    },
                    false,
                    true,
                    receivedText,
                    "share-import-success",
                    {"first.wav"}},
        SharedInput{"missingGroupKey",
                    [](const fs::path& s) { return files(s, {"take.m4a"}); },
                    false,
                    false,
                    failedText,
                    "share-import-error",
                    {}},
        SharedInput{"missingFile",
                    [](const fs::path& s) { return QStringList{q(s / "gone.m4a")}; },
                    false,
                    true,
                    failedText,
                    "share-import-error",
                    {}}),
    CaseName());

// Shared paths that must not be copied; the inbox stays empty and the file
// behind a link is left alone.
TEST_F(ShareViewControllerTest, BadInputFailsWithoutTouchingAnything)
{
    const fs::path outside = base / "outside" / "private.m4a";
    fs::create_directories(outside.parent_path());
    write(outside, "someone else's audio");
    fs::create_symlink(outside, sources / "link.m4a");
    fs::create_directory(sources / "Folder.m4a");
    fs::create_directory(sources / "Recordings");
    ASSERT_EQ(::mkfifo((sources / "pipe.m4a").c_str(), 0600), 0);
    write(sources / "vanishing.wav", std::string(3'000'000, 'v'));

    struct Case {
        const char* what;
        fs::path shared;
        std::function<void(SharedAudioInbox::EnqueueStep)> hook;
    };
    const Case cases[] = {
        {"symbolic link to a file outside", sources / "link.m4a", nullptr},
        {"folder named like audio", sources / "Folder.m4a", nullptr},
        {"folder", sources / "Recordings", nullptr},
        {"fifo", sources / "pipe.m4a", nullptr},
        {"file that vanishes mid-copy", sources / "vanishing.wav",
         [this](SharedAudioInbox::EnqueueStep step) {
             if (step == SharedAudioInbox::EnqueueStep::copyChunk)
                 fs::remove(sources / "vanishing.wav");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedAudioInbox::setEnqueueHookForTesting(c.hook);
        const auto context = ExtensionContext::fromCommandLine({q(c.shared)}, nullptr);
        const auto controller = present(*context);
        EXPECT_EQ(controller->statusText(), failedText);
        EXPECT_EQ(controller->statusIdentifier(), QStringLiteral("share-import-error"));
        EXPECT_TRUE(controller->doneEnabled());
        EXPECT_EQ(inboxItems(), 0u);
    }
    EXPECT_EQ(contents(outside), "someone else's audio");
    EXPECT_TRUE(fs::is_symlink(sources / "link.m4a"));
}

TEST_F(ShareViewControllerTest, PicksTheFirstAudioTypeWithAnAcceptedExtension)
{
    write(sources / "provider-copy.tmp", "aac bytes");
    auto provider = std::make_shared<FakeItemProvider>(
        QStringList{"public.mp3", "public.aac-audio", "public.mpeg-4-audio", "public.file-url"},
        QStringLiteral("Lecture"), sources / "provider-copy.tmp");
    ExtensionContext context({ExtensionItem{{provider}}});

    const auto controller = present(context);

    EXPECT_EQ(provider->loadedTypes(), QStringList{"public.aac-audio"});
    EXPECT_EQ(controller->statusIdentifier(), QStringLiteral("share-import-success"));
    EXPECT_EQ(entryNames(), std::vector<std::string>{"Lecture.aac"});
}

TEST_F(ShareViewControllerTest, FileURLWithoutAudioTypeIsLoadedAsURL)
{
    write(sources / "voice.wav", "wav bytes");
    auto provider =
        std::make_shared<FakeItemProvider>(QStringList{"public.file-url"}, std::nullopt, sources / "voice.wav");
    ExtensionContext context({ExtensionItem{}, ExtensionItem{{provider}}});

    const auto controller = present(context);

    EXPECT_EQ(provider->loadedTypes(), QStringList{"public.file-url"});
    EXPECT_EQ(entryNames(), std::vector<std::string>{"voice.wav"});
}

TEST_F(ShareViewControllerTest, CopyOutlivesAClosedScreen)
{
    write(sources / "late.m4a", "m4a bytes");
    auto provider = std::make_shared<FakeItemProvider>(QStringList{"public.mpeg-4-audio"}, std::nullopt,
                                                       sources / "late.m4a", /*held=*/true);
    ExtensionContext context({ExtensionItem{{provider}}});
    auto controller = std::make_unique<ShareViewController>(context);
    controller->viewDidLoad();
    QCoreApplication::processEvents();

    // While the copy runs: receiving, Done disabled, no identifier.
    EXPECT_EQ(controller->statusText(), receivingText);
    EXPECT_FALSE(controller->doneEnabled());
    EXPECT_EQ(findNamed(controller->window(), QStringLiteral("share-import-done"))->property("enabled").toBool(),
              false);
    EXPECT_TRUE(controller->statusIdentifier().isEmpty());

    controller.reset();
    provider->finish();
    QCoreApplication::processEvents();
    EXPECT_EQ(entryNames(), std::vector<std::string>{"late.m4a"});
}

TEST_F(ShareViewControllerTest, DoneCompletesTheRequestAndEndsTheProgram)
{
    const auto context = ExtensionContext::fromCommandLine({}, nullptr);
    const auto controller = present(*context);
    QQuickWindow* window = controller->window();
    dismissOnCompletion(*context, window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    int completions = 0;
    QObject::connect(context.get(), &ExtensionContext::requestCompleted, [&] { ++completions; });

    auto* done = qobject_cast<QQuickItem*>(findNamed(window, QStringLiteral("share-import-done")));
    ASSERT_NE(done, nullptr);
    const QPoint centre = done->mapToScene(QPointF(done->width() / 2, done->height() / 2)).toPoint();
    QTimer::singleShot(0, [&] { QTest::mouseClick(window, Qt::LeftButton, {}, centre); });
    // Ends only through the completion; the timer stops a broken run.
    QTimer::singleShot(10'000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);

    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(window->isVisible());
}

// Keyboard and screen-reader users finish as Done does, without first
// tabbing to it: the button has the focus as soon as it can be pressed.
TEST_F(ShareViewControllerTest, KeysAndThePressActionFinishLikeDone)
{
    struct {
        const char* name;
        Qt::Key key;
    } cases[] = {
        {"return", Qt::Key_Return}, {"enter", Qt::Key_Enter},          {"space", Qt::Key_Space},
        {"escape", Qt::Key_Escape}, {"press action", Qt::Key_unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto context = ExtensionContext::fromCommandLine({}, nullptr);
        const auto controller = present(*context);
        QQuickWindow* window = controller->window();
        ASSERT_NE(window, nullptr);
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        int completions = 0;
        QObject::connect(context.get(), &ExtensionContext::requestCompleted, [&] { ++completions; });

        auto* done = qobject_cast<QQuickItem*>(findNamed(window, QStringLiteral("share-import-done")));
        ASSERT_NE(done, nullptr);
        EXPECT_TRUE(done->hasActiveFocus());
        auto* ring = done->findChild<QQuickItem*>(QStringLiteral("focus-ring"));
        ASSERT_NE(ring, nullptr);
        EXPECT_TRUE(ring->isVisible());
        if (c.key == Qt::Key_unknown) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(done);
            ASSERT_NE(face, nullptr);
            ASSERT_NE(face->actionInterface(), nullptr);
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            QTest::keyClick(window, c.key);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(completions, 1);
    }
}

struct LanguageCase {
    friend void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    std::optional<QString> stored;
    int layoutDirection;
    bool rightToLeft;
    QString done;
    QString failed;
};

class LanguageTest : public ShareViewControllerTest, public ::testing::WithParamInterface<LanguageCase> { };

TEST_P(LanguageTest, FollowsTheAppsLanguage)
{
    const LanguageCase& c = GetParam();
    storeLanguage(c.stored);
    const auto context = ExtensionContext::fromCommandLine({}, nullptr);
    const auto controller = present(*context);

    EXPECT_EQ(controller->layoutDirection(), c.layoutDirection);
    EXPECT_EQ(controller->rightToLeft(), c.rightToLeft);
    EXPECT_EQ(findNamed(controller->window(), QStringLiteral("share-import-done"))->property("text").toString(),
              c.done);
    EXPECT_TRUE(showsText(controller->window(), c.failed));
}

// The tests run with the C locale, so the device language is English.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTest,
    ::testing::Values(LanguageCase{"hebrew", "he", Qt::RightToLeft, true, "סיום", "לא ניתן היה להוסיף את השמע הזה."},
                      LanguageCase{"urdu", "ur", Qt::RightToLeft, true, "ہو گیا", "یہ آڈیو شامل نہیں کی جا سکی۔"},
                      LanguageCase{"french", "fr", Qt::LeftToRight, false, "Terminé",
                                   "Impossible d’ajouter cet audio."},
                      LanguageCase{"simplifiedChinese", "zh-Hans", Qt::LeftToRight, false, "完成", "无法添加此音频。"},
                      LanguageCase{"system", "system", Qt::LayoutDirectionAuto, false, "Done", failedText},
                      LanguageCase{"nothingStored", std::nullopt, Qt::LayoutDirectionAuto, false, "Done", failedText},
                      LanguageCase{"unknownCode", "xx", Qt::LeftToRight, false, "Done", failedText}),
    CaseName());

} // namespace
