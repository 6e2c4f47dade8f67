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

    // The running program's information. Tests may replace it.
    static const BundleInfo& main();
    static void setMain(BundleInfo info);

    // "Not there" for a missing key or a value of another type.
    std::optional<QString> string(const QString& key) const;
    std::optional<bool> boolean(const QString& key) const;

private:
    QJsonObject values_;
};
