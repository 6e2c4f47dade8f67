#include "Typography.h"

int Typography::pixelSize(Style style)
{
    switch (style) {
    case Style::largeTitle: return 34;
    case Style::title: return 28;
    case Style::title2: return 22;
    case Style::title3: return 20;
    case Style::headline: return 17;
    case Style::body: return 17;
    case Style::callout: return 16;
    case Style::subheadline: return 15;
    case Style::footnote: return 13;
    case Style::caption: return 12;
    case Style::caption2: return 11;
    }
    return 17;
}

QFont Typography::font(Style style)
{
    QFont font(textFamily());
    font.setPixelSize(pixelSize(style));
    font.setWeight(style == Style::headline ? QFont::DemiBold : QFont::Normal);
    return font;
}

QFont Typography::adjusted(const QFont& font, int weight, bool monospaced, qreal tracking)
{
    QFont result = font;
    result.setWeight(static_cast<QFont::Weight>(weight));
    if (monospaced)
        result.setFamily(monospacedFamily());
    if (tracking != 0)
        result.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return result;
}
