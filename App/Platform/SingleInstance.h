#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QLocalServer;
class QLocalSocket;

// Keeps one running app per user. The first start listens on a local socket
// in the user's runtime folder; a later start hands the files it was opened
// with to that one and ends before it builds anything of its own, so that no
// second converter model clears the library's imports under the first.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Role {
        // This process runs the app (listening for later starts when it could).
        primary,
        // A running app took the files; this process should end.
        forwarded,
        // A running app answered but did not take the files.
        failed,
    };

    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // <runtime folder>/tavrel-app.socket. The runtime folder is the user's own.
    static QString defaultSocketPath();

    // Forwards `urls` to a running app and answers forwarded once it confirmed
    // them. Without a running app (no socket, or one left behind by an app that
    // is gone) this process takes the socket over and answers primary; if it
    // cannot listen it still answers primary, unreachable for later starts.
    // Two starts at once are put in turn by a lock file beside the socket.
    Role start(const QList<QUrl>& urls);

    bool isListening() const;

signals:
    // The files of a later start, on this process's event loop; an empty list
    // for a start without files (the app should still come to the front).
    void opened(const QList<QUrl>& urls);

private:
    Role forward(QLocalSocket& socket, const QList<QUrl>& urls) const;
    void listen();
    void accept();
    void receive(QLocalSocket* socket);

    QString socketPath_;
    QLocalServer* server_ = nullptr;
};
