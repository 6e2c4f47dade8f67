#pragma once

#include "ConverterScreen.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The model's screen states as the views compare them: `Screens.configure`.
// The model's own enumeration does not reach QML through its namespace, so
// the values are read here from it.
class Screens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int home READ home CONSTANT)
    Q_PROPERTY(int configure READ configure CONSTANT)
    Q_PROPERTY(int converting READ converting CONSTANT)
    Q_PROPERTY(int result READ result CONSTANT)

public:
    using QObject::QObject;

    static int home() { return static_cast<int>(ConverterScreen::home); }
    static int configure() { return static_cast<int>(ConverterScreen::configure); }
    static int converting() { return static_cast<int>(ConverterScreen::converting); }
    static int result() { return static_cast<int>(ConverterScreen::result); }
};
