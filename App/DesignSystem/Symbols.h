#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The one table from the symbol names the screens use (the phone platform's
// symbol names, such as "chevron.forward") to glyphs of the Material Icons
// font. Every screen draws its symbols through this table.
class Symbols : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    struct Glyph {
        const char* symbolName;
        const char* materialName;
        char32_t codePoint;
        // Directional symbols point the other way in right-to-left layouts.
        bool mirrorsInRightToLeft;
    };

    static const Glyph* find(const QString& symbolName);
    static QStringList names();

    // The glyph as text in the symbol font; empty for an unknown name.
    Q_INVOKABLE static QString glyph(const QString& symbolName);
    Q_INVOKABLE static bool mirrors(const QString& symbolName);
};
