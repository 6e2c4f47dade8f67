#include "AppLanguage.h"

#include "InterfaceLanguages.h"
#include "L.h"

#include <utility>

namespace {

using Entry = InterfaceLanguages::Language;

// Indexed by AppLanguage::Case: the system case, then the fifty languages.
static_assert(InterfaceLanguages::all.size() == AppLanguage::count - 1);
constexpr Entry systemEntry{"system", "", ""};

const Entry& entry(AppLanguage language)
{
    const auto index = static_cast<std::size_t>(language.value());
    return index == 0 ? systemEntry : InterfaceLanguages::all[index - 1];
}

template <std::size_t... I>
constexpr std::array<AppLanguage, sizeof...(I)> makeCases(std::index_sequence<I...>)
{
    return {AppLanguage(static_cast<AppLanguage::Case>(I))...};
}

} // namespace

std::optional<AppLanguage> AppLanguage::fromRawValue(QStringView rawValue)
{
    for (const AppLanguage language : allCases()) {
        if (rawValue == QLatin1String(entry(language).code))
            return language;
    }
    return std::nullopt;
}

const std::array<AppLanguage, AppLanguage::count>& AppLanguage::allCases()
{
    static constexpr auto cases = makeCases(std::make_index_sequence<count>());
    return cases;
}

QString AppLanguage::rawValue() const { return QString::fromLatin1(entry(*this).code); }

QString AppLanguage::name() const
{
    if (value_ == system)
        //% "System language"
        return L::text(QT_TRID_NOOP("settings.languageSystem"));
    return QString::fromUtf8(entry(*this).nativeName);
}

QString AppLanguage::englishName() const { return QString::fromUtf8(entry(*this).englishName); }

QString AppLanguage::searchTerms() const
{
    if (value_ == system)
        return name();
    return name() + u' ' + rawValue() + u' ' + englishName();
}
