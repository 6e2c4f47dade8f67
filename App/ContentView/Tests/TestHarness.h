#pragma once

#include "ConverterModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <filesystem>
#include <memory>

class QQuickItem;

namespace modeltest {
class ModelHarness;
}

// What the screen tests reach from QML as `harness`: a real converter model
// on a temporary library with the fake player, audio session and background
// time; generated recordings and exports; window grabs; and Qt's
// accessibility bridge as a screen reader sees the items.
class TestHarness : public QObject {
    Q_OBJECT
    Q_PROPERTY(ConverterModel* model READ model NOTIFY modelChanged)
    Q_PROPERTY(QString artefactFolder READ artefactFolder CONSTANT)

public:
    explicit TestHarness(QString artefactFolder, QObject* parent = nullptr);
    ~TestHarness() override;

    ConverterModel* model() const { return model_.get(); }
    // The current model's folders and fakes; null before makeModel().
    modeltest::ModelHarness* folders() const { return folders_.get(); }
    QString artefactFolder() const { return artefactFolder_; }

    // A fresh model on new folders; the previous model and its folders go.
    Q_INVOKABLE ConverterModel* makeModel();
    Q_INVOKABLE void destroyModel();

    // A generated quiet tone in the sources folder, WAV or m4a.
    Q_INVOKABLE QUrl writeRecording(const QString& name, double seconds);
    Q_INVOKABLE QUrl writeM4A(const QString& name, double seconds);
    Q_INVOKABLE QUrl sourcesFolder() const;

    // Adds `count` exports "<stem> <n>.mp3" (n from 1, oldest first) holding a
    // real short MP3, and refreshes the model's history. Returns their URLs,
    // newest first.
    Q_INVOKABLE QVariantList addExports(int count, const QString& stem = QStringLiteral("Take"));
    // Removes a file behind the model's back.
    Q_INVOKABLE bool removeFile(const QUrl& url);
    Q_INVOKABLE bool fileExists(const QUrl& url) const;

    // Imports through the model and waits; true on the configure page.
    Q_INVOKABLE bool importAndWait(const QUrl& url);
    // Starts a conversion and takes its background time away at once, so it
    // stays paused (and the model busy) until releaseConversion().
    Q_INVOKABLE bool holdConversion();
    Q_INVOKABLE void releaseConversion();
    // Lets every detached task end and applies what they posted.
    Q_INVOKABLE void settle();

    // Sets the theme of the window that shows `item`, as the app's window does.
    Q_INVOKABLE void setWindowTheme(QQuickItem* item, const QString& rawValue);
    // Saves the whole window that shows `item` (popups included) as <name>.png.
    Q_INVOKABLE bool grab(QQuickItem* item, const QString& name);

    // The characters of every shown text item at or below `item` (Text,
    // TextInput, TextEdit) that neither the item's font nor the app's fallback
    // families draw, one line per text: "U+0E01 in "<text>" (<item>, <family>)".
    // Empty when all are drawn.
    Q_INVOKABLE QStringList missingGlyphs(QQuickItem* item) const;

    // What the accessibility bridge reports for an item: role (QAccessible::Role
    // as a number), name, description and the states disabled, focusable,
    // focused, checked, expanded, invisible; null when the bridge has nothing.
    Q_INVOKABLE QVariantMap accessible(QQuickItem* item) const;
    // Runs the press action through the bridge, as a screen reader would.
    Q_INVOKABLE bool pressAccessibly(QQuickItem* item) const;
    // The roles and names of the item's accessible ancestors, nearest first,
    // up to the window, as a screen reader walks them.
    Q_INVOKABLE QVariantList accessibleAncestors(QQuickItem* item) const;

signals:
    void modelChanged();

private:
    std::filesystem::path sampleMP3();

    QString artefactFolder_;
    std::unique_ptr<modeltest::ModelHarness> folders_;
    std::unique_ptr<ConverterModel> model_;
    std::filesystem::path sampleMP3_;
    int exportsAdded_ = 0;
};
