#include "AppIdentity.h"
#include "AppLanguage.h"
#include "L.h"

#include "BundleInfo.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

struct Row {
    AppLanguage::Case language;
    const char* code;
    const char* name;
    const char* englishName;
};

// The whole table, in its declaration order.
const Row table[] = {
    {AppLanguage::english, "en", "English (US)", "American English"},
    {AppLanguage::simplifiedChinese, "zh-Hans", "简体中文", "Simplified Chinese"},
    {AppLanguage::traditionalChinese, "zh-Hant", "繁體中文", "Traditional Chinese"},
    {AppLanguage::japanese, "ja", "日本語", "Japanese"},
    {AppLanguage::korean, "ko", "한국어", "Korean"},
    {AppLanguage::german, "de", "Deutsch", "German"},
    {AppLanguage::french, "fr", "Français", "French"},
    {AppLanguage::spanish, "es", "Español (España)", "Spanish (Spain)"},
    {AppLanguage::arabic, "ar", "العربية", "Arabic"},
    {AppLanguage::australianEnglish, "en-AU", "English (Australia)", "Australian English"},
    {AppLanguage::bangla, "bn", "বাংলা", "Bangla"},
    {AppLanguage::brazilianPortuguese, "pt-BR", "Português (Brasil)", "Brazilian Portuguese"},
    {AppLanguage::britishEnglish, "en-GB", "English (UK)", "British English"},
    {AppLanguage::canadianEnglish, "en-CA", "English (Canada)", "Canadian English"},
    {AppLanguage::canadianFrench, "fr-CA", "Français (Canada)", "Canadian French"},
    {AppLanguage::catalan, "ca", "Català", "Catalan"},
    {AppLanguage::croatian, "hr", "Hrvatski", "Croatian"},
    {AppLanguage::czech, "cs", "Čeština", "Czech"},
    {AppLanguage::danish, "da", "Dansk", "Danish"},
    {AppLanguage::dutch, "nl", "Nederlands", "Dutch"},
    {AppLanguage::portuguese, "pt-PT", "Português (Portugal)", "European Portuguese"},
    {AppLanguage::finnish, "fi", "Suomi", "Finnish"},
    {AppLanguage::greek, "el", "Ελληνικά", "Greek"},
    {AppLanguage::gujarati, "gu", "ગુજરાતી", "Gujarati"},
    {AppLanguage::hebrew, "he", "עברית", "Hebrew"},
    {AppLanguage::hindi, "hi", "हिन्दी", "Hindi"},
    {AppLanguage::hungarian, "hu", "Magyar", "Hungarian"},
    {AppLanguage::indonesian, "id", "Bahasa Indonesia", "Indonesian"},
    {AppLanguage::italian, "it", "Italiano", "Italian"},
    {AppLanguage::kannada, "kn", "ಕನ್ನಡ", "Kannada"},
    {AppLanguage::malay, "ms", "Bahasa Melayu", "Malay"},
    {AppLanguage::malayalam, "ml", "മലയാളം", "Malayalam"},
    {AppLanguage::marathi, "mr", "मराठी", "Marathi"},
    {AppLanguage::mexicanSpanish, "es-MX", "Español (México)", "Mexican Spanish"},
    {AppLanguage::norwegian, "nb", "Norsk bokmål", "Norwegian Bokmål"},
    {AppLanguage::odia, "or", "ଓଡ଼ିଆ", "Odia"},
    {AppLanguage::polish, "pl", "Polski", "Polish"},
    {AppLanguage::punjabi, "pa", "ਪੰਜਾਬੀ", "Punjabi (Gurmukhi)"},
    {AppLanguage::romanian, "ro", "Română", "Romanian"},
    {AppLanguage::russian, "ru", "Русский", "Russian"},
    {AppLanguage::slovak, "sk", "Slovenčina", "Slovak"},
    {AppLanguage::slovenian, "sl", "Slovenščina", "Slovenian"},
    {AppLanguage::swedish, "sv", "Svenska", "Swedish"},
    {AppLanguage::tamil, "ta", "தமிழ்", "Tamil"},
    {AppLanguage::telugu, "te", "తెలుగు", "Telugu"},
    {AppLanguage::thai, "th", "ไทย", "Thai"},
    {AppLanguage::turkish, "tr", "Türkçe", "Turkish"},
    {AppLanguage::ukrainian, "uk", "Українська", "Ukrainian"},
    {AppLanguage::urdu, "ur", "اردو", "Urdu"},
    {AppLanguage::vietnamese, "vi", "Tiếng Việt", "Vietnamese"},
};

} // namespace

TEST(AppLanguage, ListsSystemFirstThenTheFiftyCodesInOrder)
{
    const auto& all = AppLanguage::allCases();
    ASSERT_EQ(all.size(), 51u);
    EXPECT_EQ(all[0], AppLanguage(AppLanguage::system));
    EXPECT_EQ(all[0].rawValue(), "system");
    for (std::size_t i = 0; i < std::size(table); ++i) {
        const Row& row = table[i];
        SCOPED_TRACE(row.code);
        const AppLanguage language = all[i + 1];
        EXPECT_EQ(language, AppLanguage(row.language));
        EXPECT_EQ(language.rawValue(), QString::fromUtf8(row.code));
        EXPECT_EQ(language.id(), language.rawValue());
        EXPECT_EQ(language.name(), QString::fromUtf8(row.name));
        EXPECT_EQ(language.englishName(), QString::fromUtf8(row.englishName));
        EXPECT_EQ(AppLanguage::fromRawValue(language.rawValue()), language);
    }
}

TEST(AppLanguage, MatchesOnlyExactCodes)
{
    struct {
        const char* rawValue;
        std::optional<AppLanguage> language;
    } cases[] = {
        {"system", AppLanguage::system},
        {"zh-Hans", AppLanguage::simplifiedChinese},
        {"nb", AppLanguage::norwegian},
        {"EN", std::nullopt},
        {"pt", std::nullopt},
        {"no", std::nullopt},
        {"en-US", std::nullopt},
        {"zh_Hans", std::nullopt},
        {" en", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rawValue);
        EXPECT_EQ(AppLanguage::fromRawValue(QString::fromUtf8(c.rawValue)), c.language);
    }
}

TEST(AppLanguage, SearchTermsHoldNativeNameCodeAndEnglishName)
{
    EXPECT_EQ(AppLanguage(AppLanguage::norwegian).searchTerms(), QStringLiteral("Norsk bokmål nb Norwegian Bokmål"));
    EXPECT_EQ(AppLanguage(AppLanguage::simplifiedChinese).searchTerms(),
              QStringLiteral("简体中文 zh-Hans Simplified Chinese"));
    // The system entry is found only by its localized label.
    const AppLanguage system = AppLanguage::system;
    EXPECT_EQ(system.name(), L::text(QStringLiteral("settings.languageSystem")));
    EXPECT_EQ(system.searchTerms(), system.name());
    EXPECT_NE(system.name(), QStringLiteral("settings.languageSystem"));
}

TEST(AppLanguage, HashesAndComparesByCase)
{
    std::unordered_set<AppLanguage> seen;
    for (const AppLanguage language : AppLanguage::allCases())
        EXPECT_TRUE(seen.insert(language).second) << language.rawValue().toStdString();
    EXPECT_EQ(seen.size(), 51u);
    EXPECT_EQ(seen.count(AppLanguage::german), 1u);
}

TEST(AppIdentity, NamesTheAppAndReadsTheBundleVersion)
{
    EXPECT_EQ(AppIdentity::name(), L::text(QStringLiteral("app.name")));
    EXPECT_EQ(AppIdentity::subtitle(), L::text(QStringLiteral("app.subtitle")));
    EXPECT_NE(AppIdentity::subtitle(), QStringLiteral("app.subtitle"));
    struct {
        const char* name;
        QJsonObject info;
        const char* version;
    } cases[] = {
        {"a string", QJsonObject{{"CFBundleShortVersionString", "2.3"}}, "2.3"},
        {"missing", QJsonObject{}, "1.0.1"},
        {"a number", QJsonObject{{"CFBundleShortVersionString", 2.3}}, "1.0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BundleInfo::setMain(BundleInfo(c.info));
        EXPECT_EQ(AppIdentity::version(), c.version);
    }
    // The program's own information carries the project's version.
    BundleInfo::setMain(BundleInfo::fromFile(QStringLiteral(":/BundleInfo.json")).adding(BundleInfo::buildValues()));
    EXPECT_EQ(AppIdentity::version(), QStringLiteral(TAVREL_PROJECT_VERSION));
}
