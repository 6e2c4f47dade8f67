#include "PercentText.h"

#include <gtest/gtest.h>

#include <limits>

TEST(PercentText, WholePercentInTheLanguagesOwnFormat)
{
    struct {
        double fraction;
        const char* language;
        const char16_t* text;
    } cases[] = {
        {0, "en", u"0%"},
        {1, "en", u"100%"},
        {0.427, "en", u"43%"},
        {0.424, "en", u"42%"},
        {0.999, "en", u"100%"},
        {0.427, "de", u"43\u00A0%"},
        {0.427, "fr", u"43\u00A0%"},
        {0.427, "tr", u"%43"},
        {0.427, "ar", u"\u0664\u0663\u066A\u061C"},
        {0.427, "fa", u"\u06F4\u06F3\u066A"},
        {0.427, "zh-Hans", u"43%"},
        {std::numeric_limits<double>::quiet_NaN(), "en", u"0%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.fraction));
        EXPECT_EQ(percentText(c.fraction, QString::fromLatin1(c.language)), QString::fromUtf16(c.text));
    }
}

TEST(PercentText, FollowsAChangeOfLanguage)
{
    EXPECT_EQ(percentText(0.5, QStringLiteral("tr")), QStringLiteral("%50"));
    EXPECT_EQ(percentText(0.5, QStringLiteral("en")), QStringLiteral("50%"));
    EXPECT_EQ(percentText(0.5, QStringLiteral("tr")), QStringLiteral("%50"));
}
