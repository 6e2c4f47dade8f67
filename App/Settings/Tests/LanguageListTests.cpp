#include "LanguageList.h"

#include "FreshSettingsTest.h"

#include "AppLanguageSettings.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QStringList codes(const QList<AppLanguage>& languages)
{
    QStringList result;
    for (const AppLanguage language : languages)
        result.append(language.rawValue());
    return result;
}

QStringList allCodes()
{
    QStringList result;
    for (const AppLanguage language : AppLanguage::allCases())
        result.append(language.rawValue());
    return result;
}

using LanguageListTest = FreshSettingsTest;

} // namespace

TEST_F(LanguageListTest, FindsLanguagesByNativeNameCodeOrEnglishName)
{
    struct {
        const char* search;
        QStringList codes;
    } cases[] = {
        {"english", {"system", "en", "en-AU", "en-GB", "en-CA"}},
        {"ENGLISH", {"system", "en", "en-AU", "en-GB", "en-CA"}},
        {"  English\n", {"system", "en", "en-AU", "en-GB", "en-CA"}},
        // Gujarati and Punjabi hold "ja" in their English names.
        {"ja", {"system", "ja", "gu", "pa"}},
        {"French", {"system", "fr", "fr-CA"}},
        {"fr", {"system", "fr", "fr-CA"}},
        // Accents count: no native name matches without them.
        {"francais", {"system"}},
        {"Français", {"system", "fr", "fr-CA"}},
        {"日本", {"system", "ja"}},
        {"zh-Hans", {"system", "zh-Hans"}},
        {"bokmål", {"system", "nb"}},
        {"klingon", {"system"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(codes(LanguageList::filtered(c.search)), c.codes);
    }
    for (const char* blank : {"", "   ", " \n\t "})
        EXPECT_EQ(codes(LanguageList::filtered(blank)), allCodes()) << '"' << blank << '"';
    EXPECT_EQ(allCodes().size(), 51);
}

TEST_F(LanguageListTest, RowsFollowTheSearchAndTheChoice)
{
    LanguageList list;
    const auto row = [&list](int i, LanguageList::Role role) { return list.data(list.index(i), role); };
    ASSERT_EQ(list.rowCount(), 51);
    EXPECT_EQ(row(0, LanguageList::codeRole).toString(), "system");
    EXPECT_EQ(row(0, LanguageList::nameRole).toString(), AppLanguage(AppLanguage::system).name());
    EXPECT_EQ(row(9, LanguageList::nameRole).toString(), "العربية");
    EXPECT_TRUE(row(0, LanguageList::selectedRole).toBool());

    QSignalSpy searchChanged(&list, &LanguageList::searchChanged);
    list.setSearch("arab");
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(row(1, LanguageList::codeRole).toString(), "ar");
    EXPECT_EQ(searchChanged.count(), 1);

    // Choosing a language tells the rows at once: the check moves and the
    // system row's name is drawn in the new language.
    QSignalSpy dataChanged(&list, &QAbstractItemModel::dataChanged);
    AppLanguageSettings::shared().setSelection(AppLanguage::arabic);
    EXPECT_EQ(dataChanged.count(), 1);
    EXPECT_FALSE(row(0, LanguageList::selectedRole).toBool());
    EXPECT_TRUE(row(1, LanguageList::selectedRole).toBool());
    EXPECT_EQ(list.search(), "arab");
    EXPECT_FALSE(list.data(list.index(2), LanguageList::codeRole).isValid());
}
