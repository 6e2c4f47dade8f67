#pragma once

#include <QUrl>

class QGuiApplication;
class QQmlEngine;

// The program's start-up, in one place for the program and the first-frame
// benchmark: names, style, fonts at the user's text size, the language's
// tables, locale and writing direction.
namespace AppStart {

// Call before the application object exists.
void prepareProcess();
// Call once the application object exists, before the first view is loaded.
void prepareApplication(QGuiApplication& app);
// Lets the engine find the app's QML modules, which are compiled into the
// program's resources under qrc:/<module path>/.
void prepareEngine(QQmlEngine& engine);
// The scene's root view.
QUrl mainView();

} // namespace AppStart
