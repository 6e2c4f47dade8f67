#include "AppLanguage.h"

#include "L.h"

#include <utility>

namespace {

struct Entry {
    const char* code;
    const char* nativeName; // UTF-8
    const char* englishName;
};

// Indexed by AppLanguage::Case. The names are fixed texts, not localized.
constexpr Entry entries[AppLanguage::count] = {
    {"system", "", ""},
    {"en", "English (US)", "American English"},
    {"zh-Hans", "简体中文", "Simplified Chinese"},
    {"zh-Hant", "繁體中文", "Traditional Chinese"},
    {"ja", "日本語", "Japanese"},
    {"ko", "한국어", "Korean"},
    {"de", "Deutsch", "German"},
    {"fr", "Français", "French"},
    {"es", "Español (España)", "Spanish (Spain)"},
    {"ar", "العربية", "Arabic"},
    {"en-AU", "English (Australia)", "Australian English"},
    {"bn", "বাংলা", "Bangla"},
    {"pt-BR", "Português (Brasil)", "Brazilian Portuguese"},
    {"en-GB", "English (UK)", "British English"},
    {"en-CA", "English (Canada)", "Canadian English"},
    {"fr-CA", "Français (Canada)", "Canadian French"},
    {"ca", "Català", "Catalan"},
    {"hr", "Hrvatski", "Croatian"},
    {"cs", "Čeština", "Czech"},
    {"da", "Dansk", "Danish"},
    {"nl", "Nederlands", "Dutch"},
    {"pt-PT", "Português (Portugal)", "European Portuguese"},
    {"fi", "Suomi", "Finnish"},
    {"el", "Ελληνικά", "Greek"},
    {"gu", "ગુજરાતી", "Gujarati"},
    {"he", "עברית", "Hebrew"},
    {"hi", "हिन्दी", "Hindi"},
    {"hu", "Magyar", "Hungarian"},
    {"id", "Bahasa Indonesia", "Indonesian"},
    {"it", "Italiano", "Italian"},
    {"kn", "ಕನ್ನಡ", "Kannada"},
    {"ms", "Bahasa Melayu", "Malay"},
    {"ml", "മലയാളം", "Malayalam"},
    {"mr", "मराठी", "Marathi"},
    {"es-MX", "Español (México)", "Mexican Spanish"},
    {"nb", "Norsk bokmål", "Norwegian Bokmål"},
    {"or", "ଓଡ଼ିଆ", "Odia"},
    {"pl", "Polski", "Polish"},
    {"pa", "ਪੰਜਾਬੀ", "Punjabi (Gurmukhi)"},
    {"ro", "Română", "Romanian"},
    {"ru", "Русский", "Russian"},
    {"sk", "Slovenčina", "Slovak"},
    {"sl", "Slovenščina", "Slovenian"},
    {"sv", "Svenska", "Swedish"},
    {"ta", "தமிழ்", "Tamil"},
    {"te", "తెలుగు", "Telugu"},
    {"th", "ไทย", "Thai"},
    {"tr", "Türkçe", "Turkish"},
    {"uk", "Українська", "Ukrainian"},
    {"ur", "اردو", "Urdu"},
    {"vi", "Tiếng Việt", "Vietnamese"},
};

const Entry& entry(AppLanguage language)
{
    return entries[static_cast<std::size_t>(language.value())];
}

template <std::size_t... I>
constexpr std::array<AppLanguage, sizeof...(I)> makeCases(std::index_sequence<I...>)
{
    return {AppLanguage(static_cast<AppLanguage::Case>(I))...};
}

} // namespace

std::optional<AppLanguage> AppLanguage::fromRawValue(QStringView rawValue)
{
    for (const AppLanguage language : allCases()) {
        if (rawValue == QLatin1String(entry(language).code))
            return language;
    }
    return std::nullopt;
}

const std::array<AppLanguage, AppLanguage::count>& AppLanguage::allCases()
{
    static constexpr auto cases = makeCases(std::make_index_sequence<count>());
    return cases;
}

QString AppLanguage::rawValue() const
{
    return QString::fromLatin1(entry(*this).code);
}

QString AppLanguage::name() const
{
    if (value_ == system)
        return L::text(QStringLiteral("settings.languageSystem"));
    return QString::fromUtf8(entry(*this).nativeName);
}

QString AppLanguage::englishName() const
{
    return QString::fromUtf8(entry(*this).englishName);
}

QString AppLanguage::searchTerms() const
{
    if (value_ == system)
        return name();
    return name() + u' ' + rawValue() + u' ' + englishName();
}
