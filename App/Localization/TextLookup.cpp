#include "TextLookup.h"

#include "AppLanguageSettings.h"
#include "L.h"

#include <QQmlEngine>

TextLookup::TextLookup(QQmlEngine* engine)
{
    connect(&AppLanguageSettings::shared(), &AppLanguageSettings::selectionChanged, this, [this, engine] {
        emit languageChanged();
        if (engine)
            engine->retranslate();
    });
}

TextLookup* TextLookup::create(QQmlEngine* engine, QJSEngine*) { return new TextLookup(engine); }

QString TextLookup::language() const { return AppLanguageSettings::shared().language(); }

QString TextLookup::text(const QString& key) const { return L::text(key); }

QString TextLookup::format(const QString& key, const QVariantList& arguments) const
{
    return L::format(key, arguments);
}

QString TextLookup::fixedFormat(const QString& format, const QVariantList& arguments) const
{
    return L::fixedFormat(format, arguments);
}
