#include "ConverterPages.h"

#include "ConverterModel.h"
#include "FieldChange.h"
#include "FileNames.h"
#include "L.h"
#include "WaveformBars.h"

#include "TavrelCore/AudioConversion.h"

#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>

// The pages draw the export button and the percent text; importing the
// export module's plugin here spares every program that shows them from
// naming it.
Q_IMPORT_QML_PLUGIN(Tavrel_ExportPlugin)

RepairCardState ConverterPages::repairState(bool isAnalyzing, const RepairPlanSummary& plan)
{
    if (isAnalyzing)
        return RepairCardState::Analysing;
    if (!plan.isPresent)
        return RepairCardState::NotScanned;
    if (!plan.isComplete)
        return RepairCardState::TooDense;
    if (plan.count == 0)
        return RepairCardState::NoneFound;
    return RepairCardState::Found;
}

bool ConverterPages::isCurrent(const QUrl& playingURL, RepairPreviewKind kind, const QUrl& url)
{
    return isPlayingFile(playingURL, url) && kind == RepairPreviewKind::None;
}

bool ConverterPages::isPlayingFile(const QUrl& playingURL, const QUrl& url)
{
    return !url.isEmpty() && playingURL == url;
}

double ConverterPages::playedShare(double fraction, int bars)
{
    if (bars <= 0)
        return 0;
    return double(WaveformBars::playedCount(bars, fraction)) / bars;
}

QString ConverterPages::clickPosition(const RepairPlanSummary& plan, int index)
{
    if (index < 0 || index >= plan.positions.size())
        return {};
    const double seconds = plan.positions.at(index);
    if (!std::isfinite(seconds))
        return {};
    //% "Click %1$lld at %2$@ s"
    return L::format(QT_TRID_NOOP("repair.position"),
                     {QVariant::fromValue<qint64>(index + 1), L::fixedFormat(QStringLiteral("%.2f"), {seconds})});
}

QString ConverterPages::speed(double rate) { return L::fixedFormat(QStringLiteral("%g\u00D7"), {rate}); }

QString ConverterPages::speedIdentifier(double rate)
{
    return QStringLiteral("speed-") + QString::asprintf("%g", rate);
}

QString ConverterPages::timeLine(double position, double duration)
{
    return ConverterModel::time(position) + QStringLiteral(" / ") + ConverterModel::time(duration);
}

QString ConverterPages::facts(double duration, qint64 bytes)
{
    return ConverterModel::time(duration) + QStringLiteral(" \u00B7 ") + ConverterModel::size(bytes);
}

QString ConverterPages::formatName(const QUrl& url)
{
    const QString name = FileNames::fileName(url);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? name.mid(dot + 1).toUpper() : QString();
}

QString ConverterPages::clicksFound(const RepairPlanSummary& plan)
{
    //% "%lld clicks found"
    return L::format(QT_TRID_N_NOOP("repair.found"), {QVariant::fromValue<qint64>(plan.count)});
}

QVariantList ConverterPages::qualityOptions()
{
    using tavrel::ConversionQuality;
    QVariantList options;
    for (const ConversionQuality quality : tavrel::allConversionQualities) {
        QString titleKey;
        QString detailKey;
        switch (quality) {
        case ConversionQuality::compact:
            //% "Compact"
            titleKey = QStringLiteral(QT_TRID_NOOP("quality.compact"));
            //% "Small files for speech."
            detailKey = QStringLiteral(QT_TRID_NOOP("quality.compactDetail"));
            break;
        case ConversionQuality::standard:
            //% "Standard"
            titleKey = QStringLiteral(QT_TRID_NOOP("quality.standard"));
            //% "A good balance for most recordings."
            detailKey = QStringLiteral(QT_TRID_NOOP("quality.standardDetail"));
            break;
        case ConversionQuality::high:
            //% "High"
            titleKey = QStringLiteral(QT_TRID_NOOP("quality.high"));
            //% "Clear, detailed sound for music."
            detailKey = QStringLiteral(QT_TRID_NOOP("quality.highDetail"));
            break;
        case ConversionQuality::maximum:
            //% "Maximum"
            titleKey = QStringLiteral(QT_TRID_NOOP("quality.maximum"));
            //% "The highest MP3 quality."
            detailKey = QStringLiteral(QT_TRID_NOOP("quality.maximumDetail"));
            break;
        }
        options.append(QVariantMap{
            {QStringLiteral("kbps"), tavrel::rawValue(quality)},
            {QStringLiteral("titleKey"), titleKey},
            {QStringLiteral("detailKey"), detailKey},
            {QStringLiteral("recommended"), quality == ConversionQuality::standard},
        });
    }
    return options;
}

template <typename Value>
void WaveformProgress::setInput(Value& field, Value value)
{
    if (assignAndNotify(field, value, this, &WaveformProgress::inputChanged))
        update();
}

void WaveformProgress::setActive(bool active) { setInput(active_, active); }
void WaveformProgress::setFraction(double fraction) { setInput(fraction_, fraction); }
void WaveformProgress::setBars(int bars) { setInput(bars_, bars); }

void WaveformProgress::update()
{
    const double share = active_ ? ConverterPages::playedShare(fraction_, bars_) : 0;
    assignAndNotify(share_, share, this, &WaveformProgress::shareChanged);
}
