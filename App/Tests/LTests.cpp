#include "AppLanguageSettings.h"
#include "InterfaceLanguages.h"
#include "L.h"

#include "StandardDefaults.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The lookups run on tables of this test (English and German) and on a
// device whose languages each test sets.
class LTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto defaults = StandardDefaults::open();
        defaults->clear();
        defaults->sync();
        L::setTableFolder(QStringLiteral(":/test-i18n"));
        AppLanguageSettings::resetShared([this] { return device; });
    }
    void TearDown() override { L::setTableFolder(QStringLiteral(":/i18n")); }

    void choose(AppLanguage language) { AppLanguageSettings::shared().setSelection(language); }

    QStringList device{"en-US"};
};

} // namespace

TEST_F(LTest, LooksUpTheChosenTableThenEnglishThenTheKey)
{
    choose(AppLanguage::german);
    EXPECT_EQ(L::text("greeting"), "Hallo");
    EXPECT_EQ(L::text("only.english"), "English only");
    EXPECT_EQ(L::text("no.such.key"), "no.such.key");

    // The choice takes effect at the next lookup.
    choose(AppLanguage::english);
    EXPECT_EQ(L::text("greeting"), "Hello");
}

TEST_F(LTest, UsesTheDevicesTableWhenTheChosenLanguageHasNone)
{
    choose(AppLanguage::french);
    struct {
        QStringList device;
        const char* greeting;
    } cases[] = {
        {{"de-AT"}, "Hallo"},
        {{"ja", "de"}, "Hallo"},
        {{"ja"}, "Hello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device.join(',').toStdString());
        device = c.device;
        EXPECT_EQ(L::text("greeting"), c.greeting);
        EXPECT_EQ(L::text("only.english"), "English only");
        EXPECT_EQ(L::text("no.such.key"), "no.such.key");
    }
}

TEST_F(LTest, FollowsTheDeviceForTheSystemChoice)
{
    choose(AppLanguage::system);
    device = {"de-DE"};
    EXPECT_EQ(L::text("greeting"), "Hallo");
    device = {"en-GB"};
    EXPECT_EQ(L::text("greeting"), "Hello");
}

TEST_F(LTest, FormatsWithTheChosenLanguagesNumbers)
{
    choose(AppLanguage::german);
    EXPECT_EQ(L::format("price", {3.5}), "3,50 pro Stück");
    EXPECT_EQ(L::format("count", {qint64(12), QStringLiteral("1.25")}), "12 Klicks bei 1.25 s");
    choose(AppLanguage::english);
    EXPECT_EQ(L::format("price", {3.5}), "3.50 per unit");
    choose(AppLanguage::french);
    device = {"fr-FR"};
    // No French table: English words, French numbers.
    EXPECT_EQ(L::format("price", {0.25}), "0,25 per unit");
    // No Arabic table: English words and forms, Arabic digits.
    choose(AppLanguage::arabic);
    EXPECT_EQ(L::format("price", {0.25}), "٠٫٢٥ per unit");
    EXPECT_EQ(L::format("found", {qint64(3)}), "٣ clicks found");
    EXPECT_EQ(L::fixedFormat("%g×", {1.5}), "١٫٥×");
}

TEST_F(LTest, CountsWithThePluralFormsOfTheTableInEffect)
{
    struct {
        AppLanguage::Case language;
        QVariant count;
        const char* expected;
    } cases[] = {
        {AppLanguage::english, qint64(1), "1 click found"},
        {AppLanguage::english, qint64(0), "0 clicks found"},
        {AppLanguage::english, qint64(21), "21 clicks found"},
        {AppLanguage::polish, qint64(1), "Znaleziono 1 kliknięcie"},
        {AppLanguage::polish, qint64(3), "Znaleziono 3 kliknięcia"},
        {AppLanguage::polish, qint64(12), "Znaleziono 12 kliknięć"},
        {AppLanguage::polish, qint64(22), "Znaleziono 22 kliknięcia"},
        {AppLanguage::polish, qint64(1000022), "Znaleziono 1000022 kliknięcia"},
        // Numbers as QML hands them over.
        {AppLanguage::polish, int(5), "Znaleziono 5 kliknięć"},
        {AppLanguage::polish, 2.0, "Znaleziono 2 kliknięcia"},
        // No table for the language: the English forms.
        {AppLanguage::french, qint64(1), "1 click found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count.toString().toStdString());
        choose(c.language);
        EXPECT_EQ(L::format("found", {c.count}), QString::fromUtf8(c.expected));
    }
    // A text without plural forms keeps its one form for every count.
    choose(AppLanguage::german);
    EXPECT_EQ(L::format("count", {qint64(1), QStringLiteral("0.50")}), "1 Klicks bei 0.50 s");
}

// Each case: a format and its arguments, the locale, and the text of
// L::formatted (a table's format) and of L::fixedFormatted (a format of the
// code), where they differ.
TEST(LFormatted, FillsPrintfStyleSpecifiers)
{
    struct {
        const char* format;
        QVariantList arguments;
        const char* locale;
        const char* expected;
        const char* fixed = nullptr;
    } cases[] = {
        {"%@ and %@", {"a", "b"}, "en", "a and b"},
        {"%2$@ before %1$@", {"a", "b"}, "en", "b before a"},
        {"%lld of %d", {qint64(3), 10}, "de", "3 of 10"},
        {"%d", {1234567}, "de", "1234567"},
        {"%.1f%%", {99.44}, "de", "99,4%", "99.4%"},
        {"%g×", {0.75}, "fr", "0,75×", "0.75×"},
        {"%u", {qint64(7)}, "en", "7"},
        {"%@ then %@", {"only one"}, "en", "only one then "},
        {"100%", {}, "en", "100%"},
        {"%q stays", {"unused"}, "en", "%q stays"},
        {"no specifiers", {"x"}, "en", "no specifiers"},
        {"%03d", {7}, "en", "007"},
        {"%lld:%02lld", {qint64(62), qint64(5)}, "de", "62:05"},
        // Languages with digits of their own, whose separator goes with them.
        {"%lld of %d", {qint64(3), 10}, "ar", "٣ of ١٠"},
        {"%lld:%02lld", {qint64(0), qint64(35)}, "ar", "٠:٣٥"},
        {"%.2f", {3.1}, "ar", "٣٫١٠"},
        {"%g×", {1.5}, "ar", "١٫٥×"},
        {"%d kbps", {128}, "ar", "١٢٨ kbps"},
        {"%@ stays", {"12"}, "ar", "12 stays"},
        {"%d", {1234567}, "bn", "১২৩৪৫৬৭"},
        {"%g×", {1.25}, "mr", "१.२५×"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.locale);
        const QString format = QString::fromUtf8(c.format), locale = QString::fromUtf8(c.locale);
        EXPECT_EQ(L::formatted(format, c.arguments, locale), QString::fromUtf8(c.expected));
        EXPECT_EQ(L::fixedFormatted(format, c.arguments, locale), QString::fromUtf8(c.fixed ? c.fixed : c.expected));
    }
}

TEST_F(LTest, InstalledTranslatorsAgreeWithTheLookup)
{
    choose(AppLanguage::german);
    L::installTranslators();
    EXPECT_EQ(qtTrId("greeting"), QStringLiteral("Hallo"));
    EXPECT_EQ(qtTrId("only.english"), QStringLiteral("English only"));
    choose(AppLanguage::english);
    L::installTranslators();
    EXPECT_EQ(qtTrId("greeting"), QStringLiteral("Hello"));
}

// A text that a translator has not finished is not shown: English answers,
// as for a key the table lacks, in the lookup and the translators alike.
TEST_F(LTest, PassesAnUnfinishedTextByForTheEnglishOne)
{
    choose(AppLanguage::german);
    EXPECT_EQ(L::text("draft"), "Reviewed text");
    L::installTranslators();
    EXPECT_EQ(qtTrId("draft"), QStringLiteral("Reviewed text"));
}

// The app's own tables, as compiled into the program.
class LAppTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto defaults = StandardDefaults::open();
        defaults->clear();
        defaults->sync();
        L::setTableFolder(QStringLiteral(":/i18n"));
        AppLanguageSettings::resetShared([] { return QStringList{"de-DE"}; });
    }
};

TEST_F(LAppTables, HoldOneTableForEveryInterfaceLanguage)
{
    QStringList codes = L::tableCodes();
    QStringList expected = InterfaceLanguages::codes();
    codes.sort();
    expected.sort();
    EXPECT_EQ(codes, expected);
    // The system choice on a German device.
    EXPECT_EQ(L::text("settings.title"), "Einstellungen");
    EXPECT_EQ(L::text("app.name"), "Tavrel");
}

TEST_F(LAppTables, KeepTheWordsOfEachRegion)
{
    struct {
        AppLanguage::Case language;
        const char* key;
        const char* text;
    } cases[] = {
        {AppLanguage::english, "legal.eula", "License agreement"},
        {AppLanguage::britishEnglish, "legal.eula", "Licence agreement"},
        {AppLanguage::australianEnglish, "conversion.cancelled", "The conversion was cancelled."},
        {AppLanguage::canadianEnglish, "legal.eula", "Licence agreement"},
        {AppLanguage::french, "legal.email", "E-mail"},
        {AppLanguage::canadianFrench, "legal.email", "Courriel"},
        {AppLanguage::spanish, "settings.title", "Ajustes"},
        {AppLanguage::mexicanSpanish, "settings.title", "Configuración"},
        {AppLanguage::brazilianPortuguese, "error.import", "Não foi possível abrir o arquivo."},
        {AppLanguage::portuguese, "error.import", "Não foi possível abrir o ficheiro."},
        {AppLanguage::simplifiedChinese, "settings.title", "设置"},
        {AppLanguage::traditionalChinese, "settings.title", "設定"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AppLanguageSettings::shared().setSelection(c.language);
        EXPECT_EQ(L::text(QString::fromLatin1(c.key)), QString::fromUtf8(c.text));
    }
}

TEST_F(LAppTables, CountClicksInTheFormsOfEachLanguage)
{
    struct {
        AppLanguage::Case language;
        qint64 count;
        const char* text;
    } cases[] = {
        {AppLanguage::english, 1, "1 click found"},
        {AppLanguage::english, 2, "2 clicks found"},
        {AppLanguage::french, 0, "0 clic trouvé"},
        {AppLanguage::polish, 22, "Znaleziono 22 trzaski"},
        {AppLanguage::polish, 25, "Znaleziono 25 trzasków"},
        {AppLanguage::russian, 21, "Найден 21 щелчок"},
        {AppLanguage::russian, 3, "Найдено 3 щелчка"},
        {AppLanguage::russian, 11, "Найдено 11 щелчков"},
        {AppLanguage::japanese, 2, "2 個のクリックノイズが見つかりました"},
        // Arabic names zero, one and two in words, and writes its own digits.
        {AppLanguage::arabic, 0, "لم يُعثر على أي نقرة"},
        {AppLanguage::arabic, 1, "عُثر على نقرة واحدة"},
        {AppLanguage::arabic, 2, "عُثر على نقرتين"},
        {AppLanguage::arabic, 3, "عُثر على ٣ نقرات"},
        {AppLanguage::arabic, 10, "عُثر على ١٠ نقرات"},
        {AppLanguage::arabic, 11, "عُثر على ١١ نقرة"},
        {AppLanguage::arabic, 100, "عُثر على ١٠٠ نقرة"},
        {AppLanguage::arabic, 102, "عُثر على ١٠٢ نقرة"},
        {AppLanguage::arabic, 103, "عُثر على ١٠٣ نقرات"},
        {AppLanguage::hebrew, 1, "נמצאה נקישה אחת"},
        {AppLanguage::hebrew, 2, "נמצאו 2 נקישות"},
        {AppLanguage::bangla, 3, "৩টি ক্লিক পাওয়া গেছে"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AppLanguageSettings::shared().setSelection(c.language);
        EXPECT_EQ(L::format(QStringLiteral("repair.found"), {c.count}), QString::fromUtf8(c.text));
    }
}
