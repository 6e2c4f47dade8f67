#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// How the screens name a file from its location: names come from other
// programs and are shown as plain text.
class FileNames : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The last path component: "take(1).mp3".
    Q_INVOKABLE static QString fileName(const QUrl& url);
    // The last path component without its last extension: "take(1)"; a name
    // that is only an extension (".mp3") stays as it is.
    Q_INVOKABLE static QString title(const QUrl& url);
};
