#pragma once

#include <QObject>

// The page the converter shows. A namespace of its own so that QML sees the
// cases as ConverterScreens.home and so on.
namespace ConverterScreens {
Q_NAMESPACE

enum class ConverterScreen { home, configure, converting, result };
Q_ENUM_NS(ConverterScreen)

} // namespace ConverterScreens

using ConverterScreens::ConverterScreen;
