#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

// The values behind feedback: the store's review page, the support address
// and the prefilled feedback mail link. Read from the running program's bundle
// information on every call, so nothing is kept.
//
// For QML the singleton offers them as properties, an empty string for none;
// they are told again when the language changes (the mail text is localized).
class FeedbackConfiguration : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString reviewURL READ reviewURLText NOTIFY changed)
    Q_PROPERTY(QString emailAddress READ emailAddressText NOTIFY changed)
    Q_PROPERTY(QString emailURL READ emailURLText NOTIFY changed)

public:
    // The store's review-writing page, a build setting (TavrelReviewURL);
    // none when the build has no store address, as on the desktop.
    static std::optional<QUrl> reviewURL();
    // TavrelSupportEmail, trimmed, when it holds "@" and no white space.
    static std::optional<QString> emailAddress();
    // "mailto:" the address, with the localized subject (the app's name) and
    // body (name, version with build number, system version, language code in
    // effect); none without an address or when the link cannot hold it.
    static std::optional<QUrl> emailURL();

    // "1.0.1 (7)", or the short version alone without a build number.
    static QString versionText();
    // The operating system as the user would name it.
    static QString systemVersion();

    static FeedbackConfiguration& shared();
    static FeedbackConfiguration* create(QQmlEngine*, QJSEngine*);

    QString reviewURLText() const;
    QString emailAddressText() const { return emailAddress().value_or(QString()); }
    QString emailURLText() const;

signals:
    void changed();

private:
    FeedbackConfiguration();
};
