#include "LeadingRows.h"

#include <QSignalSpy>
#include <QStringListModel>

#include <gtest/gtest.h>

namespace {

QStringList shown(const LeadingRows& rows)
{
    QStringList texts;
    for (int row = 0; row < rows.rowCount(); ++row)
        texts.append(rows.index(row, 0).data().toString());
    return texts;
}

// The first rows of a list as it changes. Handed the same list again (a QML
// binding that is evaluated anew does that), the proxy still hears every
// change of it; handed another, it no longer hears the first.
TEST(LeadingRows, FollowsItsSourceAsItIsHandedOver)
{
    QStringListModel history({"c", "b", "a"});
    LeadingRows leading;
    leading.setLimit(2);
    leading.setSourceModel(&history);
    leading.setSourceModel(&history);
    EXPECT_EQ(shown(leading), (QStringList{"c", "b"}));

    QSignalSpy changed(&leading, &QAbstractItemModel::dataChanged);
    history.setData(history.index(0), "C");
    EXPECT_EQ(changed.count(), 1) << "a renamed row reaches the view";
    history.insertRows(0, 1);
    history.setData(history.index(0), "d");
    EXPECT_EQ(shown(leading), (QStringList{"d", "C"})) << "a new row pushes the last one out";
    history.removeRows(0, 2);
    EXPECT_EQ(shown(leading), (QStringList{"b", "a"})) << "removed rows let the next ones in";

    QStringListModel other({"x"});
    leading.setSourceModel(&other);
    history.insertRows(0, 3);
    history.removeRows(0, 4);
    EXPECT_EQ(shown(leading), QStringList{"x"});
}

} // namespace
