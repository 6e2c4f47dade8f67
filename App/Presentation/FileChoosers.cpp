#include "FileChoosers.h"

#include "FileChooserChoice.h"
#include "StandardDefaults.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformdialoghelper.h>
#include <qpa/qplatformtheme.h>

#include <memory>
#include <optional>

namespace {

// Which chooser was chosen and why, for a bug report:
// QT_LOGGING_RULES="tavrel.files.info=true".
Q_LOGGING_CATEGORY(files, "tavrel.files", QtWarningMsg)

const QString importFolderKey = QStringLiteral("importFolder");
// Whether the portal offered its chooser when the app last asked.
const QString portalKey = QStringLiteral("fileChooserPortal");
// A portal that is not running yet is started by the bus; that takes a moment.
constexpr int portalTimeoutMs = 1500;

struct ProcessState {
    std::optional<QDBusPendingCall> portalQuestion;
    std::optional<bool> portal;
    bool requestedTheme = false;
};

ProcessState& state()
{
    static ProcessState shared;
    return shared;
}

bool portalThemeInstalled()
{
    const QDir themes(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes"));
    return !themes.entryList({QStringLiteral("*%1*").arg(QLatin1String(portalThemeName))}, QDir::Files).isEmpty();
}

// The answer is kept for the theme of the next start.
void keepPortalAnswer(bool offers)
{
    state().portal = offers;
    const auto settings = StandardDefaults::open();
    if (settings->value(portalKey).toBool() != offers || !settings->contains(portalKey))
        settings->setValue(portalKey, offers);
}

// This run's answer, waited for when it is still under way.
bool portal()
{
    if (!state().portal) {
        FileChoosers::lookForPortal();
        keepPortalAnswer(portalOffersFileChooser(*state().portalQuestion));
    }
    return *state().portal;
}

// The class of the file dialog the loaded platform theme makes, if any.
QString nativeDialogClass()
{
    QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    if (!theme || !theme->usePlatformNativeDialog(QPlatformTheme::FileDialog))
        return {};
    const std::unique_ptr<QPlatformDialogHelper> helper(theme->createPlatformDialogHelper(QPlatformTheme::FileDialog));
    return helper ? QString::fromLatin1(helper->metaObject()->className()) : QString();
}

} // namespace

void FileChoosers::prepareProcess()
{
    const QByteArray requestedTheme = qgetenv("QT_QPA_PLATFORMTHEME");
    const QByteArray requestedPlatform = qgetenv("QT_QPA_PLATFORM");
    // Nothing to ask on a headless platform or when the user chose a theme.
    if (!requestedTheme.trimmed().isEmpty() || isHeadlessPlatform(QString::fromLocal8Bit(requestedPlatform)))
        return;
    // No call on the bus here: a portal that is slow to answer would hold
    // up the window. What the portal said on an earlier run decides.
    const bool offered = StandardDefaults::open()->value(portalKey).toBool();
    const QByteArray theme = platformThemeToRequest(requestedTheme, requestedPlatform, offered, portalThemeInstalled());
    if (theme.isEmpty())
        return;
    qputenv("QT_QPA_PLATFORMTHEME", theme);
    state().requestedTheme = true;
}

void FileChoosers::applicationStarted()
{
    if (!state().requestedTheme)
        return;
    qunsetenv("QT_QPA_PLATFORMTHEME");
    state().requestedTheme = false;
}

void FileChoosers::lookForPortal()
{
    if (state().portalQuestion || isHeadlessPlatform(QGuiApplication::platformName()))
        return;
    state().portalQuestion = askPortalForFileChooser(QDBusConnection::sessionBus(), portalTimeoutMs);
    auto* watcher = new QDBusPendingCallWatcher(*state().portalQuestion, qApp);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [](QDBusPendingCallWatcher* finished) {
        if (!state().portal)
            keepPortalAnswer(portalOffersFileChooser(*finished));
        finished->deleteLater();
    });
}

bool FileChoosers::desktop()
{
    static const bool chosen = [] {
        FileChooserFacts facts;
        facts.platform = QGuiApplication::platformName();
        if (!isHeadlessPlatform(facts.platform))
            facts.nativeDialogClass = nativeDialogClass();
        // Only the portal's dialog needs the portal.
        facts.portalOffersFileChooser = facts.nativeDialogClass == QLatin1String(portalDialogClass) && portal();
        const bool desktop = chooseFileChooser(facts) == FileChooserKind::desktop;
        qCInfo(files) << "file chooser:" << (desktop ? "the desktop's" : "in-app") << "on" << facts.platform
                      << "theme dialog:" << facts.nativeDialogClass << "portal:" << facts.portalOffersFileChooser;
        return desktop;
    }();
    return chosen;
}

QString FileChoosers::startFolder(const QString& stored, const QString& music, const QString& home)
{
    for (const QString& folder : {stored, music}) {
        if (!folder.isEmpty() && QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    }
    return home;
}

QUrl FileChoosers::importFolder()
{
    const QString stored = StandardDefaults::open()->value(importFolderKey).toString();
    return QUrl::fromLocalFile(
        startFolder(stored, QStandardPaths::writableLocation(QStandardPaths::MusicLocation), QDir::homePath()));
}

void FileChoosers::rememberImportFolder(const QUrl& file)
{
    if (!file.isLocalFile())
        return;
    const QString folder = QFileInfo(file.toLocalFile()).absolutePath();
    StandardDefaults::open()->setValue(importFolderKey, folder);
}
