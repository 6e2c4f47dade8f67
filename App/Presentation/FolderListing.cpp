#include "FolderListing.h"

#include "FieldChange.h"
#include "FileSizeFormat.h"
#include "L.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

FolderListing::FolderListing(QObject* parent) : QAbstractListModel(parent) { }

void FolderListing::setFolder(const QUrl& folder)
{
    // A folder is always named by its clean absolute path, so that the same
    // folder reached two ways is one folder.
    const QUrl clean = folder.isLocalFile() ? QUrl::fromLocalFile(QDir::cleanPath(folder.toLocalFile())) : QUrl();
    if (assignAndNotify(folder_, clean, this, &FolderListing::folderChanged))
        refresh();
}

void FolderListing::setNameFilters(const QStringList& filters)
{
    if (assignAndNotify(nameFilters_, filters, this, &FolderListing::nameFiltersChanged))
        refresh();
}

QUrl FolderListing::parentFolder() const
{
    QDir dir(path());
    if (folder_.isEmpty() || dir.isRoot() || !dir.cdUp())
        return {};
    return QUrl::fromLocalFile(dir.absolutePath());
}

void FolderListing::refresh()
{
    const int before = count();
    beginResetModel();
    entries_.clear();
    if (!folder_.isEmpty()) {
        QDir dir(path());
        const QFileInfoList folders = dir.entryInfoList(QDir::AllDirs | QDir::NoDotAndDotDot);
        dir.setNameFilters(nameFilters_);
        const QFileInfoList files = dir.entryInfoList(QDir::Files);
        for (const QFileInfo& info : folders)
            entries_.push_back({info.fileName(), true, 0, {}});
        for (const QFileInfo& info : files)
            entries_.push_back({info.fileName(), false, info.size(), info.lastModified()});
        // The C locale's collator compares code points and ignores the
        // numeric mode; English order reads better than that.
        const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
        QCollator collator(locale);
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(entries_.begin(), entries_.end(), [&collator](const Entry& a, const Entry& b) {
            if (a.isFolder != b.isFolder)
                return a.isFolder;
            return collator.compare(a.name, b.name) < 0;
        });
    }
    endResetModel();
    if (count() != before)
        emit countChanged();
}

int FolderListing::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant FolderListing::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Entry& entry = entries_[static_cast<std::size_t>(index.row())];
    const auto details = [&entry] {
        if (entry.isFolder)
            return QString();
        const QLocale locale;
        return formatFileSize(entry.bytes, locale) + QStringLiteral(" \u00B7 ") +
               locale.toString(entry.modified, QLocale::ShortFormat);
    };
    switch (role) {
    case NameRole: return entry.name;
    case UrlRole: return urlOf(entry.name);
    case IsFolderRole: return entry.isFolder;
    case DetailsRole: return details();
    case AccessibleNameRole:
        return entry.name + QStringLiteral(", ") +
               //% "Folder"
               (entry.isFolder ? L::text(QT_TRID_NOOP("files.folder")) : details());
    default: return {};
    }
}

QHash<int, QByteArray> FolderListing::roleNames() const
{
    return {
        {NameRole, "name"},
        {UrlRole, "url"},
        {IsFolderRole, "isFolder"},
        {DetailsRole, "details"},
        {AccessibleNameRole, "accessibleName"},
    };
}

int FolderListing::indexOfName(const QString& name) const
{
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&name](const Entry& entry) { return entry.name == name; });
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

QUrl FolderListing::urlOf(const QString& name) const { return QUrl::fromLocalFile(QDir(path()).filePath(name)); }
