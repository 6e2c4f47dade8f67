#include "ExtensionContext.h"

#include "UniformType.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QThreadPool>
#include <QUrl>

bool ItemProvider::hasItemConformingTo(const QString& typeIdentifier) const
{
    for (const QString& registered : registeredTypeIdentifiers()) {
        const auto type = UniformType::fromIdentifier(registered);
        if (type ? type->conforms(typeIdentifier) : registered == typeIdentifier)
            return true;
    }
    return false;
}

namespace {

// A file named on the command line. Loads hand over the named path itself:
// it is not resolved or opened here, so what the file really is (a link, a
// pipe, a folder) is judged by the code that copies it.
class FileItemProvider : public ItemProvider {
public:
    explicit FileItemProvider(QString path) : path_(std::move(path))
    {
        const QFileInfo info(path_);
        // Looking inside a pipe or device would block, so only regular files
        // are matched by content as well as by name.
        const QMimeDatabase database;
        const QMimeType mime = database.mimeTypeForFile(
            info, info.isFile() ? QMimeDatabase::MatchDefault : QMimeDatabase::MatchExtension);
        const UniformType type = UniformType::fromMimeType(info.isDir() ? QStringLiteral("inode/directory") : mime.name(),
                                                          mime.aliases());
        types_ = {type.identifier(), UniformType::fileURL};
    }

    QStringList registeredTypeIdentifiers() const override { return types_; }

    std::optional<QString> suggestedName() const override { return QFileInfo(path_).fileName(); }

    void loadFileRepresentation(const QString& typeIdentifier, FileCompletion completion) override
    {
        const bool known = types_.contains(typeIdentifier) && typeIdentifier != UniformType::fileURL;
        const QString path = path_;
        QThreadPool::globalInstance()->start([known, path, completion = std::move(completion)] {
            if (!known)
                completion(std::nullopt, QStringLiteral("type not offered"));
            else
                completion(std::filesystem::path(QFile::encodeName(path).toStdString()), QString());
        });
    }

    void loadItem(const QString& typeIdentifier, ItemCompletion completion) override
    {
        const bool known = types_.contains(typeIdentifier);
        const QString path = path_;
        QThreadPool::globalInstance()->start([known, path, completion = std::move(completion)] {
            if (!known)
                completion(QVariant(), QStringLiteral("type not offered"));
            else
                completion(QUrl::fromLocalFile(path), QString());
        });
    }

private:
    QString path_;
    QStringList types_;
};

// Text piped to the program.
class TextItemProvider : public ItemProvider {
public:
    explicit TextItemProvider(std::function<QByteArray()> read) : read_(std::move(read)) {}

    QStringList registeredTypeIdentifiers() const override { return {UniformType::plainText}; }
    std::optional<QString> suggestedName() const override { return std::nullopt; }

    void loadFileRepresentation(const QString&, FileCompletion completion) override
    {
        QThreadPool::globalInstance()->start(
            [completion = std::move(completion)] { completion(std::nullopt, QStringLiteral("no file")); });
    }

    void loadItem(const QString& typeIdentifier, ItemCompletion completion) override
    {
        QThreadPool::globalInstance()->start([typeIdentifier, read = read_, completion = std::move(completion)] {
            if (typeIdentifier != UniformType::plainText)
                completion(QVariant(), QStringLiteral("type not offered"));
            else
                completion(QString::fromUtf8(read()), QString());
        });
    }

private:
    std::function<QByteArray()> read_;
};

// A URL that names no local file.
class URLItemProvider : public ItemProvider {
public:
    explicit URLItemProvider(QUrl url) : url_(std::move(url)) {}
    QStringList registeredTypeIdentifiers() const override { return {UniformType::url}; }
    std::optional<QString> suggestedName() const override { return std::nullopt; }
    void loadFileRepresentation(const QString&, FileCompletion completion) override
    {
        QThreadPool::globalInstance()->start(
            [completion = std::move(completion)] { completion(std::nullopt, QStringLiteral("no file")); });
    }
    void loadItem(const QString& typeIdentifier, ItemCompletion completion) override
    {
        QThreadPool::globalInstance()->start([typeIdentifier, url = url_, completion = std::move(completion)] {
            if (typeIdentifier != UniformType::url)
                completion(QVariant(), QStringLiteral("type not offered"));
            else
                completion(url, QString());
        });
    }

private:
    QUrl url_;
};

} // namespace

ExtensionContext::ExtensionContext(std::vector<ExtensionItem> inputItems, QObject* parent)
    : QObject(parent), items_(std::move(inputItems))
{
}

std::unique_ptr<ExtensionContext> ExtensionContext::fromCommandLine(const QStringList& arguments,
                                                                    std::function<QByteArray()> readInput)
{
    std::vector<ExtensionItem> items;
    for (const QString& argument : arguments) {
        std::shared_ptr<ItemProvider> provider;
        const QUrl url(argument, QUrl::StrictMode);
        if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) && url.isLocalFile())
            provider = std::make_shared<FileItemProvider>(url.toLocalFile());
        else if (url.isValid() && url.scheme().size() > 1 && !url.isLocalFile())
            provider = std::make_shared<URLItemProvider>(url);
        else
            // Made absolute without resolving links: a link stays a link.
            provider = std::make_shared<FileItemProvider>(QDir::cleanPath(QDir::current().absoluteFilePath(argument)));
        items.push_back(ExtensionItem{{provider}});
    }
    if (arguments.isEmpty() && readInput)
        items.push_back(ExtensionItem{{std::make_shared<TextItemProvider>(std::move(readInput))}});
    return std::make_unique<ExtensionContext>(std::move(items));
}

void ExtensionContext::completeRequest()
{
    if (completed_)
        return;
    completed_ = true;
    emit requestCompleted();
}
