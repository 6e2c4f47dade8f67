#pragma once

#include <QLocale>
#include <QStringList>

#include <optional>

// Picks the localizations to use from those available, given the user's
// preferred languages (most preferred first), the way the platforms' bundle
// matchers do: each preference in turn is compared with the candidates, and the
// first preference that matches anything decides.
//
// For one preference, in this order:
//   1. a candidate with the same identifier (letter case and '_' / '-' ignored);
//   2. a candidate for the same language, script and region once both are
//      completed with their likely subtags ("en-US" finds "en", "zh-TW" finds
//      "zh-Hant", "pt" finds "pt-BR");
//   3. a candidate for the same language and script that names no region
//      ("de-AT" finds "de", "zh-HK" finds "zh-Hant", "en-IN" finds "en");
//   4. the regional variant the language falls back to: Portuguese outside
//      Brazil uses "pt-PT", and otherwise the first candidate of the same
//      language and script in the given order.
// A preference of an unknown language matches only by its identifier.
//
// The result holds the one best candidate, spelled as given; it is empty when
// no preference matches any candidate.
namespace LanguageMatcher {

QStringList preferredLocalizations(const QStringList& available, const QStringList& preferences);

// The same matcher over a fixed list of candidates, whose parsed identifiers
// are kept for every later match.
class Candidates {
public:
    explicit Candidates(QStringList available);
    QStringList preferredLocalizations(const QStringList& preferences) const;

private:
    // An identifier's parts completed with their likely subtags.
    struct Tag {
        QLocale::Language language;
        QLocale::Script script;
        QLocale::Territory territory;
        bool namesRegion;
    };
    static QString normalized(const QString& identifier);
    static std::optional<Tag> tag(const QString& identifier);

    QStringList available_;
    QStringList normalized_;
    QList<std::optional<Tag>> tags_;
};

} // namespace LanguageMatcher
