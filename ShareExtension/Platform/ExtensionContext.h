#pragma once

#include "ItemProvider.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// One shared item with its representations.
struct ExtensionItem {
    std::vector<std::shared_ptr<ItemProvider>> attachments;
};

// What the share sheet hands the extension, and the way back: completing the
// request tells whoever started the extension that it is finished.
class ExtensionContext : public QObject {
    Q_OBJECT
public:
    explicit ExtensionContext(std::vector<ExtensionItem> inputItems, QObject* parent = nullptr);

    // The desktop share sheet's hand-over: one item per argument (a file path
    // or a file URL); with no arguments, text on standard input, read only
    // when it is loaded by `readInput`; without `readInput` (standard input
    // is a terminal) there is no text item.
    static std::unique_ptr<ExtensionContext> fromCommandLine(const QStringList& arguments,
                                                             std::function<QByteArray()> readInput);

    const std::vector<ExtensionItem>& inputItems() const { return items_; }

    // Takes effect once; later calls do nothing.
    void completeRequest();

signals:
    void requestCompleted();

private:
    std::vector<ExtensionItem> items_;
    bool completed_ = false;
};
