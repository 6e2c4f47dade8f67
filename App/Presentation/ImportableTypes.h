#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The files the importer offers: m4a, aac and wav, in any letter case of the
// extension. File dialogs match their name filters with the letter case as
// typed, so each pattern spells every letter both ways ("*.[mM]4[aA]").
class ImportableTypes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList extensions READ extensions CONSTANT)
    Q_PROPERTY(QStringList patterns READ patterns CONSTANT)
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)

public:
    using QObject::QObject;

    // "m4a", "wav", "aac", in the importer's order.
    static QStringList extensions();
    // One wildcard pattern per extension that matches it in any letter case.
    static QStringList patterns();
    // The dialog's one filter: "M4A · AAC · WAV (<patterns>)".
    static QStringList nameFilters();
    // Whether a picked location is a local file with one of the extensions.
    Q_INVOKABLE static bool accepts(const QUrl& url);
};
