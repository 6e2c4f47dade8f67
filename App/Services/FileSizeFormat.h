#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

// A file size for display: decimal units (1 kB = 1000 bytes) with the number
// format and unit names of `locale`. Kilobytes are whole, megabytes carry one
// decimal and larger units two, as file managers show them.
QString formatFileSize(std::int64_t bytes, const QLocale& locale = QLocale());
