#include "LeadingRows.h"

#include <utility>

void LeadingRows::setLimit(int limit)
{
    if (limit == limit_)
        return;
    limit_ = limit;
    invalidateRowsFilter();
    emit limitChanged();
}

void LeadingRows::setSourceModel(QAbstractItemModel* source)
{
    for (QMetaObject::Connection& connection : sourceConnections_)
        disconnect(std::exchange(connection, {}));
    QSortFilterProxyModel::setSourceModel(source);
    if (!source)
        return;
    // A row that comes or goes moves the rows under it across the limit,
    // which the proxy does not look at again by itself.
    const auto refilter = [this] { invalidateRowsFilter(); };
    sourceConnections_ = {connect(source, &QAbstractItemModel::rowsInserted, this, refilter),
                          connect(source, &QAbstractItemModel::rowsRemoved, this, refilter),
                          connect(source, &QAbstractItemModel::rowsMoved, this, refilter)};
}

bool LeadingRows::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    return !sourceParent.isValid() && sourceRow < limit_;
}
