#include "RelayedProperty.h"

#include <QMetaClassInfo>
#include <QMetaMethod>
#include <QSet>

#include <cstring>
#include <stdexcept>
#include <string>

void relayChanges(QObject& model, std::initializer_list<QObject*> jobs)
{
    const QMetaObject& target = *model.metaObject();
    QSet<QByteArray> relayed;
    for (QObject* job : jobs) {
        const QMetaObject& source = *job->metaObject();
        for (int index = QObject::staticMetaObject.methodCount(); index < source.methodCount(); ++index) {
            const QMetaMethod signal = source.method(index);
            if (signal.methodType() != QMetaMethod::Signal || signal.parameterCount() != 0 ||
                !signal.name().endsWith("Changed"))
                continue;
            const int relay = target.indexOfSignal(signal.methodSignature().constData());
            if (relay < 0)
                continue;
            QObject::connect(job, signal, &model, target.method(relay));
            relayed.insert(signal.name());
        }
    }
    for (int index = 0; index < target.classInfoCount(); ++index) {
        const QMetaClassInfo info = target.classInfo(index);
        if (std::strcmp(info.name(), TAVREL_RELAYED_FIELD) != 0)
            continue;
        const QByteArray signal = QByteArray(info.value()) + "Changed";
        if (!relayed.contains(signal))
            throw std::logic_error("no job relays " + signal.toStdString() + " to " + target.className());
    }
}
