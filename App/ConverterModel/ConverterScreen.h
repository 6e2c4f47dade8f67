#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The page the converter shows. The enumeration lives in a namespace of its
// own so that QML reads its cases as ConverterScreen.home and so on.
namespace ConverterScreens {
Q_NAMESPACE
QML_NAMED_ELEMENT(ConverterScreen)

enum class ConverterScreen { home, configure, converting, result };
Q_ENUM_NS(ConverterScreen)

} // namespace ConverterScreens

using ConverterScreens::ConverterScreen;
