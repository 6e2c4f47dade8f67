#pragma once

#include "Platform/ExtensionContext.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

class QQmlApplicationEngine;
class QQuickWindow;

// The share program's one screen: a status line and a Done button. It takes
// the first shared item that is audio or a file, copies it into the app
// group's inbox and shows whether that worked; Done completes the request.
//
// The copy runs on the item provider's thread; its outcome comes back to the
// main thread and is dropped when the controller is gone by then (the entry
// is still written).
class ShareViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    // The status line's accessibility identifier; empty until a copy ended.
    Q_PROPERTY(QString statusIdentifier READ statusIdentifier NOTIFY statusChanged)
    Q_PROPERTY(QString doneTitle READ doneTitle CONSTANT)
    Q_PROPERTY(bool doneEnabled READ doneEnabled NOTIFY doneEnabledChanged)
    // Qt::LeftToRight or Qt::RightToLeft when the app's language forces one,
    // else Qt::LayoutDirectionAuto (the system's direction).
    Q_PROPERTY(int layoutDirection READ layoutDirection CONSTANT)
    Q_PROPERTY(bool rightToLeft READ rightToLeft CONSTANT)

public:
    explicit ShareViewController(ExtensionContext& context, QObject* parent = nullptr);
    ~ShareViewController() override;

    // Builds the window (shown) and starts the import.
    void viewDidLoad();
    QQuickWindow* window() const;

    QString statusText() const { return statusText_; }
    QString statusIdentifier() const { return statusIdentifier_; }
    QString doneTitle() const { return doneTitle_; }
    bool doneEnabled() const { return doneEnabled_; }
    int layoutDirection() const { return layoutDirection_; }
    bool rightToLeft() const;

    // The Done button's action.
    Q_INVOKABLE void close();

signals:
    void statusChanged();
    void doneEnabledChanged();

private:
    // The app's language from the group's shared defaults; nothing when there
    // is no group or no non-empty value.
    static std::optional<QString> storedLanguage();
    static QString localizedText(const QString& key);

    void startImport();
    // Runs on the provider's thread.
    static void complete(QPointer<ShareViewController> controller, std::optional<std::filesystem::path> file,
                         std::shared_ptr<ItemProvider> provider, std::optional<QString> typeIdentifier);
    void showOutcome(bool ok);
    void setDoneEnabled(bool enabled);

    ExtensionContext& context_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QString statusText_;
    QString statusIdentifier_;
    QString doneTitle_;
    bool doneEnabled_ = true;
    int layoutDirection_ = Qt::LayoutDirectionAuto;
};
