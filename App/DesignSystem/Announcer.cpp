#include "Announcer.h"

#include "SharedForQml.h"

Announcer::Announcer(QObject* parent) : QObject(parent) { }

Announcer& Announcer::shared()
{
    static Announcer instance(nullptr);
    return instance;
}

Announcer* Announcer::create(QQmlEngine*, QJSEngine*) { return sharedForQml(shared()); }

void Announcer::announce(const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    text_ = text;
    emit announced();
}
