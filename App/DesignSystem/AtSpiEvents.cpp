#include "AtSpiEvents.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace AtSpiEvents {

namespace {

// Qt's bridge opens its connection to the accessibility bus under this name
// and gives each interface the path below with its unique id; a signal sent
// anywhere else would name an object no reader has seen. Both are fixed in
// Qt 6.4's bridge (dbusconnection.cpp and AtSpiAdaptor::pathForInterface);
// the accessibility tests read the event back through the bus, so a Qt that
// changes either shows there.
const QString bridgeConnection = QStringLiteral("a11y");
const QString objectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

void sendStateChange(QAccessibleInterface* interface, const QString& state, bool on)
{
    if (!interface || !interface->isValid() || !QAccessible::isActive())
        return;
    const QDBusConnection connection(bridgeConnection);
    if (!connection.isConnected())
        return;
    const QString path = objectPathPrefix + QString::number(QAccessible::uniqueId(interface));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    // The event's kind, its new value, an unused second value, no data and no
    // properties: the "siiva{sv}" form readers accept.
    signal << state << int(on) << 0 << QVariant::fromValue(QDBusVariant(0)) << QVariantMap();
    connection.send(signal);
}

} // namespace

void expandedChanged(QAccessibleInterface* interface, bool expanded)
{
    // A reader keeps the states it has seen and changes only the one an
    // event names: without the collapsed state going first, an opened
    // disclosure would still read as closed when the reader speaks.
    sendStateChange(interface, QStringLiteral("collapsed"), !expanded);
    sendStateChange(interface, QStringLiteral("expanded"), expanded);
}

} // namespace AtSpiEvents
