#include "SystemTextSize.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace SystemTextSize {

namespace {

constexpr double defaultPoints = 11;
constexpr double defaultDotsPerInch = 96;

} // namespace

double parseScale(const QByteArray& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && value > 0 ? value : 0;
}

double scaleForFont(double pointSize, double dotsPerInch)
{
    if (!(pointSize > 0) || !(dotsPerInch > 0))
        return 1;
    return std::max(1.0, (pointSize * dotsPerInch) / (defaultPoints * defaultDotsPerInch));
}

double scale()
{
    if (const double chosen = parseScale(qgetenv(environmentVariable)); chosen > 0)
        return chosen;
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return scaleForFont(font.pointSizeF(), screen ? screen->logicalDotsPerInchY() : defaultDotsPerInch);
}

} // namespace SystemTextSize
