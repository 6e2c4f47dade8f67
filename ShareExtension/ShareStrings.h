#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The share program's own few texts: one table per interface-language code
// (resources ":/ShareStrings/<code>.json").
namespace ShareStrings {

// The device's preferred languages, most preferred first.
QStringList defaultDeviceLanguages();

// The text for `key` in `language` when a table for it exists; otherwise in
// the device language (the best table for `deviceLanguages`, English when
// none fits). A key missing from the table gives the key itself.
QString text(const QString& key, const std::optional<QString>& language,
             const QStringList& deviceLanguages = defaultDeviceLanguages());

// The table code that serves `deviceLanguages`, most preferred first.
QString resolve(const QStringList& deviceLanguages);

// Whether texts for `language` are shown right to left: true for "ar", "he",
// "ur"; for no language or "system", the resolved device language decides.
bool isRightToLeft(const std::optional<QString>& language, const QStringList& deviceLanguages = defaultDeviceLanguages());

bool hasTable(const QString& code);

} // namespace ShareStrings
