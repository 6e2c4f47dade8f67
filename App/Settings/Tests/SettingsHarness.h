#pragma once

#include "ConverterModel.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

class FakeUrlOpener;
class QQuickItem;

namespace modeltest {
class ModelHarness;
}

// What the settings screens' tests reach from QML as the singleton
// `SettingsSupport` (import Tavrel.SettingsTests), beside the screen tests'
// `harness` (grabs, the accessibility bridge): a real
// converter model on a temporary library and inbox, the bundle information,
// the stored settings, the links the screens opened (a fake opener), the
// clipboard, the notice files, and pixels of a window.
class SettingsHarness : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls READ openedUrls)
    Q_PROPERTY(bool opensUrls READ opensUrls WRITE setOpensUrls)

public:
    SettingsHarness();
    ~SettingsHarness() override;

    // A fresh model on new folders; the previous one goes with its folders.
    Q_INVOKABLE ConverterModel* makeModel();
    // Imports a generated recording (an Imports entry) and converts it (an
    // Exports entry with the numbering file); true when both landed.
    Q_INVOKABLE bool importAndConvert();
    // Imports a recording and starts a conversion that stays paused, so the
    // model is busy until releaseConversion().
    Q_INVOKABLE bool holdConversion();
    Q_INVOKABLE void releaseConversion();
    // Cancels whatever the model runs and lets its tasks end.
    Q_INVOKABLE void stopWork();
    // Adds a recording to the inbox as the share program would.
    Q_INVOKABLE bool addInboxEntry(const QString& name);
    // Every file and folder under the library's Imports and Exports and in
    // the inbox folder, as paths relative to those folders.
    Q_INVOKABLE QStringList libraryContents() const;
    Q_INVOKABLE QStringList inboxContents() const;

    // Replaces the bundle information (keys as in BundleInfo.json) and tells
    // the screens.
    Q_INVOKABLE void configure(const QVariantMap& values);
    // Empty stored settings: studio, the system language.
    Q_INVOKABLE void resetSettings();

    QStringList openedUrls() const;
    bool opensUrls() const;
    void setOpensUrls(bool opens);
    Q_INVOKABLE void forgetOpenedUrls();

    Q_INVOKABLE QString clipboardText() const;
    Q_INVOKABLE void clearClipboard() const;

    // Serves the shipped notices from a folder that lacks `missing`.
    Q_INVOKABLE bool useNoticesWithout(const QString& missing);
    Q_INVOKABLE void useShippedNotices();

    // The colour the window showing `item` drew at (x, y) of the item.
    Q_INVOKABLE QColor pixel(QQuickItem* item, qreal x, qreal y) const;

private:
    // Imports a generated recording of `seconds`; true on the configure page.
    bool importRecording(const char* stem, double seconds);

    std::unique_ptr<modeltest::ModelHarness> folders_;
    std::unique_ptr<ConverterModel> model_;
    std::shared_ptr<FakeUrlOpener> opener_;
    QTemporaryDir notices_;
    int recordings_ = 0;
};
