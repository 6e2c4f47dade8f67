#pragma once

#include <QStringList>

// Loads the app's fonts from the system's font folders into the application's
// font database and sets Noto as the fallback for scripts Inter does not cover.
// Returns the families that could not be loaded (empty when all were).
namespace Fonts {

QStringList load();

// The families that stand in for the scripts Inter does not cover, in the
// order they are tried.
const QStringList& fallbackFamilies();

} // namespace Fonts
