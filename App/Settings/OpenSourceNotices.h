#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The licence texts of the libraries the engine uses, shipped as resources
// "<name>.txt" (LAME-LICENSE, RNNOISE-LICENSE) and read anew on every call.
class OpenSourceNotices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fallbackText READ fallbackText CONSTANT)

public:
    using QObject::QObject;

    // The file's whole text, unchanged; the fallback text when the file is
    // missing, unreadable or not UTF-8.
    Q_INVOKABLE static QString license(const QString& name);

    // Stands in for a notice that cannot be read: where the encoder's own
    // project publishes it.
    static QString fallbackText() { return QStringLiteral("https://lame.sourceforge.io/"); }

    // Where the files are looked for; ":/notices" in the program.
    static void setFolder(const QString& folder);
    static QString folder();
};
