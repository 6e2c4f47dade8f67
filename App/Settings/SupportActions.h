#pragma once

#include "UrlOpener.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
class QQmlEngine;

// What the settings and support screens hand to the rest of the desktop:
// links opened in other programs and text put on the clipboard.
class SupportActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static SupportActions& shared();
    static SupportActions* create(QQmlEngine*, QJSEngine*);

    // The desktop's opener unless tests put a fake in its place; null restores it.
    void setUrlOpener(std::shared_ptr<UrlOpener> opener);

    // Opens an address in another program; false when the address is empty
    // or invalid or no program took it.
    Q_INVOKABLE bool openUrl(const QString& url) const;
    Q_INVOKABLE void copyText(const QString& text) const;

private:
    SupportActions();

    std::shared_ptr<UrlOpener> opener_;
};
