#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The fifty interface languages in the order of the language list, which is
// also the order in which they are offered to the device-language match. The
// app and the share program both match through here, so that one device gets
// the same language in both.
namespace InterfaceLanguages {

struct Language {
    const char* code;
    const char* nativeName; // UTF-8
    const char* englishName;
};

// The names are fixed texts, not localized.
inline constexpr std::array<Language, 50> all = {{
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
}};

// The codes of `all`, in its order.
const QStringList& codes();

// The best of the codes for the device's preferred languages (most preferred
// first, as LanguageMatcher takes them); "en" when none matches.
QString resolve(const QStringList& preferredLanguages);

} // namespace InterfaceLanguages
