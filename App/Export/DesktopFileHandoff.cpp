#include "FileHandoff.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace {

class DesktopFileHandoff final : public FileHandoff {
public:
    bool openWithDefaultProgram(const QUrl& file) override { return QDesktopServices::openUrl(file); }

    void copyToClipboard(const QUrl& file) override
    {
        QGuiApplication::clipboard()->setMimeData(fileClipboardData(file));
    }

    void showInFolder(const QUrl& file, QObject* context, std::function<void(bool)> done) override
    {
        const QUrl folder = QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath());
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            done(QDesktopServices::openUrl(folder));
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{file.toString(QUrl::FullyEncoded)} << QString();
        // A file manager that is not running is started by the bus first; a
        // short limit keeps a broken service from holding the action up.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5'000), context);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                         [folder, done = std::move(done)](QDBusPendingCallWatcher* finished) {
                             finished->deleteLater();
                             const QDBusPendingReply<> reply = *finished;
                             done(reply.isError() ? QDesktopServices::openUrl(folder) : true);
                         });
    }
};

} // namespace

QMimeData* fileClipboardData(const QUrl& file)
{
    auto* data = new QMimeData;
    data->setUrls({file});
    data->setData(QStringLiteral("x-special/gnome-copied-files"),
                  QByteArray("copy\n") + file.toEncoded(QUrl::FullyEncoded));
    data->setText(file.toLocalFile());
    return data;
}

std::shared_ptr<FileHandoff> makeDesktopFileHandoff() { return std::make_shared<DesktopFileHandoff>(); }
