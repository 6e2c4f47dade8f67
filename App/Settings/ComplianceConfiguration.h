#pragma once

#include "BundleInfo.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

// The operator's contact details from the bundle information: the key
// "Tavrel" + suffix ("OperatorName", "PrivacyURL", "SupportURL",
// "SupportEmail"). Nothing is built in and nothing is kept between calls: a
// missing key, a value of another type or an empty value is "not configured",
// and the screens leave the element out.
//
// For QML the singleton offers the same values as properties; an empty
// string stands for "not configured".
class ComplianceConfiguration : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString operatorName READ operatorName NOTIFY changed)
    Q_PROPERTY(QString privacyURL READ privacyURL NOTIFY changed)
    Q_PROPERTY(QString supportURL READ supportURL NOTIFY changed)
    Q_PROPERTY(QString supportEmailURL READ supportEmailURL NOTIFY changed)
    Q_PROPERTY(QString licenseAgreementURL READ licenseAgreementURL NOTIFY changed)
    Q_PROPERTY(QString openSourceURL READ openSourceURL NOTIFY changed)

public:
    // The string value with white space and line ends trimmed from both
    // ends; empty when the key is missing or holds anything but a string.
    static QString value(const QString& suffix, const BundleInfo& info = BundleInfo::main());
    // An absolute address whose scheme is exactly "https" (as written, case
    // counts) and that has a host; anything else gives none.
    static std::optional<QUrl> website(const QString& suffix, const BundleInfo& info = BundleInfo::main());
    // "mailto:<address>" for the support address, percent-encoded as a URL
    // path; none unless the address holds "@" and no white space at all.
    static std::optional<QUrl> supportEmail(const BundleInfo& info = BundleInfo::main());

    // The rule an address must pass to be offered at all: an "@" and no
    // white space (Unicode White_Space, line ends included).
    static bool isPlausibleEmailAddress(const QString& address);

    static ComplianceConfiguration& shared();
    static ComplianceConfiguration* create(QQmlEngine*, QJSEngine*);
    // Tells the views that the bundle information was replaced (tests).
    static void bundleInfoReplaced();

    QString operatorName() const { return value(QStringLiteral("OperatorName")); }
    QString privacyURL() const { return websiteText(QStringLiteral("PrivacyURL")); }
    QString supportURL() const { return websiteText(QStringLiteral("SupportURL")); }
    QString supportEmailURL() const;
    // Build settings: the store's licence agreement and the open-source page.
    QString licenseAgreementURL() const { return websiteText(QStringLiteral("LicenseAgreementURL")); }
    QString openSourceURL() const { return websiteText(QStringLiteral("OpenSourceURL")); }

signals:
    void changed();

private:
    ComplianceConfiguration() = default;
    static QString websiteText(const QString& suffix);
};
