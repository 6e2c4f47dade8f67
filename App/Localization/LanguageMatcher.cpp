#include "LanguageMatcher.h"

#include <QLocale>

#include <optional>

namespace {

struct Tag {
    QLocale::Language language;
    QLocale::Script script;
    QLocale::Territory territory;
    bool namesRegion;
};

QString normalized(const QString& identifier)
{
    QString text = identifier.trimmed();
    text.replace(u'_', u'-');
    return text.toLower();
}

// The identifier's parts completed with their likely subtags; nothing for an
// identifier whose language Qt does not know.
std::optional<Tag> tag(const QString& identifier)
{
    QString text = identifier.trimmed();
    text.replace(u'_', u'-');
    if (text.isEmpty())
        return std::nullopt;
    const QLocale locale(text);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return std::nullopt;
    const QLocale languageOnly(text.section(u'-', 0, 0));
    if (languageOnly.language() != locale.language())
        return std::nullopt;
    // A region subtag is two letters or three digits; a script has four letters.
    bool namesRegion = false;
    const QStringList parts = text.split(u'-', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.size() == 2 || (part.size() == 3 && part[0].isDigit()))
            namesRegion = true;
    }
    return Tag{locale.language(), locale.script(), locale.territory(), namesRegion};
}

bool sameLanguageAndScript(const Tag& a, const Tag& b)
{
    return a.language == b.language && a.script == b.script;
}

} // namespace

namespace LanguageMatcher {

QStringList preferredLocalizations(const QStringList& available, const QStringList& preferences)
{
    QList<std::optional<Tag>> candidateTags;
    candidateTags.reserve(available.size());
    for (const QString& candidate : available)
        candidateTags.append(tag(candidate));

    for (const QString& preference : preferences) {
        const QString wanted = normalized(preference);
        if (wanted.isEmpty())
            continue;
        for (const QString& candidate : available) {
            if (normalized(candidate) == wanted)
                return {candidate};
        }

        const std::optional<Tag> want = tag(preference);
        if (!want)
            continue;
        for (qsizetype i = 0; i < available.size(); ++i) {
            const auto& have = candidateTags[i];
            if (have && sameLanguageAndScript(*have, *want) && have->territory == want->territory)
                return {available[i]};
        }
        for (qsizetype i = 0; i < available.size(); ++i) {
            const auto& have = candidateTags[i];
            if (have && sameLanguageAndScript(*have, *want) && !have->namesRegion)
                return {available[i]};
        }
        if (want->language == QLocale::Portuguese) {
            for (qsizetype i = 0; i < available.size(); ++i) {
                const auto& have = candidateTags[i];
                if (have && sameLanguageAndScript(*have, *want) && have->territory == QLocale::Portugal)
                    return {available[i]};
            }
        }
        for (qsizetype i = 0; i < available.size(); ++i) {
            const auto& have = candidateTags[i];
            if (have && sameLanguageAndScript(*have, *want))
                return {available[i]};
        }
    }
    return {};
}

} // namespace LanguageMatcher
