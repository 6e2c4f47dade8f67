#include "AppLanguageSettings.h"
#include "LanguageMatcher.h"

#include <gtest/gtest.h>

struct ResolveCase {
    const char* name;
    QStringList preferred;
    const char* language;
};

class ResolvesDeviceLanguages : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolvesDeviceLanguages, ToTheBestOfTheFiftyCodes)
{
    EXPECT_EQ(AppLanguageSettings::resolve(GetParam().preferred), QString::fromUtf8(GetParam().language));
}

INSTANTIATE_TEST_SUITE_P(
    AppLanguageSettings, ResolvesDeviceLanguages,
    ::testing::Values(
        ResolveCase{"EuropeanPortugueseFirst", {"pt-PT", "en"}, "pt-PT"},
        ResolveCase{"BrazilianPortuguese", {"pt-BR"}, "pt-BR"},
        ResolveCase{"BarePortugueseIsBrazilian", {"pt"}, "pt-BR"},
        ResolveCase{"PortugueseOutsideBrazil", {"pt-AO"}, "pt-PT"},
        ResolveCase{"AmericanEnglish", {"en-US"}, "en"},
        ResolveCase{"BritishEnglish", {"en-GB"}, "en-GB"},
        ResolveCase{"IndianEnglishFallsBackToEnglish", {"en-IN"}, "en"},
        ResolveCase{"AustrianGerman", {"de-AT"}, "de"},
        ResolveCase{"SwissFrenchIsNotCanadian", {"fr-CH"}, "fr"},
        ResolveCase{"CanadianFrench", {"fr-CA"}, "fr-CA"},
        ResolveCase{"MexicanSpanish", {"es-MX"}, "es-MX"},
        ResolveCase{"ArgentineSpanish", {"es-AR"}, "es"},
        ResolveCase{"Taiwan", {"zh-TW"}, "zh-Hant"},
        ResolveCase{"HongKong", {"zh-HK"}, "zh-Hant"},
        ResolveCase{"TraditionalWithRegion", {"zh-Hant-TW"}, "zh-Hant"},
        ResolveCase{"MainlandChina", {"zh-CN"}, "zh-Hans"},
        ResolveCase{"Singapore", {"zh-SG"}, "zh-Hans"},
        ResolveCase{"BareChinese", {"zh"}, "zh-Hans"},
        ResolveCase{"NorwegianBokmal", {"nb-NO"}, "nb"},
        ResolveCase{"Hebrew", {"he-IL"}, "he"},
        ResolveCase{"Underscores", {"de_DE"}, "de"},
        ResolveCase{"LetterCaseIgnored", {"EN-gb"}, "en-GB"},
        ResolveCase{"FirstMatchingPreferenceWins", {"xx-YY", "ja-JP", "de"}, "ja"},
        ResolveCase{"UnknownLanguagesGiveEnglish", {"xx", "tlh"}, "en"},
        ResolveCase{"NoPreferencesGiveEnglish", {}, "en"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageMatcher, SpellsTheCandidateAsGivenAndAnswersNothingWithoutAMatch)
{
    EXPECT_EQ(LanguageMatcher::preferredLocalizations({"EN", "de"}, {"en-US"}), QStringList{"EN"});
    EXPECT_TRUE(LanguageMatcher::preferredLocalizations({"de", "fr"}, {"ja", "ko"}).isEmpty());
    EXPECT_TRUE(LanguageMatcher::preferredLocalizations({}, {"en"}).isEmpty());
    // A candidate without a region wins over a sibling region.
    EXPECT_EQ(LanguageMatcher::preferredLocalizations({"en-GB", "en"}, {"en-NZ"}), QStringList{"en"});
}
