#pragma once

#include "AppTheme.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The stored setting "appearance": a theme's raw value in the standard
// defaults, "studio" when nothing is stored. A value that names no theme is
// kept as it is and shows as studio. Writes are seen at once by every view.
class AppearanceSetting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString rawValue READ rawValue WRITE setRawValue NOTIFY changed)
    Q_PROPERTY(AppTheme theme READ theme NOTIFY changed)

public:
    static inline const QString key = QStringLiteral("appearance");

    // Reads the stored value. (No default argument: QML must use create().)
    explicit AppearanceSetting(QObject* parent);

    static AppearanceSetting& shared();
    // Reads the stored value again into the shared instance (tests).
    static void reloadShared();
    static AppearanceSetting* create(QQmlEngine*, QJSEngine*);

    QString rawValue() const { return rawValue_; }
    void setRawValue(const QString& rawValue);
    AppTheme theme() const { return AppTheme::fromRawValue(rawValue_).value_or(AppTheme::studio); }

signals:
    void changed();

private:
    QString rawValue_;
};
