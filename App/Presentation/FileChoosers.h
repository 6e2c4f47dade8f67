#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The file dialogs' shared facts for the views: which chooser to show and
// the folder the importer starts in. Main thread only.
class FileChoosers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The desktop's own chooser is shown; otherwise the in-app dialog.
    Q_PROPERTY(bool desktop READ desktop CONSTANT)

public:
    using QObject::QObject;

    // Before the application object exists: asks Qt for its portal theme
    // where the desktop portal offered its chooser when the app last looked
    // (lookForPortal). Reads a setting; asks nothing on the bus.
    static void prepareProcess();
    // Once the application exists: takes that request back out of the
    // environment, so programs started from the app choose for themselves.
    static void applicationStarted();
    // Asks the session bus, without waiting, whether the portal offers its
    // chooser, and keeps the answer for this run and the next start; once
    // the window shows. Nothing on a headless platform or when asked before.
    static void lookForPortal();

    // Decided on first use, from the platform theme that Qt loaded and, for
    // the portal's dialog, the portal's answer (waited for, at most briefly,
    // when it has not come yet).
    static bool desktop();

    // The folder the importer opens in: the folder of the last file picked,
    // else the user's music folder, else the home folder.
    Q_INVOKABLE static QUrl importFolder();
    // Keeps the folder of a picked file for the next import.
    Q_INVOKABLE static void rememberImportFolder(const QUrl& file);
    // The first of the three that is an existing folder; `home` when none is.
    static QString startFolder(const QString& stored, const QString& music, const QString& home);
};
