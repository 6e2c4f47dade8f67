#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>

// The string tables of both programs as their sources hold them: the app's
// Qt Linguist tables (App/Localization/Tavrel_<code>.ts) and the share
// program's JSON tables (ShareExtension/Strings/<code>.json).
struct StringTable {
    QString code;
    // Each finished key's texts: one, or one per plural form of the language.
    QMap<QString, QStringList> texts;
    // Keys whose translation is empty or marked unfinished. They are not in
    // `texts`: the program is built without them (lrelease -nounfinished), so
    // for the lookup the table lacks them.
    QStringList unfinished;
};

inline StringTable readLinguistTable(const QString& path, const QString& code)
{
    StringTable table{code, {}, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"message") {
            id = xml.attributes().value(QStringLiteral("id")).toString();
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            // Messages kept for keys the code no longer marks are not built.
            if (type == u"obsolete" || type == u"vanished") {
                xml.skipCurrentElement();
                continue;
            }
            const bool unfinished = type == u"unfinished";
            QStringList forms;
            QString text;
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"translation") {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == u"numerusform")
                    forms.append(xml.readElementText());
                if (xml.atEnd())
                    break;
            }
            if (forms.isEmpty())
                forms = QStringList{text};
            if (unfinished || forms.join(QString()).isEmpty())
                table.unfinished.append(id);
            else
                table.texts[id] = forms;
        }
    }
    return table;
}

inline StringTable readJsonTable(const QString& path, const QString& code)
{
    StringTable table{code, {}, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = object.begin(); it != object.end(); ++it)
        table.texts[it.key()] = QStringList{it.value().toString()};
    return table;
}

// The app's tables, English first.
inline QList<StringTable> appTables(const QString& appFolder)
{
    const QString prefix = QStringLiteral("Tavrel_");
    QList<StringTable> tables{readLinguistTable(appFolder + QStringLiteral("/Localization/Tavrel_en.ts"), "en")};
    const QDir folder(appFolder + QStringLiteral("/Localization"));
    for (const QString& name : folder.entryList({prefix + QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
        const QString code = name.mid(prefix.size(), name.size() - prefix.size() - 3);
        if (code != u"en")
            tables.append(readLinguistTable(folder.filePath(name), code));
    }
    return tables;
}

// The share program's tables, English first.
inline QList<StringTable> shareTables(const QString& stringsFolder)
{
    QList<StringTable> tables{readJsonTable(stringsFolder + QStringLiteral("/en.json"), "en")};
    const QDir folder(stringsFolder);
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const QString code = name.chopped(5);
        if (code != u"en")
            tables.append(readJsonTable(folder.filePath(name), code));
    }
    return tables;
}
