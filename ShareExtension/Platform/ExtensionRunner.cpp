#include "ExtensionRunner.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

void dismissOnCompletion(ExtensionContext& context, QWindow* window)
{
    QObject::connect(&context, &ExtensionContext::requestCompleted, QCoreApplication::instance(),
                     [shown = QPointer<QWindow>(window)] {
                         if (shown)
                             shown->close();
                         QCoreApplication::quit();
                     });
}
