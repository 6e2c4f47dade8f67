#include "AppStart.h"
#include "DetachedTask.h"
#include "TavrelApp.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>

Q_IMPORT_QML_PLUGIN(Tavrel_LocalizationPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_AppPlugin)

int main(int argc, char* argv[])
{
    AppStart::prepareProcess();
    int result = 0;
    {
        QGuiApplication app(argc, argv);
        result = TavrelApp::run(app);
        // The model is gone and has cancelled its work; what still runs
        // finishes with its files (a cancelled conversion removes its partial
        // MP3). An import runs to its end, which may take long, so the wait
        // stops after a few seconds; what is left then, the next start removes.
        waitForDetachedTasks(5000);
    }
    // Qt 6.4 tears its PulseAudio connections down from static destructors
    // without holding their main loop's lock, while the server may still be
    // answering the last stream on that loop's thread, so a quit after
    // playback could crash. The model, the window and the application are
    // gone by now, the detached work has ended (or is abandoned) and every
    // setting was written when it was set; what is left the system reclaims.
    std::fflush(nullptr);
    std::_Exit(result);
}
