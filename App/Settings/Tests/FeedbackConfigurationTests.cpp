#include "FeedbackConfiguration.h"

#include "FreshSettingsTest.h"

#include "AppIdentity.h"
#include "AppLanguageSettings.h"
#include "BundleInfo.h"
#include "L.h"

#include <QJsonObject>
#include <QSysInfo>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Each test runs on bundle information of its own.
class FeedbackConfigurationTest : public FreshSettingsTest {
protected:
    void TearDown() override { BundleInfo::setMain(BundleInfo()); }

    static void configure(QJsonObject values) { BundleInfo::setMain(BundleInfo(std::move(values))); }
};

} // namespace

TEST_F(FeedbackConfigurationTest, AddressNeedsAnAtSignAndNoWhiteSpace)
{
    struct {
        QJsonValue stored;
        const char* address;
        bool hasLink;
    } cases[] = {
        {"help@tavrel.app", "help@tavrel.app", true},
        {"  help@tavrel.app \n", "help@tavrel.app", true},
        // Passes the address rule but would end the address inside the link.
        {"help?x@tavrel.app", "help?x@tavrel.app", false},
        {"help&x@tavrel.app", "help&x@tavrel.app", false},
        {"help#x@tavrel.app", "help#x@tavrel.app", false},
        {"help.tavrel.app", nullptr, false},
        {"help @tavrel.app", nullptr, false},
        {"help@tavrel.app\nbcc@evil.example", nullptr, false},
        {"", nullptr, false},
        {7, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toVariant().toString().toStdString());
        configure({{"TavrelSupportEmail", c.stored}});
        const auto address = FeedbackConfiguration::emailAddress();
        if (c.address) {
            ASSERT_TRUE(address.has_value());
            EXPECT_EQ(*address, c.address);
        } else {
            EXPECT_FALSE(address.has_value());
        }
        EXPECT_EQ(FeedbackConfiguration::emailURL().has_value(), c.hasLink);
        EXPECT_EQ(FeedbackConfiguration::shared().emailURLText().isEmpty(), !c.hasLink);
    }
}

TEST_F(FeedbackConfigurationTest, MailLinkCarriesSubjectThenBodyForTheAddress)
{
    configure({{"TavrelSupportEmail", " help+app@tavrel.app "},
               {"CFBundleShortVersionString", "2.4"},
               {"CFBundleVersion", "17"}});
    AppLanguageSettings::shared().setSelection(AppLanguage::german);

    const auto url = FeedbackConfiguration::emailURL();
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->scheme(), "mailto");
    EXPECT_EQ(url->path(), "help+app@tavrel.app");

    const QString name = AppIdentity::name();
    const auto items = QUrlQuery(*url).queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].first, "subject");
    EXPECT_EQ(items[0].second, L::format("feedback.emailSubject", {name}));
    EXPECT_TRUE(items[0].second.contains(name)) << "the subject names the app";
    EXPECT_EQ(items[1].first, "body");
    EXPECT_EQ(items[1].second,
              L::format("feedback.emailBody", {name, "2.4 (17)", QSysInfo::prettyProductName(), "de"}));
    // The body's line ends survive the link.
    EXPECT_TRUE(items[1].second.contains(u'\n'));
    EXPECT_TRUE(items[1].second.contains(QSysInfo::prettyProductName()));
    EXPECT_FALSE(url->toString(QUrl::FullyEncoded).contains(u'\n'));

    // Following the device, the body names the language in effect.
    AppLanguageSettings::shared().setSelection(AppLanguage::system);
    EXPECT_TRUE(QUrlQuery(*FeedbackConfiguration::emailURL())
                    .queryItemValue("body", QUrl::FullyDecoded)
                    .endsWith(AppLanguageSettings::shared().language()));
}

TEST_F(FeedbackConfigurationTest, VersionTextAddsTheBuildNumberOnlyWhenThereIsOne)
{
    struct {
        QJsonObject info;
        const char* text;
    } cases[] = {
        {{{"CFBundleShortVersionString", "2.4"}, {"CFBundleVersion", "17"}}, "2.4 (17)"},
        {{{"CFBundleShortVersionString", "2.4"}, {"CFBundleVersion", ""}}, "2.4"},
        {{{"CFBundleShortVersionString", "2.4"}}, "2.4"},
        {{{"CFBundleShortVersionString", "2.4"}, {"CFBundleVersion", 17}}, "2.4"},
        {{{"CFBundleVersion", "3"}}, "1.0.1 (3)"},
    };
    for (const auto& c : cases) {
        configure(c.info);
        EXPECT_EQ(FeedbackConfiguration::versionText(), c.text);
    }
}

TEST_F(FeedbackConfigurationTest, ReviewPageIsOnlyThereWhenTheBuildGivesOne)
{
    struct {
        QJsonObject info;
        const char* url;
    } cases[] = {
        {{}, ""},
        {{{"TavrelReviewURL", ""}}, ""},
        {{{"TavrelReviewURL", "http://store.example/app/id1?action=write-review"}}, ""},
        {{{"TavrelReviewURL", "https://store.example/app/id1?action=write-review"}},
         "https://store.example/app/id1?action=write-review"},
    };
    for (const auto& c : cases) {
        configure(c.info);
        EXPECT_EQ(FeedbackConfiguration::shared().reviewURLText(), c.url);
    }
}
