#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The program's bundle information: a JSON object of typed values (strings and
// Booleans) compiled into each program's resources as ":/BundleInfo.json".
class BundleInfo {
public:
    explicit BundleInfo(QJsonObject values = {});
    // Reads a JSON object from a file or resource; an unreadable or malformed
    // file gives empty information.
    static BundleInfo fromFile(const QString& path);

    // The running program's information: the resource, with the addresses the
    // build supplies (buildValues()) added. Tests may replace it.
    static const BundleInfo& main();
    static void setMain(BundleInfo info);

    // The non-empty addresses the build was configured with, by key
    // (TavrelReviewURL, TavrelLicenseAgreementURL, TavrelOpenSourceURL); a
    // build value takes the place of the same key in the resource.
    static QJsonObject buildValues();
    BundleInfo adding(const QJsonObject& values) const;

    // "Not there" for a missing key or a value of another type.
    std::optional<QString> string(const QString& key) const;
    std::optional<bool> boolean(const QString& key) const;

private:
    QJsonObject values_;
};
