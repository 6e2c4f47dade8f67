#include "AppIdentity.h"

#include "AppLanguageSettings.h"
#include "L.h"

#include "BundleInfo.h"

AppIdentity::AppIdentity()
{
    connect(&AppLanguageSettings::shared(), &AppLanguageSettings::selectionChanged, this,
            &AppIdentity::languageChanged);
}

//% "Tavrel"
QString AppIdentity::name() { return L::text(QT_TRID_NOOP("app.name")); }

//% "Audio to MP3, on your device"
QString AppIdentity::subtitle() { return L::text(QT_TRID_NOOP("app.subtitle")); }

QString AppIdentity::version()
{
    return BundleInfo::main().string(QStringLiteral("CFBundleShortVersionString")).value_or(QStringLiteral("1.0.1"));
}

AppIdentity* AppIdentity::create(QQmlEngine*, QJSEngine*) { return new AppIdentity(); }
