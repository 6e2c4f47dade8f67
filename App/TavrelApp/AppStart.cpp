#include "AppStart.h"

#include "AppIdentity.h"
#include "AppLanguageSettings.h"
#include "Fonts.h"
#include "L.h"
#include "Typography.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>

namespace AppStart {

void prepareProcess()
{
    // Our own components restyle the controls; no platform look.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
}

void prepareApplication(QGuiApplication& app)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationVersion(AppIdentity::version());

    Fonts::load();
    QGuiApplication::setFont(Typography::font(Typography::Style::body));

    AppLanguageSettings& language = AppLanguageSettings::shared();
    const auto apply = [&app, &language] {
        L::installTranslators();
        app.setLayoutDirection(language.layoutDirection());
    };
    apply();
    QObject::connect(&language, &AppLanguageSettings::selectionChanged, &app, apply);
}

void prepareEngine(QQmlEngine& engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
}

QUrl mainView()
{
    return QUrl(QStringLiteral("qrc:/Tavrel/App/Main.qml"));
}

} // namespace AppStart
