#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The files the app is opened with: command-line arguments, as a desktop
// entry's %F (paths) or %U (URLs) hands them over.
namespace OpenedFiles {

// Each argument as a URL, in order: an existing file (a relative name counts
// from `workingDirectory`) as its local file URL; otherwise an argument that
// names a scheme as written (file:// or any other); anything else as a local
// path from `workingDirectory`. Empty arguments are skipped.
QList<QUrl> fromArguments(const QStringList& arguments, const QString& workingDirectory);

// A file URL on this machine (no host, or localhost). Anything else names a
// file the app cannot read and must not be taken for a path.
bool isLocal(const QUrl& url);

} // namespace OpenedFiles
