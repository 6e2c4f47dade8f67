#include "AppStart.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tavrel_LocalizationPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_AppPlugin)

int main(int argc, char* argv[])
{
    AppStart::prepareProcess();
    QGuiApplication app(argc, argv);
    AppStart::prepareApplication(app);

    QQmlApplicationEngine engine;
    AppStart::prepareEngine(engine);
    engine.load(AppStart::mainView());
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}
