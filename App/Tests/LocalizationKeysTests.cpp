#include "StringTables.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString appFolder = QStringLiteral(TAVREL_APP_SOURCE_DIR);

StringTable englishTable()
{
    return readLinguistTable(appFolder + QStringLiteral("/Localization/Tavrel_en.ts"), QStringLiteral("en"));
}

// Keys as the code writes them: L.text("key") and L.format("key", ...) in QML,
// L::text("key") or L::text(QStringLiteral("key")) in C++, and qtTrId("key").
QMap<QString, QString> keysUsedInCode()
{
    const QRegularExpression use(QStringLiteral(
        R"re((?:\bL(?:\.|::)(?:text|format)|\bqtTrId)\(\s*(?:QStringLiteral\()?"([^"]+)")re"));
    QMap<QString, QString> keys;
    QDirIterator files(appFolder, {QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The tests look up keys of their own tables.
        if (path.startsWith(appFolder + QStringLiteral("/Tests/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto& match : use.globalMatch(text))
            keys.insert(match.captured(1), path.mid(appFolder.size() + 1));
    }
    return keys;
}

} // namespace

TEST(LocalizationKeys, EveryKeyTheCodeUsesIsInTheEnglishTable)
{
    const StringTable table = englishTable();
    ASSERT_FALSE(table.texts.isEmpty());
    const auto used = keysUsedInCode();
    EXPECT_FALSE(used.isEmpty());
    for (auto it = used.begin(); it != used.end(); ++it) {
        SCOPED_TRACE(it.value().toStdString());
        EXPECT_TRUE(table.texts.contains(it.key())) << "missing from Tavrel_en.ts: " << it.key().toStdString();
    }
}

TEST(LocalizationKeys, TheEnglishTableTranslatesEveryKey)
{
    const StringTable table = englishTable();
    EXPECT_EQ(table.unfinished, QStringList());
    // Keys are lower camel case words joined by dots.
    const QRegularExpression shape(QStringLiteral(R"re(^[a-z][A-Za-z0-9]*(\.[a-z][A-Za-z0-9]*)*$)re"));
    for (const QString& key : table.texts.keys())
        EXPECT_TRUE(shape.match(key).hasMatch()) << key.toStdString();
}
