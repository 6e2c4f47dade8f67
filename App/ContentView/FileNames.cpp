#include "FileNames.h"

QString FileNames::fileName(const QUrl& url)
{
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    return path.section(QLatin1Char('/'), -1);
}

QString FileNames::title(const QUrl& url)
{
    const QString name = fileName(url);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}
