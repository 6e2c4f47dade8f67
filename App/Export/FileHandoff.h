#pragma once

#include <QUrl>

#include <functional>
#include <memory>

class QMimeData;
class QObject;

// Hands one local file to the rest of the desktop: its default program, the
// clipboard, the file manager. Main thread only.
class FileHandoff {
public:
    virtual ~FileHandoff() = default;

    // Starts the system's default program for the file's type; false when
    // none could be started.
    virtual bool openWithDefaultProgram(const QUrl& file) = 0;
    // Puts the file itself on the clipboard, so a file manager can paste it.
    virtual void copyToClipboard(const QUrl& file) = 0;
    // Shows the file in the file manager, selected where the file manager
    // can, else its folder. `done` gets whether anything was shown; it is
    // called later on the main thread, or not at all once `context` is gone.
    virtual void showInFolder(const QUrl& file, QObject* context, std::function<void(bool shown)> done) = 0;
};

// The desktop's: QDesktopServices, the application clipboard, and the
// org.freedesktop.FileManager1 service on the session bus.
std::shared_ptr<FileHandoff> makeDesktopFileHandoff();

// What the clipboard holds for a copied file: the URL as text/uri-list (and in
// GNOME's copied-files form, which its file manager pastes), and the path as
// plain text.
QMimeData* fileClipboardData(const QUrl& file);
