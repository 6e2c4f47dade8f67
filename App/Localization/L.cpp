#include "L.h"

#include "AppLanguageSettings.h"
#include "LanguageMatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace {

struct Tables {
    QString folder = QStringLiteral(":/i18n");
    // Loaded tables by code; a null entry records that the code has no table.
    // The tables are read-only resources, so loading each once changes nothing
    // of the lookup order: the language in effect is still read on every call.
    std::map<QString, std::unique_ptr<QTranslator>> loaded;
    std::optional<QStringList> codes;
    std::unique_ptr<QTranslator> installedEnglish;
    std::unique_ptr<QTranslator> installedSelected;
};

Tables& tables()
{
    static Tables instance;
    return instance;
}

const QString prefix = QStringLiteral("Tavrel_");

std::unique_ptr<QTranslator> loadTable(const QString& code)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QDir(tables().folder).filePath(prefix + code + QStringLiteral(".qm"))))
        return nullptr;
    return translator;
}

const QTranslator* table(const QString& code)
{
    auto& loaded = tables().loaded;
    auto found = loaded.find(code);
    if (found == loaded.end())
        found = loaded.emplace(code, loadTable(code)).first;
    return found->second.get();
}

// The table for the language in effect. Without a table of its own the
// device's best language among the tables answers, as an app bundle would with
// its own localization choice; the English table is the last resort.
QString selectedCode()
{
    const AppLanguageSettings& settings = AppLanguageSettings::shared();
    const QString code = settings.language();
    if (table(code))
        return code;
    const QStringList best = LanguageMatcher::preferredLocalizations(L::tableCodes(), settings.preferredLanguages());
    return best.isEmpty() ? QStringLiteral("en") : best.first();
}

// With a count, the table's form for that count; a text without plural forms
// answers only for counts of its one form, so it is then asked without one.
QString lookup(const QTranslator* translator, const QByteArray& key, int count)
{
    if (!translator)
        return {};
    if (count >= 0) {
        QString counted = translator->translate(nullptr, key.constData(), nullptr, count);
        if (!counted.isNull())
            return counted;
    }
    return translator->translate(nullptr, key.constData());
}

QString lookupText(const QString& key, int count)
{
    const QByteArray id = key.toUtf8();
    const QString fallback = [&] {
        const QString english = lookup(table(QStringLiteral("en")), id, count);
        return english.isNull() ? key : english;
    }();
    const QString selected = lookup(table(selectedCode()), id, count);
    return selected.isNull() ? fallback : selected;
}

// The number a text counts: its first whole-number argument (QML passes
// numbers as int or double), or -1. Plural rules look only at the last digits
// and at small values, so larger numbers keep their last six digits.
int countOf(const QVariantList& arguments)
{
    for (const QVariant& argument : arguments) {
        qulonglong magnitude = 0;
        switch (argument.typeId()) {
        case QMetaType::UInt:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
        case QMetaType::UShort: magnitude = argument.toULongLong(); break;
        case QMetaType::Int:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short: {
            const qlonglong value = argument.toLongLong();
            magnitude = value < 0 ? 0 - qulonglong(value) : qulonglong(value);
            break;
        }
        case QMetaType::Double: {
            const double value = std::abs(argument.toDouble());
            if (value != std::floor(value) || value >= 1e18)
                continue;
            magnitude = qulonglong(value);
            break;
        }
        default: continue;
        }
        return int(magnitude < 1000000 ? magnitude : 1000000 + magnitude % 1000000);
    }
    return -1;
}

// Where a fixed format's decimal point comes from.
enum class Separator { locale, pointUnlessOwnDigits };

char32_t zeroDigit(const QLocale& locale)
{
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    return zero.isEmpty() ? U'0' : char32_t(zero.first());
}

QString decimalPoint(const QLocale& locale, Separator separator)
{
    if (separator == Separator::pointUnlessOwnDigits && zeroDigit(locale) == U'0')
        return QStringLiteral(".");
    return locale.decimalPoint();
}

// A number as printf wrote it (digits 0-9 and a point) in the locale's digits,
// with `point` as its decimal point.
QString inDigitsOf(const QLocale& locale, const QString& number, const QString& point)
{
    const char32_t zero = zeroDigit(locale);
    QString result;
    result.reserve(number.size());
    for (const QChar c : number) {
        if (c == u'.') {
            result.append(point);
        } else if (zero != U'0' && c >= u'0' && c <= u'9') {
            const char32_t digit = zero + (c.unicode() - u'0');
            result.append(QString::fromUcs4(&digit, 1));
        } else {
            result.append(c);
        }
    }
    return result;
}

QString formatWith(const QString& format, const QVariantList& arguments, const QLocale& locale, Separator separator)
{
    const QString point = decimalPoint(locale, separator);
    QString result;
    result.reserve(format.size());
    qsizetype next = 0;
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = format[i];
        if (c != u'%') {
            result.append(c);
            continue;
        }
        qsizetype j = i + 1;
        if (j < n && format[j] == u'%') {
            result.append(u'%');
            i = j;
            continue;
        }
        // Optional position "N$".
        qsizetype position = -1;
        {
            qsizetype k = j;
            while (k < n && format[k].isDigit())
                ++k;
            if (k > j && k < n && format[k] == u'$') {
                position = format.mid(j, k - j).toLongLong() - 1;
                j = k + 1;
            }
        }
        // Flags, width and precision as printf takes them.
        const qsizetype specStart = j;
        while (j < n && QStringLiteral("-+ #0'").contains(format[j]))
            ++j;
        while (j < n && format[j].isDigit())
            ++j;
        if (j < n && format[j] == u'.') {
            ++j;
            while (j < n && format[j].isDigit())
                ++j;
        }
        const QString specifier = format.mid(specStart, j - specStart);
        while (j < n && QStringLiteral("hlqLzjt").contains(format[j]))
            ++j;
        if (j >= n) {
            result.append(format.mid(i));
            break;
        }
        const QChar conversion = format[j];
        if (!QStringLiteral("@sdiufFgGeE").contains(conversion)) {
            // An unknown conversion is shown as written and takes no argument.
            result.append(format.mid(i, j - i + 1));
            i = j;
            continue;
        }
        const qsizetype index = position >= 0 ? position : next++;
        const QVariant argument = index >= 0 && index < arguments.size() ? arguments[index] : QVariant();
        i = j;
        if (!argument.isValid())
            continue;
        if (conversion == u'@' || conversion == u's') {
            result.append(argument.toString());
            continue;
        }
        const QByteArray printfSpec = QByteArray("%") + specifier.toLatin1();
        QString number;
        switch (conversion.unicode()) {
        case u'd':
        case u'i': number = QString::asprintf((printfSpec + "lld").constData(), argument.toLongLong()); break;
        case u'u': number = QString::asprintf((printfSpec + "llu").constData(), argument.toULongLong()); break;
        default:
            number = QString::asprintf((printfSpec + char(conversion.unicode())).constData(), argument.toDouble());
            break;
        }
        result.append(inDigitsOf(locale, number, point));
    }
    return result;
}

} // namespace

namespace L {

QString text(const QString& key) { return lookupText(key, -1); }

QString format(const QString& key, const QVariantList& arguments)
{
    return formatted(lookupText(key, countOf(arguments)), arguments, AppLanguageSettings::shared().language());
}

QString formatted(const QString& format, const QVariantList& arguments, const QString& localeName)
{
    return formatWith(format, arguments, QLocale(localeName), Separator::locale);
}

QString fixedFormat(const QString& format, const QVariantList& arguments)
{
    return fixedFormatted(format, arguments, AppLanguageSettings::shared().language());
}

QString fixedFormatted(const QString& format, const QVariantList& arguments, const QString& localeName)
{
    return formatWith(format, arguments, QLocale(localeName), Separator::pointUnlessOwnDigits);
}

void setTableFolder(const QString& folder)
{
    Tables& t = tables();
    t.folder = folder;
    t.loaded.clear();
    t.codes.reset();
}

QString tableFolder() { return tables().folder; }

QStringList tableCodes()
{
    Tables& t = tables();
    if (!t.codes) {
        QStringList codes;
        const QStringList files = QDir(t.folder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
        for (const QString& file : files)
            codes.append(file.mid(prefix.size(), file.size() - prefix.size() - 3));
        t.codes = codes;
    }
    return *t.codes;
}

void installTranslators()
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return;
    Tables& t = tables();
    if (t.installedSelected)
        QCoreApplication::removeTranslator(t.installedSelected.get());
    if (t.installedEnglish)
        QCoreApplication::removeTranslator(t.installedEnglish.get());
    // Translators installed later are asked first.
    t.installedEnglish = loadTable(QStringLiteral("en"));
    if (t.installedEnglish)
        QCoreApplication::installTranslator(t.installedEnglish.get());
    const QString code = selectedCode();
    t.installedSelected = code == u"en" ? nullptr : loadTable(code);
    if (t.installedSelected)
        QCoreApplication::installTranslator(t.installedSelected.get());
}

} // namespace L
