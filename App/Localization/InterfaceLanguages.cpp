#include "InterfaceLanguages.h"

#include "LanguageMatcher.h"

namespace InterfaceLanguages {

const QStringList& codes()
{
    static const QStringList list = [] {
        QStringList codes;
        for (const Language& language : all)
            codes.append(QString::fromLatin1(language.code));
        return codes;
    }();
    return list;
}

QString resolve(const QStringList& preferredLanguages)
{
    // Parsed once: the app asks for every text shown while it follows the device.
    static const LanguageMatcher::Candidates candidates(codes());
    const QStringList best = candidates.preferredLocalizations(preferredLanguages);
    return best.isEmpty() ? QStringLiteral("en") : best.first();
}

} // namespace InterfaceLanguages
