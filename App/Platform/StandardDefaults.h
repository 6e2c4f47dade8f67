#pragma once

#include <QSettings>

#include <memory>

// The app's own settings store (organisation and application "Tavrel"). Every
// part of the app that keeps a setting opens it through here, so that the
// setting screens and the entry read and write the same file.
namespace StandardDefaults {

std::unique_ptr<QSettings> open();

} // namespace StandardDefaults
