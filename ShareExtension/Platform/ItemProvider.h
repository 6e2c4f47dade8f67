#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <filesystem>
#include <functional>
#include <optional>

// One shared item as the share sheet offers it: the types it can be loaded
// as, a name to suggest, and loads that finish later on a thread of the
// provider's own, never on the caller's.
class ItemProvider {
public:
    virtual ~ItemProvider() = default;

    // Uniform type identifiers, most faithful representation first.
    virtual QStringList registeredTypeIdentifiers() const = 0;
    virtual std::optional<QString> suggestedName() const = 0;

    // A file holding the item as `typeIdentifier`, or an error text. The
    // file exists only while `completion` runs.
    using FileCompletion = std::function<void(std::optional<std::filesystem::path> file, QString error)>;
    virtual void loadFileRepresentation(const QString& typeIdentifier, FileCompletion completion) = 0;

    // The item itself (a QUrl for "public.file-url", a QString for text), or
    // an error text.
    using ItemCompletion = std::function<void(QVariant item, QString error)>;
    virtual void loadItem(const QString& typeIdentifier, ItemCompletion completion) = 0;

    // True when one of the registered types is or conforms to `typeIdentifier`.
    bool hasItemConformingTo(const QString& typeIdentifier) const;
};
