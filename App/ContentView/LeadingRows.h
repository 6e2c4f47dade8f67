#pragma once

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

#include <array>

// The first `limit` rows of a list model, following its rows as they are
// inserted, removed and moved: the home page's newest exports.
class LeadingRows : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged FINAL)

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    int limit() const { return limit_; }
    void setLimit(int limit);
    void setSourceModel(QAbstractItemModel* source) override;

signals:
    void limitChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int limit_ = 0;
    // Its own connections to the source, and only those: the proxy's base
    // class keeps connections of its own there.
    std::array<QMetaObject::Connection, 3> sourceConnections_;
};
