#pragma once

#include <QByteArray>
#include <QString>

#include <QDBusPendingCall>

class QDBusConnection;

// Whether the app's file dialogs are the desktop's own chooser or the in-app
// one. The desktop's is used wherever the desktop offers one: through Qt's
// platform theme (the GTK theme's chooser) or through the XDG desktop portal's
// FileChooser (GNOME's and KDE's choosers, with their places and recent
// files). The in-app dialog stands in where there is none: a bare X server,
// the offscreen platform of the tests.
enum class FileChooserKind { desktop, inApp };

// What the running desktop offers, as far as the choice needs it.
struct FileChooserFacts {
    // QGuiApplication::platformName().
    QString platform;
    // The class of the file dialog the platform theme makes; empty when the
    // theme makes none.
    QString nativeDialogClass;
    // A portal answers on the session bus with its FileChooser interface.
    bool portalOffersFileChooser = false;
};

FileChooserKind chooseFileChooser(const FileChooserFacts& facts);

// The class Qt's portal theme gives its file dialog. That theme offers a file
// dialog whether or not a portal answers; its dialog only works when one does.
inline constexpr char portalDialogClass[] = "QXdgDesktopPortalFileDialog";
// Qt's platform theme that shows file dialogs through the portal.
inline constexpr char portalThemeName[] = "xdgdesktopportal";

// The platform theme to ask Qt for before the application starts, or empty to
// leave Qt's own choice: the portal theme when a portal offered a chooser
// (`portalOfferedFileChooser`: when the app last asked, on an earlier run,
// since asking now would hold up the window), the theme is installed and
// neither the user (`requestedTheme`, the value of QT_QPA_PLATFORMTHEME) nor
// a headless platform (`requestedPlatform`, the value of QT_QPA_PLATFORM)
// says otherwise. Qt keeps the desktop's own theme (GTK, KDE) underneath for
// everything but the file dialog.
QByteArray platformThemeToRequest(const QByteArray& requestedTheme, const QByteArray& requestedPlatform,
                                  bool portalOfferedFileChooser, bool portalThemeInstalled);

// Whether the platform (a QT_QPA_PLATFORM value or a platform name) has no
// desktop to show a chooser on.
bool isHeadlessPlatform(const QString& platform);

// Asks `bus`, without waiting, whether the desktop portal is there (running,
// or started on demand) and offers its FileChooser interface; the call gives
// up after `timeoutMs`.
QDBusPendingCall askPortalForFileChooser(const QDBusConnection& bus, int timeoutMs);
// The answer to that question, waited for when it has not come yet: false
// for an error, a portal that did not answer in time and a bus that is not
// connected.
bool portalOffersFileChooser(const QDBusPendingCall& question);
