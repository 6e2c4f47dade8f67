#include "FileChooserChoice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString fileChooserInterface = QStringLiteral("org.freedesktop.portal.FileChooser");

} // namespace

bool isHeadlessPlatform(const QString& platform)
{
    // "offscreen:size=…" and the like carry options after the name.
    const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    static const QStringList headless{QStringLiteral("offscreen"),  QStringLiteral("minimal"),
                                      QStringLiteral("minimalegl"), QStringLiteral("vnc"),
                                      QStringLiteral("linuxfb"),    QStringLiteral("eglfs")};
    return headless.contains(name);
}

FileChooserKind chooseFileChooser(const FileChooserFacts& facts)
{
    if (isHeadlessPlatform(facts.platform) || facts.nativeDialogClass.isEmpty())
        return FileChooserKind::inApp;
    if (facts.nativeDialogClass == QLatin1String(portalDialogClass))
        return facts.portalOffersFileChooser ? FileChooserKind::desktop : FileChooserKind::inApp;
    return FileChooserKind::desktop;
}

QByteArray platformThemeToRequest(const QByteArray& requestedTheme, const QByteArray& requestedPlatform,
                                  bool portalOfferedFileChooser, bool portalThemeInstalled)
{
    if (!requestedTheme.trimmed().isEmpty() || isHeadlessPlatform(QString::fromLocal8Bit(requestedPlatform)))
        return {};
    if (!portalOfferedFileChooser || !portalThemeInstalled)
        return {};
    return QByteArray(portalThemeName);
}

QDBusPendingCall askPortalForFileChooser(const QDBusConnection& bus, int timeoutMs)
{
    // The portal exports an interface only when one of its back ends
    // implements it; its version property answers only then. A name nobody
    // owns and nobody can start is refused by the bus at once.
    QDBusMessage get = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << fileChooserInterface << QStringLiteral("version");
    return bus.asyncCall(get, timeoutMs);
}

bool portalOffersFileChooser(const QDBusPendingCall& question)
{
    QDBusPendingCall answer = question;
    answer.waitForFinished();
    return answer.isValid() && !answer.isError() && answer.reply().type() == QDBusMessage::ReplyMessage;
}
