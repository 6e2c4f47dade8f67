#include "LanguageMatcher.h"

namespace LanguageMatcher {

QString Candidates::normalized(const QString& identifier)
{
    QString text = identifier.trimmed();
    text.replace(u'_', u'-');
    return text.toLower();
}

// Nothing for an identifier whose language Qt does not know.
std::optional<Candidates::Tag> Candidates::tag(const QString& identifier)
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

Candidates::Candidates(QStringList available) : available_(std::move(available))
{
    normalized_.reserve(available_.size());
    tags_.reserve(available_.size());
    for (const QString& candidate : available_) {
        normalized_.append(normalized(candidate));
        tags_.append(tag(candidate));
    }
}

QStringList Candidates::preferredLocalizations(const QStringList& preferences) const
{
    const auto sameLanguageAndScript = [](const Tag& a, const Tag& b) {
        return a.language == b.language && a.script == b.script;
    };

    for (const QString& preference : preferences) {
        const QString wanted = normalized(preference);
        if (wanted.isEmpty())
            continue;
        for (qsizetype i = 0; i < available_.size(); ++i) {
            if (normalized_[i] == wanted)
                return {available_[i]};
        }

        const std::optional<Tag> want = tag(preference);
        if (!want)
            continue;
        for (qsizetype i = 0; i < available_.size(); ++i) {
            const auto& have = tags_[i];
            if (have && sameLanguageAndScript(*have, *want) && have->territory == want->territory)
                return {available_[i]};
        }
        for (qsizetype i = 0; i < available_.size(); ++i) {
            const auto& have = tags_[i];
            if (have && sameLanguageAndScript(*have, *want) && !have->namesRegion)
                return {available_[i]};
        }
        if (want->language == QLocale::Portuguese) {
            for (qsizetype i = 0; i < available_.size(); ++i) {
                const auto& have = tags_[i];
                if (have && sameLanguageAndScript(*have, *want) && have->territory == QLocale::Portugal)
                    return {available_[i]};
            }
        }
        for (qsizetype i = 0; i < available_.size(); ++i) {
            const auto& have = tags_[i];
            if (have && sameLanguageAndScript(*have, *want))
                return {available_[i]};
        }
    }
    return {};
}

QStringList preferredLocalizations(const QStringList& available, const QStringList& preferences)
{
    return Candidates(available).preferredLocalizations(preferences);
}

} // namespace LanguageMatcher
