#include "FileChooserChoice.h"
#include "FileChoosers.h"
#include "FolderListing.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(FileChooserChoice, DesktopChooserWhereTheDesktopHasOne)
{
    const QString gtk = QStringLiteral("QGtk3FileDialogHelper");
    const QString portal = QString::fromLatin1(portalDialogClass);
    struct {
        const char* name;
        FileChooserFacts facts;
        FileChooserKind expected;
    } cases[] = {
        {"GTK theme", {"xcb", gtk, false}, FileChooserKind::desktop},
        {"GTK theme on Wayland", {"wayland", gtk, true}, FileChooserKind::desktop},
        {"portal theme with a portal", {"xcb", portal, true}, FileChooserKind::desktop},
        {"portal theme without a portal", {"xcb", portal, false}, FileChooserKind::inApp},
        {"bare X server: a theme without dialogs", {"xcb", {}, false}, FileChooserKind::inApp},
        {"a portal but no theme to use it", {"xcb", {}, true}, FileChooserKind::inApp},
        {"offscreen", {"offscreen", gtk, true}, FileChooserKind::inApp},
        {"minimal", {"minimal", portal, true}, FileChooserKind::inApp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chooseFileChooser(c.facts), c.expected);
    }
}

TEST(FileChooserChoice, AsksForThePortalThemeOnlyWhenItHelps)
{
    struct {
        const char* name;
        QByteArray theme;
        QByteArray platform;
        bool portal;
        bool installed;
        QByteArray expected;
    } cases[] = {
        {"portal and theme", "", "", true, true, portalThemeName},
        {"portal and theme on xcb", "", "xcb", true, true, portalThemeName},
        {"no portal", "", "", false, true, ""},
        {"theme not installed", "", "", true, false, ""},
        {"the user's own theme", "gtk3", "", true, true, ""},
        {"offscreen", "", "offscreen", true, true, ""},
        {"offscreen with options", "", "offscreen:size=800x600", true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platformThemeToRequest(c.theme, c.platform, c.portal, c.installed), c.expected);
    }
}

// What a portal serves at /org/freedesktop/portal/desktop, one interface
// each: the chooser, or only another portal.
class FakeChooserPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
    Q_PROPERTY(uint version READ version)

public:
    uint version() const { return 3; }
};

class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
    Q_PROPERTY(uint version READ version)

public:
    uint version() const { return 1; }
};

// A session bus of the test's own, and a fake portal on it that answers from
// a thread of its own (the probe blocks the main thread while it asks).
class PortalProbe : public testing::Test {
protected:
    void SetUp() override
    {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!daemon.waitForStarted(5000))
            GTEST_SKIP() << "dbus-daemon is not installed (tools/tavrel.sh installs it)";
        ASSERT_TRUE(daemon.waitForReadyRead(5000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
        portalThread.start();
    }

    void TearDown() override
    {
        for (const QString& name : {QStringLiteral("portal"), QStringLiteral("app")})
            QDBusConnection::disconnectFromBus(name);
        portalThread.quit();
        portalThread.wait();
        portal.reset();
        daemon.kill();
        daemon.waitForFinished();
    }

    // Serves `object` as the portal.
    void serve(std::unique_ptr<QObject> object)
    {
        portal = std::move(object);
        portal->moveToThread(&portalThread);
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("portal"));
        ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal.get(),
                                       QDBusConnection::ExportAllProperties));
        ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }

    bool probe(int timeoutMs = 3000)
    {
        return portalOffersFileChooser(
            askPortalForFileChooser(QDBusConnection::connectToBus(address, QStringLiteral("app")), timeoutMs));
    }

    QProcess daemon;
    QString address;
    QThread portalThread;
    std::unique_ptr<QObject> portal;
};

TEST_F(PortalProbe, FindsThePortalsChooser)
{
    serve(std::make_unique<FakeChooserPortal>());
    EXPECT_TRUE(probe());
}

TEST_F(PortalProbe, APortalWithoutAChooserIsNone)
{
    serve(std::make_unique<FakeSettingsPortal>());
    EXPECT_FALSE(probe());
}

TEST_F(PortalProbe, NoPortalOnTheBus) { EXPECT_FALSE(probe()); }

// A portal that holds the name but never answers (its object's thread never
// runs): the question is still open when asking returns, and counts as no
// portal once it gives up.
TEST_F(PortalProbe, APortalThatNeverAnswersIsNone)
{
    QThread stuck;
    auto portal = std::make_unique<FakeChooserPortal>();
    portal->moveToThread(&stuck);
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("portal"));
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal.get(),
                                   QDBusConnection::ExportAllProperties));
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

    const QDBusPendingCall question =
        askPortalForFileChooser(QDBusConnection::connectToBus(address, QStringLiteral("app")), 300);
    EXPECT_FALSE(question.isFinished());
    EXPECT_FALSE(portalOffersFileChooser(question));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
}

TEST(PortalProbeWithoutBus, ABusThatIsNotConnectedHasNone)
{
    EXPECT_FALSE(portalOffersFileChooser(askPortalForFileChooser(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none")), 500)));
}

TEST(ImportFolder, LastUsedElseMusicElseHome)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString home = root.filePath(QStringLiteral("home"));
    const QString music = root.filePath(QStringLiteral("home/Music"));
    const QString last = root.filePath(QStringLiteral("Recordings"));
    for (const QString& folder : {music, last})
        ASSERT_TRUE(QDir().mkpath(folder));
    const QString gone = root.filePath(QStringLiteral("Gone"));
    const QString noMusic = root.filePath(QStringLiteral("home/NoMusic"));
    struct {
        const char* name;
        QString stored;
        QString music;
        QString expected;
    } cases[] = {
        {"the folder last used", last, music, last},
        {"nothing stored: music", {}, music, music},
        {"stored folder gone: music", gone, music, music},
        {"stored relative path: music", QStringLiteral("Recordings"), music, music},
        {"no music folder: home", {}, noMusic, home},
        {"no music folder named: home", gone, {}, home},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileChoosers::startFolder(c.stored, c.music, home), c.expected);
    }
}

TEST(ImportFolder, RemembersTheFolderOfThePickedFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FileChoosers::rememberImportFolder(QUrl::fromLocalFile(folder.filePath(QStringLiteral("take.wav"))));
    EXPECT_EQ(FileChoosers::importFolder(), QUrl::fromLocalFile(folder.path()));
    // Where nothing local was picked, the stored folder stays.
    FileChoosers::rememberImportFolder(QUrl(QStringLiteral("https://example.org/take.wav")));
    EXPECT_EQ(FileChoosers::importFolder(), QUrl::fromLocalFile(folder.path()));
}

QStringList names(const FolderListing& listing)
{
    QStringList all;
    for (int row = 0; row < listing.rowCount(); ++row)
        all.append(listing.data(listing.index(row), FolderListing::NameRole).toString());
    return all;
}

TEST(FolderListing, FoldersFirstThenMatchingFilesInReadingOrder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const char* folder : {"b folder", "A folder", ".hidden folder"})
        ASSERT_TRUE(QDir(root.path()).mkdir(QString::fromUtf8(folder)));
    for (const char* file : {"take 10.wav", "take 9.wav", "LOUD.WAV", "notes.txt", ".hidden.wav"}) {
        QFile f(root.filePath(QString::fromUtf8(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("12345");
    }
    FolderListing listing;
    listing.setNameFilters({QStringLiteral("*.[wW][aA][vV]")});
    listing.setFolder(QUrl::fromLocalFile(root.path() + QStringLiteral("/./")));
    EXPECT_EQ(names(listing), (QStringList{"A folder", "b folder", "LOUD.WAV", "take 9.wav", "take 10.wav"}));
    EXPECT_EQ(listing.path(), QDir::cleanPath(root.path()));
    EXPECT_EQ(listing.count(), 5);

    const QModelIndex folder = listing.index(0);
    EXPECT_TRUE(listing.data(folder, FolderListing::IsFolderRole).toBool());
    EXPECT_EQ(listing.data(folder, FolderListing::DetailsRole).toString(), QString());
    const QModelIndex file = listing.index(listing.indexOfName(QStringLiteral("LOUD.WAV")));
    EXPECT_FALSE(listing.data(file, FolderListing::IsFolderRole).toBool());
    const QString details = listing.data(file, FolderListing::DetailsRole).toString();
    EXPECT_TRUE(details.startsWith(QStringLiteral("5 ")) && details.contains(QStringLiteral(" \u00B7 ")))
        << details.toStdString();
    EXPECT_EQ(listing.data(file, FolderListing::UrlRole).toUrl(),
              QUrl::fromLocalFile(root.filePath(QStringLiteral("LOUD.WAV"))));
    EXPECT_EQ(listing.parentFolder(), QUrl::fromLocalFile(QFileInfo(root.path()).absolutePath()));

    listing.setNameFilters({});
    EXPECT_TRUE(names(listing).contains(QStringLiteral("notes.txt")));
    EXPECT_FALSE(names(listing).contains(QStringLiteral(".hidden.wav")));
    EXPECT_EQ(listing.indexOfName(QStringLiteral("missing.wav")), -1);
}

TEST(FolderListing, RootHasNoParentAndAMissingFolderIsEmpty)
{
    FolderListing listing;
    listing.setFolder(QUrl::fromLocalFile(QStringLiteral("/")));
    EXPECT_EQ(listing.parentFolder(), QUrl());
    listing.setFolder(QUrl::fromLocalFile(QStringLiteral("/nonexistent/folder")));
    EXPECT_EQ(listing.count(), 0);
}

} // namespace

#include "FileChooserTests.moc"
