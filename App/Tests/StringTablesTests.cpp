#include "Fonts.h"
#include "GlyphCoverage.h"
#include "InterfaceLanguages.h"
#include "StringTables.h"
#include "Typography.h"

#include <QFont>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

const QString appFolder = QStringLiteral(TAVREL_APP_SOURCE_DIR);

struct Program {
    const char* name;
    QList<StringTable> tables; // English first
};

const QList<Program>& programs()
{
    static const QList<Program> all{
        {"app", appTables(appFolder)},
        {"share program", shareTables(appFolder + QStringLiteral("/../ShareExtension/Strings"))},
    };
    return all;
}

// A text's printf-style specifiers as "<argument position>:<specifier>", in
// the order they stand.
QStringList specifiers(const QString& text)
{
    static const QRegularExpression specifier(
        QStringLiteral(R"re(%(?:(\d+)\$)?([-+ #0']*\d*(?:\.\d+)?(?:hh|h|ll|l|q|L|z|j|t)?[@sdiufFgGeE%]))re"));
    QStringList found;
    int next = 0;
    for (const auto& match : specifier.globalMatch(text)) {
        if (match.captured(2) == u"%")
            continue;
        const int position = match.captured(1).isEmpty() ? ++next : match.captured(1).toInt();
        found.append(QString::number(position) + u':' + match.captured(2));
    }
    return found;
}

// The same sorted, so that a translation may reorder positional arguments.
std::string placeholders(QStringList found)
{
    found.sort();
    return found.join(u' ').toStdString();
}

std::string placeholders(const QString& text) { return placeholders(specifiers(text)); }

// The specifier of the number a plural text counts: its first whole number.
QString countSpecifier(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("[diu]$"));
    for (const QString& found : specifiers(text)) {
        if (whole.match(found).hasMatch())
            return found;
    }
    return {};
}

std::string trace(const Program& program, const StringTable& table)
{
    return std::string(program.name) + " " + table.code.toStdString();
}

} // namespace

TEST(StringTables, EveryInterfaceLanguageHasATableInBothPrograms)
{
    const QStringList codes = InterfaceLanguages::codes();
    const QSet<QString> expected(codes.begin(), codes.end());
    for (const Program& program : programs()) {
        SCOPED_TRACE(program.name);
        QSet<QString> found;
        for (const StringTable& table : program.tables)
            found.insert(table.code);
        EXPECT_EQ(found, expected);
    }
}

TEST(StringTables, HoldEveryEnglishKeyWithItsPlaceholders)
{
    for (const Program& program : programs()) {
        const StringTable& english = program.tables.first();
        ASSERT_FALSE(english.texts.isEmpty()) << program.name;
        for (const StringTable& table : program.tables) {
            SCOPED_TRACE(trace(program, table));
            EXPECT_EQ(table.unfinished, QStringList());
            for (auto it = english.texts.begin(); it != english.texts.end(); ++it) {
                const QString& key = it.key();
                const QStringList forms = table.texts.value(key);
                EXPECT_FALSE(forms.isEmpty())
                    << "missing " << key.toStdString() << (table.unfinished.contains(key) ? " (unfinished)" : "");
                const QString english = it.value().last();
                // A plural form may name its count in words ("one click"):
                // it then leaves out the count, and only the count.
                QStringList withoutCount = specifiers(english);
                withoutCount.removeOne(countSpecifier(english));
                for (const QString& form : forms) {
                    EXPECT_FALSE(form.trimmed().isEmpty()) << key.toStdString();
                    const bool namesItsCount = it.value().size() > 1 && !countSpecifier(english).isEmpty() &&
                                               placeholders(form) == placeholders(withoutCount);
                    if (!namesItsCount)
                        EXPECT_EQ(placeholders(form), placeholders(english))
                            << key.toStdString() << ": " << form.toStdString();
                }
            }
            for (auto it = table.texts.begin(); it != table.texts.end(); ++it)
                EXPECT_TRUE(english.texts.contains(it.key())) << "not in English: " << it.key().toStdString();
        }
    }
}

// The share program's button closes it as the app's "done" closes a sheet:
// one word for one action in both programs.
TEST(StringTables, BothProgramsSayDoneAlike)
{
    const QList<StringTable>& app = programs()[0].tables;
    const QList<StringTable>& share = programs()[1].tables;
    for (const StringTable& appTable : app) {
        SCOPED_TRACE(appTable.code.toStdString());
        const auto shareTable = std::find_if(share.begin(), share.end(),
                                             [&](const StringTable& table) { return table.code == appTable.code; });
        ASSERT_NE(shareTable, share.end());
        const QString done = appTable.texts.value(QStringLiteral("done")).join(u'|');
        EXPECT_FALSE(done.isEmpty());
        EXPECT_EQ(shareTable->texts.value(QStringLiteral("done")).join(u'|').toStdString(), done.toStdString());
    }
}

TEST(StringTables, TranslateEveryTextBeyondTheEnglishVariants)
{
    // Written alike in every language.
    const QStringList everywhere{QStringLiteral("Tavrel"), QStringLiteral("MP3"), QStringLiteral("OK")};
    // Words these languages use unchanged.
    const std::map<QString, QStringList> cognates{
        {QStringLiteral("Original"),
         {"ca", "da", "de", "es", "es-MX", "fr", "fr-CA", "nb", "pt-BR", "pt-PT", "ro", "sv"}},
        {QStringLiteral("Standard"), {"da", "de", "fr", "fr-CA", "it", "ms", "nb", "ro", "sv"}},
        {QStringLiteral("Studio"),
         {"cs", "de", "fi", "fr", "fr-CA", "hr", "id", "it", "ms", "nb", "nl", "pl", "ro", "sl", "sv"}},
        {QStringLiteral("Feedback"), {"da", "de", "it", "nl", "pt-BR", "ro", "sv"}},
        {QStringLiteral("Pause"), {"da", "de", "fr", "fr-CA", "nb"}},
        {QStringLiteral("Support"), {"da", "de", "sv"}},
        {QStringLiteral("Source"), {"fr", "fr-CA"}},
        {QStringLiteral("Contact"), {"nl", "ro"}},
        {QStringLiteral("Privacy"), {"it", "nl"}},
        {QStringLiteral("Email"), {"id", "vi"}},
        {QStringLiteral("Compact"), {"nl"}},
        {QStringLiteral("Folder"), {"id", "ms", "pl"}},
    };
    for (const Program& program : programs()) {
        const StringTable& english = program.tables.first();
        for (const StringTable& table : program.tables) {
            if (table.code == u"en" || table.code.startsWith(QStringLiteral("en-")))
                continue;
            SCOPED_TRACE(trace(program, table));
            for (auto it = english.texts.begin(); it != english.texts.end(); ++it) {
                const QStringList forms = table.texts.value(it.key());
                if (forms != it.value())
                    continue;
                const QString& text = forms.first();
                const auto cognate = cognates.find(text);
                const bool allowed =
                    everywhere.contains(text) || (cognate != cognates.end() && cognate->second.contains(table.code));
                EXPECT_TRUE(allowed) << "English text under " << it.key().toStdString() << ": " << text.toStdString();
            }
        }
    }
}

TEST(StringTables, DrawEveryCharacterWithTheAppsFonts)
{
    ASSERT_EQ(Fonts::load(), QStringList());
    const GlyphCoverage coverage{QFont(Typography::textFamily())};
    const QStringList families = QStringList{Typography::textFamily()} + Fonts::fallbackFamilies();
    ASSERT_EQ(coverage.fonts().size(), families.size());
    for (qsizetype i = 0; i < families.size(); ++i) {
        // The family itself, not a stand-in the font database picked for it.
        EXPECT_EQ(coverage.fonts()[i].familyName(), families[i]);
    }
    for (const Program& program : programs()) {
        for (const StringTable& table : program.tables) {
            SCOPED_TRACE(trace(program, table));
            QString all;
            for (const QStringList& forms : table.texts)
                all += forms.join(QString());
            const QList<char32_t> missing = coverage.missing(all);
            EXPECT_TRUE(missing.isEmpty()) << GlyphCoverage::codePoints(missing).toStdString();
        }
    }
}

// A plural form that names its count in words ("one click", "two clicks")
// is right only where the language's rules pick that form for that count
// alone; any form that stands for more counts shows the number. Checked on
// the compiled tables, whose rules pick the forms.
TEST(StringTables, APluralFormWithoutItsNumberStandsForOneCount)
{
    const StringTable& english = programs().first().tables.first();
    for (const StringTable& table : programs().first().tables) {
        SCOPED_TRACE(table.code.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/Tavrel_%1.qm").arg(table.code)));
        for (auto it = english.texts.begin(); it != english.texts.end(); ++it) {
            const QString count = countSpecifier(it.value().last());
            if (it.value().size() < 2 || count.isEmpty())
                continue;
            const QByteArray key = it.key().toUtf8();
            std::map<QString, std::vector<int>> countsOfForm;
            for (int n = 0; n <= 1000; ++n)
                countsOfForm[translator.translate(nullptr, key.constData(), nullptr, n)].push_back(n);
            for (const auto& [form, counts] : countsOfForm) {
                if (counts.size() > 1)
                    EXPECT_TRUE(specifiers(form).contains(count))
                        << it.key().toStdString() << ": \"" << form.toStdString() << "\" stands for " << counts[0]
                        << " and " << counts[1] << " but shows no number";
            }
        }
    }
}

// Where a language writes digits of its own, the numbers the app writes take
// them (L); the numbers inside its texts are written in them too. Digits in
// Latin words ("MP3", "M4A") belong to the word.
TEST(StringTables, LanguagesWithDigitsOfTheirOwnWriteTheirTextsInThem)
{
    static const QRegularExpression specifier(QStringLiteral(R"re(%(?:\d+\$)?[-+ #0']*\d*(?:\.\d+)?[a-zA-Z@]+)re"));
    static const QRegularExpression westernNumber(QStringLiteral("(?<![A-Za-z0-9])[0-9]"));
    int checked = 0;
    for (const Program& program : programs()) {
        for (const StringTable& table : program.tables) {
            if (QLocale(table.code).zeroDigit() == u"0")
                continue;
            SCOPED_TRACE(trace(program, table));
            ++checked;
            for (auto it = table.texts.begin(); it != table.texts.end(); ++it) {
                for (QString form : it.value()) {
                    form.remove(specifier);
                    EXPECT_FALSE(westernNumber.match(form).hasMatch())
                        << it.key().toStdString() << ": " << it.value().join(u'|').toStdString();
                }
            }
        }
    }
    // Arabic, Bangla and Marathi, in both programs.
    EXPECT_EQ(checked, 6);
}
