#pragma once

#include "TavrelCore/FileLibrary.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

// One export of the history as a view reads it.
struct HistoryEntry {
    Q_GADGET
    QML_VALUE_TYPE(historyEntry)
    QML_UNCREATABLE("Read from the converter model's history.")
    Q_PROPERTY(QUrl url MEMBER url CONSTANT)
    // Byte counts reach QML as doubles: Qt 6.4's QML tools know no 64-bit
    // integer, and a double is exact to 2^53 bytes.
    Q_PROPERTY(double bytes READ byteCount CONSTANT)
    Q_PROPERTY(QDateTime created MEMBER created CONSTANT)
    Q_PROPERTY(QString fingerprint MEMBER fingerprint CONSTANT)

public:
    QUrl url;
    qint64 bytes = 0; // 0 when the file system reports none
    // Invalid when the file system keeps no time for the export.
    QDateTime created;
    // The source's SHA-256 as the export's fingerprint.txt holds it.
    QString fingerprint;

    static HistoryEntry of(const tavrel::StoredMP3& stored);

    double byteCount() const { return double(bytes); }

    bool operator==(const HistoryEntry&) const = default;
};

// Every export, newest first, as rows that change one by one: a new export is
// a row inserted, a deleted one a row removed, a renamed one a row changed in
// place (an export keeps its folder when renamed), so a list keeps its
// position and its other rows while the history changes.
class HistoryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The converter model keeps the history.")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    // A delegate reads the whole entry, whose byte count is a double as
    // every byte count QML reads.
    enum Role { EntryRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int count() const { return static_cast<int>(entries_.size()); }
    // The export at `row`; an empty entry outside the rows.
    Q_INVOKABLE HistoryEntry at(int row) const;

    const std::vector<tavrel::StoredMP3>& entries() const { return entries_; }
    // Makes the rows `entries` with the fewest row changes: rows whose export
    // is gone are removed, new ones inserted where they stand, the others
    // moved or changed in place. Into an empty model (the first listing) the
    // entries are taken over as one insertion.
    void setEntries(std::vector<tavrel::StoredMP3> entries);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<tavrel::StoredMP3> entries_;
    // What names each row across listings, beside it.
    std::vector<std::string> keys_;
};
