#pragma once

#include <QString>
#include <QVariantList>

// Text lookup for everything the app shows. Keys are looked up in the table of
// the language in effect (AppLanguageSettings), then in the English table, and
// the key itself stands in when neither has it. Main thread only.
//
// The code marks each key where it names it, with QT_TRID_NOOP around the
// key's literal after a `//% "English text"` comment (QT_TRID_N_NOOP for a
// text that counts), so that lupdate finds it: tools/update-strings.sh keeps
// the tables by it.
namespace L {

QString text(const QString& key);

// text(key) used as a format string with printf-style specifiers (%@ for any
// value shown as text, %d / %ld / %lld / %u for integers, %f / %.2f / %g / %e
// for floating point, %% for a percent sign; positions as in %2$@), filled
// with the arguments in order. Numbers are written in the digits and with the
// decimal separator of the language in effect. A specifier without an
// argument is left out. A text that counts something has one form per plural
// form of its language; the first whole-number argument picks the form, also
// for a form that does not show the number ("one click", "two clicks").
QString format(const QString& key, const QVariantList& arguments);

// The same formatting on a given format string and locale name.
QString formatted(const QString& format, const QVariantList& arguments, const QString& localeName);

// A number format that the code fixes rather than a table ("%lld:%02lld" for
// times, "%.2f" for click positions, "%g×" for speeds, "%d" for bit rates):
// the same shape in every language, written in the digits of the language in
// effect. Its decimal separator is a point in every language that writes 0–9
// ("1.5×" in German too); a language with digits of its own writes their
// separator with them ("١٫٥×"), since a point between those digits is no way
// that script writes a fraction. The same specifiers as format().
QString fixedFormat(const QString& format, const QVariantList& arguments);

// The same on a given locale name.
QString fixedFormatted(const QString& format, const QVariantList& arguments, const QString& localeName);

// The folder of the compiled tables, "<folder>/Tavrel_<code>.qm"; ":/i18n" in
// the program. Tests point it at tables of their own.
void setTableFolder(const QString& folder);
QString tableFolder();

// The codes that have a table in the table folder.
QStringList tableCodes();

// Installs the English table and the table in effect as the application's
// translators, so that qtTrId() agrees with text() and every object receives
// QEvent::LanguageChange. Called at start and on every change of language.
void installTranslators();

} // namespace L
