#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// L for the views. Bindings go through the QML singleton L, which reads
// `language` so that every binding showing a text is evaluated again when the
// language changes; the engine's translated bindings are refreshed as well.
class TextLookup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)

public:
    // The engine whose translated bindings are refreshed; no default, so that
    // QML always makes it through create().
    explicit TextLookup(QQmlEngine* engine);
    static TextLookup* create(QQmlEngine* engine, QJSEngine*);

    QString language() const;
    Q_INVOKABLE QString text(const QString& key) const;
    Q_INVOKABLE QString format(const QString& key, const QVariantList& arguments) const;
    Q_INVOKABLE QString fixedFormat(const QString& format, const QVariantList& arguments) const;

signals:
    void languageChanged();
};
