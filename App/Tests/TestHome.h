#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// Settings and data go to folders of this run alone, so test programs that run
// side by side never share a settings file, and the user's own are never
// touched. Call before the application reads any setting.
inline void useTestHome(const QTemporaryDir& home)
{
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
}
