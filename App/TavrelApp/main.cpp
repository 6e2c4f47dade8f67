#include "AppStart.h"
#include "TavrelApp.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tavrel_LocalizationPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_AppPlugin)

int main(int argc, char* argv[])
{
    AppStart::prepareProcess();
    QGuiApplication app(argc, argv);
    return TavrelApp::run(app);
}
