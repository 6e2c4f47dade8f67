#include "OpenedFiles.h"

#include <QDir>
#include <QFileInfo>

namespace OpenedFiles {

QList<QUrl> fromArguments(const QStringList& arguments, const QString& workingDirectory)
{
    const QDir base(workingDirectory);
    QList<QUrl> urls;
    for (const QString& argument : arguments) {
        if (argument.isEmpty())
            continue;
        // A file wins over a reading as a URL: "take:2.m4a" is a name.
        const QFileInfo file(base, argument);
        if (file.exists()) {
            urls.append(QUrl::fromLocalFile(file.absoluteFilePath()));
            continue;
        }
        const QUrl url(argument, QUrl::StrictMode);
        // One-letter schemes would be drive letters elsewhere; here a scheme
        // has two letters or more.
        if (url.isValid() && !url.isRelative() && url.scheme().size() > 1)
            urls.append(url);
        else
            urls.append(QUrl::fromLocalFile(base.absoluteFilePath(argument)));
    }
    return urls;
}

bool isLocal(const QUrl& url)
{
    return url.isLocalFile() && (url.host().isEmpty() || url.host().compare(u"localhost", Qt::CaseInsensitive) == 0);
}

} // namespace OpenedFiles
