#include "ImportableTypes.h"

QStringList ImportableTypes::extensions()
{
    return {QStringLiteral("m4a"), QStringLiteral("wav"), QStringLiteral("aac")};
}

QStringList ImportableTypes::patterns()
{
    QStringList all;
    for (const QString& extension : extensions()) {
        QString pattern = QStringLiteral("*.");
        for (const QChar c : extension) {
            if (c.isLetter())
                pattern += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
            else
                pattern += c;
        }
        all.append(pattern);
    }
    return all;
}

QStringList ImportableTypes::nameFilters()
{
    return {QStringLiteral("M4A \u00B7 AAC \u00B7 WAV (%1)").arg(patterns().join(QLatin1Char(' ')))};
}

bool ImportableTypes::accepts(const QUrl& url)
{
    if (!url.isLocalFile())
        return false;
    const QString name = url.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return false;
    return extensions().contains(name.mid(dot + 1).toLower());
}
