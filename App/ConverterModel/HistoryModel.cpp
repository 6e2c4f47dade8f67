#include "HistoryModel.h"

#include <QHash>

#include <chrono>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

namespace fs = std::filesystem;

namespace {

// An export keeps its folder when it is renamed, so the folder names its row.
// A folder holding more than one MP3 (a file copied in beside the export)
// names a row for each, by their order in the listing.
std::vector<std::string> keysOf(const std::vector<tavrel::StoredMP3>& entries)
{
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    std::unordered_map<std::string, int> seen;
    for (const auto& entry : entries) {
        std::string folder = entry.url.parent_path().string();
        const int earlier = seen[folder]++;
        keys.push_back(earlier == 0 ? std::move(folder) : folder + '\0' + std::to_string(earlier));
    }
    return keys;
}

} // namespace

HistoryEntry HistoryEntry::of(const tavrel::StoredMP3& stored)
{
    HistoryEntry entry;
    entry.url = QUrl::fromLocalFile(QString::fromStdString(stored.url.string()));
    entry.bytes = stored.bytes;
    if (stored.created != std::chrono::system_clock::time_point::min()) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(stored.created.time_since_epoch());
        entry.created = QDateTime::fromMSecsSinceEpoch(ms.count());
    }
    entry.fingerprint = QString::fromStdString(stored.fingerprint);
    return entry;
}

HistoryEntry HistoryModel::at(int row) const
{
    if (row < 0 || row >= count())
        return {};
    return HistoryEntry::of(entries_[static_cast<size_t>(row)]);
}

void HistoryModel::setEntries(std::vector<tavrel::StoredMP3> entries)
{
    const int before = count();
    std::vector<std::string> keys = keysOf(entries);
    if (entries_.empty()) {
        if (entries.empty())
            return;
        beginInsertRows({}, 0, static_cast<int>(entries.size()) - 1);
        entries_ = std::move(entries);
        keys_ = std::move(keys);
        endInsertRows();
        emit countChanged();
        return;
    }

    // Rows whose export is gone, last first so the rows above keep their
    // numbers; a run of neighbours goes in one removal.
    const std::unordered_set<std::string> kept(keys.begin(), keys.end());
    for (int row = count() - 1; row >= 0;) {
        if (kept.count(keys_[static_cast<size_t>(row)])) {
            --row;
            continue;
        }
        int first = row;
        while (first > 0 && !kept.count(keys_[static_cast<size_t>(first - 1)]))
            --first;
        beginRemoveRows({}, first, row);
        entries_.erase(entries_.begin() + first, entries_.begin() + row + 1);
        keys_.erase(keys_.begin() + first, keys_.begin() + row + 1);
        endRemoveRows();
        row = first - 1;
    }

    // Then row by row in the new order: the same export changes in place,
    // one further down moves up, and a run of new ones goes in at once (all
    // of them when the history is first listed).
    std::unordered_set<std::string> present(keys_.begin(), keys_.end());
    const auto update = [this](size_t row, const tavrel::StoredMP3& entry) {
        if (entries_[row] == entry)
            return;
        entries_[row] = entry;
        const QModelIndex changed = index(static_cast<int>(row));
        emit dataChanged(changed, changed);
    };
    for (size_t row = 0; row < entries.size();) {
        const std::string& key = keys[row];
        if (!present.count(key)) {
            size_t end = row + 1;
            while (end < entries.size() && !present.count(keys[end]))
                ++end;
            const auto at = static_cast<std::ptrdiff_t>(row);
            const auto until = static_cast<std::ptrdiff_t>(end);
            beginInsertRows({}, static_cast<int>(row), static_cast<int>(end - 1));
            entries_.insert(entries_.begin() + at, entries.begin() + at, entries.begin() + until);
            keys_.insert(keys_.begin() + at, keys.begin() + at, keys.begin() + until);
            endInsertRows();
            row = end;
            continue;
        }
        if (keys_[row] != key) {
            size_t found = row + 1;
            while (found < keys_.size() && keys_[found] != key)
                ++found;
            beginMoveRows({}, static_cast<int>(found), static_cast<int>(found), {}, static_cast<int>(row));
            tavrel::StoredMP3 moved = std::move(entries_[found]);
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(found));
            entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(row), std::move(moved));
            keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(found));
            keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(row), key);
            endMoveRows();
        }
        update(row, entries[row]);
        ++row;
    }

    if (count() != before)
        emit countChanged();
}

int HistoryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != EntryRole)
        return {};
    return QVariant::fromValue(HistoryEntry::of(entries_[static_cast<size_t>(index.row())]));
}

QHash<int, QByteArray> HistoryModel::roleNames() const { return {{EntryRole, "entry"}}; }
