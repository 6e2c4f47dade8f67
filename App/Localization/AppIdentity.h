#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The app's displayed name and subtitle (localized) and its version (the
// bundle's short version string, "1.0.1" when there is none). The QML
// singleton tells its views when the language changes.
class AppIdentity : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString name READ name NOTIFY languageChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY languageChanged)
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    static QString name();
    static QString subtitle();
    static QString version();

    static AppIdentity* create(QQmlEngine*, QJSEngine*);

signals:
    void languageChanged();

private:
    AppIdentity();
};
