#include "AppLanguageSettings.h"

#include "AppGroup.h"
#include "BundleInfo.h"
#include "StandardDefaults.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

const QString groupId = QStringLiteral("group.test.tavrel");

// Each test starts with empty standard defaults and no group container.
class AppLanguageSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clear();
        BundleInfo::setMain(BundleInfo(QJsonObject{{"TavrelAppGroup", groupId}}));
    }
    void TearDown() override
    {
        clear();
        BundleInfo::setMain(BundleInfo());
    }

    static void clear()
    {
        auto defaults = StandardDefaults::open();
        defaults->clear();
        defaults->sync();
        QDir(groupFolder()).removeRecursively();
    }
    static QString groupFolder()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(groupId);
    }
    static void store(const QVariant& value)
    {
        auto defaults = StandardDefaults::open();
        defaults->setValue(AppLanguageSettings::preferenceKey, value);
        defaults->sync();
    }
    static QVariant standardValue() { return StandardDefaults::open()->value(AppLanguageSettings::preferenceKey); }
    static QVariant groupValue()
    {
        const QString file = QDir(groupFolder()).filePath(QStringLiteral("SharedDefaults.ini"));
        if (!QFile::exists(file))
            return {};
        return QSettings(file, QSettings::IniFormat).value(AppLanguageSettings::preferenceKey);
    }
};

} // namespace

TEST_F(AppLanguageSettingsTest, StartsFromTheStoredChoice)
{
    struct {
        const char* name;
        QVariant stored;
        AppLanguage expected;
    } cases[] = {
        {"nothing stored", QVariant(), AppLanguage::system},
        {"a code", QStringLiteral("de"), AppLanguage::german},
        {"a script code", QStringLiteral("zh-Hant"), AppLanguage::traditionalChinese},
        {"system", QStringLiteral("system"), AppLanguage::system},
        {"another letter case", QStringLiteral("DE"), AppLanguage::system},
        {"a bare pt", QStringLiteral("pt"), AppLanguage::system},
        {"a word not in the table", QStringLiteral("klingon"), AppLanguage::system},
        {"the empty string", QString(), AppLanguage::system},
        {"a number", 42, AppLanguage::system},
        {"a list", QStringList{"de", "fr"}, AppLanguage::system},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        if (c.stored.isValid())
            store(c.stored);
        const AppLanguageSettings settings([] { return QStringList{"en-US"}; });
        EXPECT_EQ(settings.selection(), c.expected);
    }
}

TEST_F(AppLanguageSettingsTest, WritesEveryChoiceToBothStoresAndNotifiesOnlyChanges)
{
    AppLanguageSettings settings(nullptr);
    int notifications = 0;
    QObject::connect(&settings, &AppLanguageSettings::selectionChanged, [&] { ++notifications; });

    settings.setSelection(AppLanguage::german);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(standardValue(), QStringLiteral("de"));
    EXPECT_EQ(groupValue(), QStringLiteral("de"));

    // Choosing the same language again writes again but tells nobody.
    clear();
    settings.setSelection(AppLanguage::german);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(standardValue(), QStringLiteral("de"));
    EXPECT_EQ(groupValue(), QStringLiteral("de"));

    settings.setSelection(AppLanguage::system);
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(standardValue(), QStringLiteral("system"));
    EXPECT_EQ(groupValue(), QStringLiteral("system"));

    // A later start reads the standard copy.
    settings.setSelection(AppLanguage::brazilianPortuguese);
    EXPECT_EQ(AppLanguageSettings(nullptr).selection(), AppLanguage::brazilianPortuguese);
}

TEST_F(AppLanguageSettingsTest, WritesOnlyTheStandardDefaultsWithoutAUsableGroup)
{
    struct {
        const char* name;
        QJsonObject info;
    } cases[] = {
        {"missing", QJsonObject{}},
        {"empty", QJsonObject{{"TavrelAppGroup", ""}}},
        {"a number", QJsonObject{{"TavrelAppGroup", 7}}},
        {"a Boolean", QJsonObject{{"TavrelAppGroup", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        BundleInfo::setMain(BundleInfo(c.info));
        AppLanguageSettings settings(nullptr);
        settings.setSelection(AppLanguage::french);
        EXPECT_EQ(standardValue(), QStringLiteral("fr"));
        EXPECT_FALSE(groupValue().isValid());
        EXPECT_FALSE(QDir(groupFolder()).exists());
    }
}

TEST_F(AppLanguageSettingsTest, IgnoresCodesThatNameNoChoice)
{
    AppLanguageSettings settings(nullptr);
    settings.setSelectionCode(QStringLiteral("ja"));
    settings.setSelectionCode(QStringLiteral("JA"));
    settings.setSelectionCode(QString());
    EXPECT_EQ(settings.selection(), AppLanguage::japanese);
    EXPECT_EQ(standardValue(), QStringLiteral("ja"));
}

TEST_F(AppLanguageSettingsTest, DerivesLanguageLocaleAndDirection)
{
    QStringList device{"pt-PT", "en"};
    AppLanguageSettings settings([&device] { return device; });

    EXPECT_EQ(settings.language(), QStringLiteral("pt-PT"));
    EXPECT_EQ(settings.locale().territory(), QLocale::Portugal);

    // The device's languages are read again on every use.
    device = {"he-IL"};
    EXPECT_EQ(settings.language(), QStringLiteral("he"));
    EXPECT_TRUE(settings.isRightToLeft());
    EXPECT_EQ(settings.layoutDirection(), Qt::RightToLeft);

    device = {"tlh"};
    EXPECT_EQ(settings.language(), QStringLiteral("en"));
    EXPECT_FALSE(settings.isRightToLeft());

    // A chosen language holds whatever the device says, without any check.
    device = {"ar"};
    settings.setSelection(AppLanguage::urdu);
    EXPECT_EQ(settings.language(), QStringLiteral("ur"));
    EXPECT_EQ(settings.locale().bcp47Name(), QStringLiteral("ur"));
    EXPECT_TRUE(settings.isRightToLeft());
    settings.setSelection(AppLanguage::german);
    EXPECT_EQ(settings.language(), QStringLiteral("de"));
    EXPECT_EQ(settings.layoutDirection(), Qt::LeftToRight);
}

TEST_F(AppLanguageSettingsTest, WritesRightToLeftForArabicHebrewAndUrduOnly)
{
    AppLanguageSettings settings([] { return QStringList{"ar-EG"}; });
    for (const AppLanguage language : AppLanguage::allCases()) {
        SCOPED_TRACE(language.rawValue().toStdString());
        settings.setSelection(language);
        const QString code = settings.language();
        const bool expected = code == u"ar" || code == u"he" || code == u"ur";
        EXPECT_EQ(settings.isRightToLeft(), expected);
    }
    // The system choice on an Arabic device is right to left too.
    settings.setSelection(AppLanguage::system);
    EXPECT_TRUE(settings.isRightToLeft());
}
