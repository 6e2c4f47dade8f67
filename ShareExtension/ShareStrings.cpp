#include "ShareStrings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace ShareStrings {

namespace {

// The interface languages in the order in which they are offered to the
// device-language match.
const QStringList& codes()
{
    static const QStringList list{
        "en", "zh-Hans", "zh-Hant", "ja", "ko", "de", "fr", "es", "ar", "en-AU", "bn", "pt-BR", "en-GB",
        "en-CA", "fr-CA", "ca", "hr", "cs", "da", "nl", "pt-PT", "fi", "el", "gu", "he", "hi", "hu",
        "id", "it", "kn", "ms", "ml", "mr", "es-MX", "nb", "or", "pl", "pa", "ro", "ru", "sk", "sl",
        "sv", "ta", "te", "th", "tr", "uk", "ur", "vi",
    };
    return list;
}

QString tablePath(const QString& code)
{
    return QStringLiteral(":/ShareStrings/%1.json").arg(code);
}

QJsonObject table(const QString& code)
{
    QFile file(tablePath(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString matchingCode(const QString& candidate)
{
    for (const QString& code : codes())
        if (code.compare(candidate, Qt::CaseInsensitive) == 0)
            return code;
    return {};
}

bool usesLanguage(const std::optional<QString>& language)
{
    return language && *language != QLatin1String("system") && hasTable(*language);
}

} // namespace

bool hasTable(const QString& code)
{
    return !code.isEmpty() && QFile::exists(tablePath(code));
}

QStringList defaultDeviceLanguages()
{
    return QLocale::system().uiLanguages();
}

QString resolve(const QStringList& deviceLanguages)
{
    for (QString preferred : deviceLanguages) {
        preferred.replace(u'_', u'-');
        if (QString exact = matchingCode(preferred); !exact.isEmpty())
            return exact;
        const QLocale locale(preferred);
        if (locale.language() == QLocale::C)
            continue;
        const QString language = QLocale::languageToCode(locale.language());
        if (locale.language() == QLocale::Chinese) {
            const bool traditional = locale.script() == QLocale::TraditionalHanScript;
            return traditional ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
        }
        // Norwegian in any form is served by the Bokmål table.
        if (language == QLatin1String("no") || language == QLatin1String("nn"))
            return QStringLiteral("nb");
        const QString regional = language + u'-' + QLocale::territoryToCode(locale.territory());
        if (QString match = matchingCode(regional); !match.isEmpty())
            return match;
        if (QString match = matchingCode(language); !match.isEmpty())
            return match;
        for (const QString& code : codes())
            if (code.startsWith(language + u'-'))
                return code;
    }
    return QStringLiteral("en");
}

QString text(const QString& key, const std::optional<QString>& language, const QStringList& deviceLanguages)
{
    const QString code = usesLanguage(language) ? *language : resolve(deviceLanguages);
    return table(code).value(key).toString(key);
}

bool isRightToLeft(const std::optional<QString>& language, const QStringList& deviceLanguages)
{
    const QString code = language && *language != QLatin1String("system") ? *language : resolve(deviceLanguages);
    return code == QLatin1String("ar") || code == QLatin1String("he") || code == QLatin1String("ur");
}

} // namespace ShareStrings
