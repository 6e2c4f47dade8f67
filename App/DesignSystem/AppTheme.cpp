#include "AppTheme.h"

#include "L.h"

namespace {

struct Palette {
    quint32 background, surface, inset, ink, secondary, accent, onAccent, positive, border;
};

constexpr Palette studioPalette{0xF3F5FA, 0xFFFFFF, 0xEBEFF7, 0x182338, 0x657187,
                                0x345AE8, 0xFFFFFF, 0x187461, 0xDFE5EF};
constexpr Palette midnightPalette{0x11151D, 0x1C222E, 0x262F3D, 0xF3F5F8, 0xAAB5C6,
                                  0xF0BC70, 0x171C25, 0x80D6B3, 0x344052};

const Palette& palette(AppTheme theme) { return theme.value() == AppTheme::midnight ? midnightPalette : studioPalette; }

} // namespace

std::optional<AppTheme> AppTheme::fromRawValue(const QString& rawValue)
{
    if (rawValue == u"studio")
        return AppTheme(studio);
    if (rawValue == u"midnight")
        return AppTheme(midnight);
    return std::nullopt;
}

QList<AppTheme> AppTheme::allCases() { return {AppTheme(studio), AppTheme(midnight)}; }

QString AppTheme::rawValue() const
{
    return value_ == midnight ? QStringLiteral("midnight") : QStringLiteral("studio");
}

QString AppTheme::nameKey() const
{
    return value_ == midnight ? QStringLiteral(/*% "Midnight" */ QT_TRID_NOOP("theme.midnight"))
                              : QStringLiteral(/*% "Studio" */ QT_TRID_NOOP("theme.studio"));
}

QString AppTheme::detailKey() const
{
    return value_ == midnight ? QStringLiteral(/*% "Dark with warm highlights." */ QT_TRID_NOOP("theme.midnightDetail"))
                              : QStringLiteral(/*% "Light and calm." */ QT_TRID_NOOP("theme.studioDetail"));
}

QString AppTheme::name() const { return L::text(nameKey()); }

QString AppTheme::detail() const { return L::text(detailKey()); }

QColor AppTheme::rgb(quint32 value) { return QColor::fromRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF); }

QColor AppTheme::background() const { return rgb(palette(*this).background); }
QColor AppTheme::surface() const { return rgb(palette(*this).surface); }
QColor AppTheme::inset() const { return rgb(palette(*this).inset); }
QColor AppTheme::ink() const { return rgb(palette(*this).ink); }
QColor AppTheme::secondary() const { return rgb(palette(*this).secondary); }
QColor AppTheme::accent() const { return rgb(palette(*this).accent); }
QColor AppTheme::onAccent() const { return rgb(palette(*this).onAccent); }
QColor AppTheme::positive() const { return rgb(palette(*this).positive); }
QColor AppTheme::border() const { return rgb(palette(*this).border); }

size_t qHash(AppTheme theme, size_t seed) noexcept { return ::qHash(theme.rawValue(), seed); }

AppTheme AppThemes::fromRawValue(const QString& rawValue) const
{
    return AppTheme::fromRawValue(rawValue).value_or(AppTheme::studio);
}
