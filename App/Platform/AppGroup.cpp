#include "AppGroup.h"

#include <QDir>
#include <QStandardPaths>

namespace AppGroup {

std::optional<QString> identifier(const BundleInfo& info)
{
    auto id = info.string(QStringLiteral("TavrelAppGroup"));
    if (!id || id->isEmpty())
        return std::nullopt;
    return id;
}

std::optional<QString> containerPath(const BundleInfo& info)
{
    const auto id = identifier(info);
    if (!id)
        return std::nullopt;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return std::nullopt;
    const QString path = QDir(base).filePath(*id);
    if (!QDir().mkpath(path))
        return std::nullopt;
    return path;
}

std::unique_ptr<QSettings> sharedDefaults(const BundleInfo& info)
{
    const auto container = containerPath(info);
    if (!container)
        return nullptr;
    return std::make_unique<QSettings>(QDir(*container).filePath(QStringLiteral("SharedDefaults.ini")),
                                       QSettings::IniFormat);
}

} // namespace AppGroup
