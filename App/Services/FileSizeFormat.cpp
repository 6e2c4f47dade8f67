#include "FileSizeFormat.h"

#include <cmath>

QString formatFileSize(std::int64_t bytes, const QLocale& locale)
{
    constexpr auto format = QLocale::DataSizeSIFormat;
    if (bytes < 1000)
        return locale.formattedDataSize(bytes, 0, format);

    int power = 0;
    double unit = 1;
    while (power < 6 && static_cast<double>(bytes) >= unit * 1000) {
        unit *= 1000;
        ++power;
    }
    const auto decimalsFor = [](int p) { return p == 1 ? 0 : p == 2 ? 1 : 2; };
    const double scale = std::pow(10.0, decimalsFor(power));
    // Rounding can carry into the next unit: 999,999 bytes read "1.0 MB", not
    // "1,000 kB". Qt picks the unit from the byte count, so hand it that unit's
    // exact size.
    if (power < 6 && std::round(static_cast<double>(bytes) / unit * scale) / scale >= 1000)
        return locale.formattedDataSize(static_cast<qint64>(unit * 1000), decimalsFor(power + 1), format);
    return locale.formattedDataSize(bytes, decimalsFor(power), format);
}
