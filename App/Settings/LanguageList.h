#pragma once

#include "AppLanguage.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The interface languages the list shows for a search text: every choice in
// declaration order, narrowed to those whose search terms (native name, code,
// English name) contain the trimmed text, ignoring letter case but not
// accents. The system choice always stays, first.
class LanguageList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)

public:
    enum Role { codeRole = Qt::UserRole + 1, nameRole, selectedRole };

    explicit LanguageList(QObject* parent = nullptr);

    static QList<AppLanguage> filtered(const QString& search);

    QString search() const { return search_; }
    void setSearch(const QString& search);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void searchChanged();

private:
    QString search_;
    QList<AppLanguage> rows_;
};
