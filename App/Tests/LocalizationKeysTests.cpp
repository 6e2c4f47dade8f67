#include "StringTables.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString appFolder = QStringLiteral(TAVREL_APP_SOURCE_DIR);

StringTable englishTable()
{
    return readLinguistTable(appFolder + QStringLiteral("/Localization/Tavrel_en.ts"), QStringLiteral("en"));
}

// A key as the code looks it up or marks it: L.text("key") and
// L.format("key", ...) in QML, L::text("key") or L::text(QStringLiteral("key"))
// in C++, qtTrId("key"), and the markers lupdate reads, QT_TRID_NOOP("key")
// and QT_TRID_N_NOOP("key").
const QRegularExpression& keyLookup()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"re((?:\bL(?:\.|::)(?:text|format)\(\s*(?:QStringLiteral\()?|\b(?:qtTrId|qsTrId|QT_TRID_(?:N_)?NOOP)\(\s*)"([^"]+)")re"));
    return pattern;
}

QMap<QString, QString> keysUsedInCode()
{
    const QRegularExpression& use = keyLookup();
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

// Every source file of the app outside the tests, by its path inside App/.
QMap<QString, QString> appSources()
{
    QMap<QString, QString> sources;
    QDirIterator files(appFolder, {QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(QStringLiteral("/Tests/")) || path.contains(QStringLiteral("/Fakes/")))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            sources.insert(path.mid(appFolder.size() + 1), QString::fromUtf8(file.readAll()));
    }
    return sources;
}

// The keys the code reads: those it looks up directly, and every string
// literal shaped like a dotted key, since keys also travel as values before a
// lookup (an error's key, a theme's name key, a section's title key in QML).
QSet<QString> keysReadByCode()
{
    const QRegularExpression& lookup = keyLookup();
    const QRegularExpression dottedLiteral(QStringLiteral(R"re("([a-z][A-Za-z0-9]*(?:\.[a-z][A-Za-z0-9]*)+)")re"));
    QSet<QString> keys;
    for (const QString& text : appSources()) {
        for (const QRegularExpression* pattern : {&lookup, &dottedLiteral}) {
            for (const auto& match : pattern->globalMatch(text))
                keys.insert(match.captured(1));
        }
    }
    return keys;
}

} // namespace

TEST(LocalizationKeys, EveryKeyInTheAppTablesIsReadByTheCode)
{
    const QSet<QString> read = keysReadByCode();
    for (const StringTable& table : appTables(appFolder)) {
        SCOPED_TRACE(table.code.toStdString());
        ASSERT_FALSE(table.texts.isEmpty());
        for (const QString& key : table.texts.keys())
            EXPECT_TRUE(read.contains(key)) << "no code reads " << key.toStdString();
    }
}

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

// The update command run over copies of the tables changes nothing: lupdate
// finds every key of the tables marked in the code, with the English text the
// tables hold as its source and as a counted text where the table counts, and
// finds no key the tables lack. Otherwise the update would add, change or
// remove what the failure names.
TEST(LocalizationKeys, TheTablesAreAsTheUpdateLeavesThem)
{
    QTemporaryDir copies;
    ASSERT_TRUE(copies.isValid());
    const QDir tables(appFolder + QStringLiteral("/Localization"));
    for (const QString& name : tables.entryList({QStringLiteral("Tavrel_*.ts")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(tables.filePath(name), copies.filePath(name))) << name.toStdString();

    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(TAVREL_LUPDATE));
    update.setProcessEnvironment(environment);
    update.start(QStringLiteral("bash"), {QStringLiteral(TAVREL_TOOLS_DIR "/update-strings.sh"), copies.path()});
    ASSERT_TRUE(update.waitForFinished(120000));
    const std::string errors = update.readAllStandardError().toStdString();
    ASSERT_EQ(update.exitStatus(), QProcess::NormalExit) << errors;
    ASSERT_EQ(update.exitCode(), 0) << errors;

    // What the update would change, each change with the tables it touches.
    QMap<QString, QStringList> changes;
    for (const StringTable& table : appTables(appFolder)) {
        const StringTable updated =
            readLinguistTable(copies.filePath(QStringLiteral("Tavrel_%1.ts").arg(table.code)), table.code);
        QSet<QString> keys(table.unfinished.begin(), table.unfinished.end());
        keys.unite(QSet<QString>(updated.unfinished.begin(), updated.unfinished.end()));
        for (const QString& key : table.texts.keys() + updated.texts.keys())
            keys.insert(key);
        for (const QString& key : keys) {
            const bool before = table.texts.contains(key) || table.unfinished.contains(key);
            const bool after = updated.texts.contains(key) || updated.unfinished.contains(key);
            QString change;
            if (!after)
                change = QStringLiteral("no code marks %1: the update removes it").arg(key);
            else if (!before)
                change = QStringLiteral("the code marks %1: the update adds it").arg(key);
            else if (updated.unfinished.contains(key) && !table.unfinished.contains(key))
                change = QStringLiteral("%1: the code's English text or plural marker differs from the table's; "
                                        "the update makes it unfinished")
                             .arg(key);
            else if (table.texts.value(key) != updated.texts.value(key))
                change = QStringLiteral("%1: the code's English text differs from the table's; the update makes it "
                                        "\"%2\"")
                             .arg(key, updated.texts.value(key).join(u'|'));
            if (!change.isEmpty())
                changes[change].append(table.code);
        }
    }
    for (auto it = changes.begin(); it != changes.end(); ++it)
        ADD_FAILURE() << it.key().toStdString() << " (in " << it.value().join(QStringLiteral(", ")).toStdString()
                      << ")";
}
