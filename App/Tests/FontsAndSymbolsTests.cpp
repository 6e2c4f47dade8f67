#include "Fonts.h"
#include "Symbols.h"
#include "Typography.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(Fonts, LoadsTheAppsFamilies)
{
    EXPECT_EQ(Fonts::load(), QStringList());
    for (const QString& family :
         {Typography::textFamily(), Typography::monospacedFamily(), Typography::symbolFamily()}) {
        SCOPED_TRACE(family.toStdString());
        EXPECT_TRUE(QFontDatabase::families().contains(family));
    }
}

TEST(Typography, UsesThePlatformsSizesAtTheDefaultTextSize)
{
    using S = Typography::Style;
    struct {
        S style;
        int pixels;
        QFont::Weight weight;
    } cases[] = {
        {S::largeTitle, 34, QFont::Normal}, {S::title, 28, QFont::Normal},       {S::title2, 22, QFont::Normal},
        {S::title3, 20, QFont::Normal},     {S::headline, 17, QFont::DemiBold},  {S::body, 17, QFont::Normal},
        {S::callout, 16, QFont::Normal},    {S::subheadline, 15, QFont::Normal}, {S::footnote, 13, QFont::Normal},
        {S::caption, 12, QFont::Normal},    {S::caption2, 11, QFont::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        const QFont font = Typography::font(c.style);
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_EQ(font.weight(), c.weight);
        EXPECT_EQ(font.family(), "Inter");
    }
    const QFont eyebrow = Typography::adjusted(Typography::font(S::caption2), QFont::DemiBold, true, 1.4);
    EXPECT_EQ(eyebrow.family(), "JetBrains Mono");
    EXPECT_EQ(eyebrow.pixelSize(), 11);
    EXPECT_EQ(eyebrow.weight(), QFont::DemiBold);
    EXPECT_EQ(eyebrow.letterSpacingType(), QFont::AbsoluteSpacing);
    // QFont keeps spacing in 1/64 pixel steps.
    EXPECT_NEAR(eyebrow.letterSpacing(), 1.4, 1.0 / 64);
}

TEST(Symbols, DrawsEveryNameWithAGlyphOfTheIconFont)
{
    const QRawFont font(
        QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"), 24);
    ASSERT_TRUE(font.isValid());
    for (const QString& name : Symbols::names()) {
        SCOPED_TRACE(name.toStdString());
        const QString glyph = Symbols::glyph(name);
        ASSERT_EQ(glyph.toUcs4().size(), 1);
        EXPECT_TRUE(font.supportsCharacter(glyph.toUcs4().first()));
    }
    EXPECT_EQ(Symbols::glyph(QStringLiteral("play.fill")), QString(QChar(0xE037)));
    EXPECT_TRUE(Symbols::glyph(QStringLiteral("no.such.symbol")).isEmpty());
    EXPECT_TRUE(Symbols::mirrors(QStringLiteral("chevron.backward")));
    EXPECT_FALSE(Symbols::mirrors(QStringLiteral("play.fill")));
}

// Every symbol a view names must be in the table, or it would draw nothing.
TEST(Symbols, KnowsEverySymbolTheViewsName)
{
    const QRegularExpression symbolName(
        QStringLiteral(R"re((?<!text\()(?<!format\()(?<!NOOP\()"([a-z0-9]+(?:\.[a-z0-9]+)+)")re"));
    const QStringList known = Symbols::names();
    QDirIterator files(QStringLiteral(TAVREL_APP_SOURCE_DIR), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int checked = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        // The tests name unknown symbols on purpose.
        if (path.startsWith(QStringLiteral(TAVREL_APP_SOURCE_DIR "/Tests/")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Symbols are named in SymbolIcon items and in lists handed to them.
        if (!text.contains(QStringLiteral("SymbolIcon")))
            continue;
        for (const auto& match : symbolName.globalMatch(text)) {
            const QString name = match.captured(1);
            if (name.contains(u'/') || name.endsWith(QStringLiteral(".qml")) || name.endsWith(QStringLiteral(".svg")))
                continue;
            SCOPED_TRACE(file.fileName().toStdString() + ": " + name.toStdString());
            EXPECT_TRUE(known.contains(name));
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}
