#include "FullExportPresenter.h"

#include "Announcer.h"
#include "DetachedTask.h"
#include "FieldChange.h"
#include "FileCopy.h"
#include "L.h"

#include "TavrelCore/FileError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThreadPool>

#include <cstring>
#include <optional>

using tavrel::FileError;

namespace {

// Copies are rare and the user waits for each; a pool of their own keeps them
// from queuing behind other work of the global pool.
QThreadPool& copyPool()
{
    static QThreadPool pool;
    return pool;
}

CopyOutcome runCopy(const std::filesystem::path& source, const std::filesystem::path& target, bool replace)
{
    try {
        copyFileSafely(source, target, replace);
        return {CopyOutcome::Kind::saved};
    } catch (const FileError& error) {
        if (!replace && error.code() == FileError::fileWriteFileExists)
            return {CopyOutcome::Kind::exists};
        return {CopyOutcome::Kind::failed, error.errnoValue()};
    } catch (const std::exception&) {
        return {CopyOutcome::Kind::failed};
    }
}

// The file a save dialog chose. The toolkit's own dialog names a typed name
// as a bare absolute path rather than a file URL; both mean the same file.
std::optional<QUrl> localTarget(const QUrl& chosen)
{
    if (chosen.isLocalFile())
        return chosen;
    if (chosen.scheme().isEmpty() && QDir::isAbsolutePath(chosen.path()))
        return QUrl::fromLocalFile(chosen.path());
    return std::nullopt;
}

// The fixed text, and the system's reason on a line of its own when there is one.
QString copyFailure(int errnoValue)
{
    //% "The copy could not be saved."
    const QString text = L::text(QT_TRID_NOOP("export.saveFailed"));
    if (errnoValue == 0)
        return text;
    return text + QLatin1Char('\n') + QString::fromLocal8Bit(std::strerror(errnoValue));
}

} // namespace

FullExportPresenter::FullExportPresenter(QObject* parent) : FullExportPresenter(ExportServices::installed(), parent) { }

FullExportPresenter::FullExportPresenter(ExportServices services, QObject* parent)
    : QObject(parent), services_(std::move(services))
{
}

void FullExportPresenter::setUrl(const QUrl& url)
{
    if (assignAndNotify(url_, url, this, &FullExportPresenter::urlChanged))
        presentIfWanted();
}

QString FullExportPresenter::fileName() const { return QFileInfo(url_.toLocalFile()).fileName(); }

QUrl FullExportPresenter::suggestedFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QUrl::fromLocalFile(folder);
}

QUrl FullExportPresenter::targetIn(const QUrl& folder) const
{
    return QUrl::fromLocalFile(QDir(folder.toLocalFile()).filePath(fileName()));
}

void FullExportPresenter::setIsPresented(bool presented)
{
    if (!assignAndNotify(isPresented_, presented, this, &FullExportPresenter::isPresentedChanged))
        return;
    if (isPresented_)
        presentIfWanted();
    else
        finish(false);
}

void FullExportPresenter::presentIfWanted()
{
    if (!isPresented_ || shown_ || !url_.isLocalFile())
        return;
    ++popup_;
    shown_ = true;
    emit shownChanged();
}

void FullExportPresenter::finish(bool completed)
{
    if (!shown_)
        return;
    shown_ = false;
    setWorking(false);
    setErrorText({});
    setReplaceTarget({});
    emit shownChanged();
    emit finished(completed);
}

void FullExportPresenter::saveCopy(const QUrl& chosen)
{
    const auto target = localTarget(chosen);
    if (!acceptsActions() || !target)
        return;
    setReplaceTarget({});
    startCopy(*target, false);
}

void FullExportPresenter::saveCopyReplacing(const QUrl& chosen)
{
    const auto target = localTarget(chosen);
    if (!acceptsActions() || !target)
        return;
    setReplaceTarget({});
    startCopy(*target, true);
}

void FullExportPresenter::confirmReplace()
{
    if (!acceptsActions() || replaceTarget_.isEmpty())
        return;
    const QUrl target = replaceTarget_;
    setReplaceTarget({});
    startCopy(target, true);
}

void FullExportPresenter::keepExisting() { setReplaceTarget({}); }

void FullExportPresenter::startCopy(const QUrl& target, bool replace)
{
    setErrorText({});
    setWorking(true);
    const std::filesystem::path source = url_.toLocalFile().toStdString();
    const std::filesystem::path destination = target.toLocalFile().toStdString();
    runThenReport(
        copyPool(), this, [source, destination, replace] { return runCopy(source, destination, replace); },
        [popup = popup_, target](FullExportPresenter& self, const CopyOutcome& outcome) {
            self.copyEnded(popup, target, outcome);
        });
}

void FullExportPresenter::copyEnded(std::uint64_t popup, const QUrl& target, const CopyOutcome& outcome)
{
    // The popup this copy was for has ended; the file is written all the same.
    if (popup != popup_ || !shown_)
        return;
    setWorking(false);
    switch (outcome.kind) {
    case CopyOutcome::Kind::saved:
        finish(true);
        //% "The copy was saved."
        Announcer::shared().announce(L::text(QT_TRID_NOOP("export.saved")));
        break;
    case CopyOutcome::Kind::exists: setReplaceTarget(target); break;
    case CopyOutcome::Kind::failed: setErrorText(copyFailure(outcome.errnoValue)); break;
    }
}

void FullExportPresenter::openWith()
{
    if (!acceptsActions())
        return;
    if (services_.handoff->openWithDefaultProgram(url_))
        finish(true);
    else
        //% "No app could open the MP3."
        setErrorText(L::text(QT_TRID_NOOP("export.openFailed")));
}

void FullExportPresenter::copyFile()
{
    if (!acceptsActions())
        return;
    services_.handoff->copyToClipboard(url_);
    finish(true);
    //% "The MP3 was copied."
    Announcer::shared().announce(L::text(QT_TRID_NOOP("export.copied")));
}

void FullExportPresenter::showInFolder()
{
    if (!acceptsActions())
        return;
    setErrorText({});
    setWorking(true);
    const std::uint64_t popup = popup_;
    services_.handoff->showInFolder(url_, this, [this, popup](bool shownInFolder) {
        if (popup != popup_ || !shown_)
            return;
        setWorking(false);
        if (shownInFolder)
            finish(true);
        else
            //% "The folder could not be shown."
            setErrorText(L::text(QT_TRID_NOOP("export.showFailed")));
    });
}

void FullExportPresenter::dismiss() { finish(false); }

void FullExportPresenter::setWorking(bool working)
{
    assignAndNotify(working_, working, this, &FullExportPresenter::workingChanged);
}

void FullExportPresenter::setErrorText(const QString& text)
{
    assignAndNotify(errorText_, text, this, &FullExportPresenter::errorTextChanged);
}

void FullExportPresenter::setReplaceTarget(const QUrl& target)
{
    assignAndNotify(replaceTarget_, target, this, &FullExportPresenter::replaceTargetChanged);
}
