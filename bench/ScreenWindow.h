#pragma once

#include "ConverterModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrl>

#include <cstdio>
#include <memory>

// The converter screen for `model` in a shown window of the phone layout's
// size, as the screen benchmarks measure it; the window's `view` property is
// the screen. Null, with the reason printed, when it cannot be made.
inline std::unique_ptr<QQuickWindow> showConverterScreen(QQmlEngine& engine, ConverterModel& model)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "import Tavrel.ContentView\n"
                      "Window {\n"
                      "    id: window\n"
                      "    required property var converter\n"
                      "    property alias view: view\n"
                      "    width: 430; height: 900; visible: true\n"
                      "    ContentView { id: view; anchors.fill: parent; converter: window.converter }\n"
                      "}\n",
                      QUrl::fromLocalFile(QStringLiteral("/converter-screen.qml")));
    std::unique_ptr<QObject> object(
        component.createWithInitialProperties({{QStringLiteral("converter"), QVariant::fromValue(&model)}}));
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    object.release();
    return std::unique_ptr<QQuickWindow>(window);
}
