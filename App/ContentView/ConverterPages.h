#pragma once

#include "RepairPlanSummary.h"
#include "RepairPreviewKind.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the repair card shows, the first that applies: the analysis runs; no
// analysis yet; the analysis stopped at its limit (whatever it found); it
// found no click; it found clicks.
namespace RepairCardStates {
Q_NAMESPACE
QML_NAMED_ELEMENT(RepairCardState)

enum class RepairCardState { Analysing, NotScanned, TooDense, NoneFound, Found };
Q_ENUM_NS(RepairCardState)

} // namespace RepairCardStates

using RepairCardStates::RepairCardState;

// The small decisions and texts of the configure, converting and result
// pages, so the views only bind: which state the repair card shows, whether a
// playback belongs to a file, and the texts made of numbers.
class ConverterPages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The repair card's state for the model's `isAnalyzing` and `repairPlan`.
    Q_INVOKABLE static RepairCardStates::RepairCardState repairState(bool isAnalyzing, const RepairPlanSummary& plan);
    // Whether the model's playback is of the whole file `url`: an audition of
    // the same file is not.
    Q_INVOKABLE static bool isCurrent(const QUrl& playingURL, RepairPreviewKinds::RepairPreviewKind kind,
                                      const QUrl& url);
    // Whether anything of the file `url` plays, auditions too: its waveform
    // then shows the played share.
    Q_INVOKABLE static bool isPlayingFile(const QUrl& playingURL, const QUrl& url);

    // "Click 2 at 3.14 s": the click's number counts from 1, its position has
    // two decimals (L::fixedFormat: a point in every language that writes
    // 0-9). Empty when `index` is not one of the plan's clicks, so a stale
    // index never shows a wrong position.
    Q_INVOKABLE static QString clickPosition(const RepairPlanSummary& plan, int index);
    // "3 clicks found": the plan's count in the plural form of the language in
    // effect. Made here rather than in QML because lupdate learns that a text
    // counts only from a marker QML lacks (QT_TRID_N_NOOP), and a QML use of
    // the key would take its plural forms away.
    Q_INVOKABLE static QString clicksFound(const RepairPlanSummary& plan);

    // "0.5×", "1×", "1.25×": the rate in its shortest form, in the digits of
    // the language in effect (L::fixedFormat).
    Q_INVOKABLE static QString speed(double rate);
    // "speed-0.75", the same in every language.
    Q_INVOKABLE static QString speedIdentifier(double rate);
    // "0:42 / 3:05".
    Q_INVOKABLE static QString timeLine(double position, double duration);
    // "3:05 · 2.9 MB".
    Q_INVOKABLE static QString facts(double duration, qint64 bytes);
    // The file name's extension in upper case: "WAV"; empty without one.
    Q_INVOKABLE static QString formatName(const QUrl& url);

    // The share a waveform of `bars` bars shows for `fraction`: rounded up to
    // the next whole bar (see WaveformProgress).
    static double playedShare(double fraction, int bars);

    // The quality options in the engine's order, each a map of "kbps",
    // "titleKey", "detailKey" and "recommended". Both keys are named in full,
    // so that lupdate finds them.
    Q_INVOKABLE static QVariantList qualityOptions();
};

// The played share of a waveform as the playback position moves: `share`
// follows `fraction` in whole bars, and only while `active`. A position update
// then costs the waveform nothing unless another bar is played, and, being
// property bindings rather than calls, nothing of the script engine's memory.
class WaveformProgress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY inputChanged)
    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY inputChanged)
    Q_PROPERTY(int bars READ bars WRITE setBars NOTIFY inputChanged)
    Q_PROPERTY(double share READ share NOTIFY shareChanged)

public:
    using QObject::QObject;

    bool active() const { return active_; }
    void setActive(bool active);
    double fraction() const { return fraction_; }
    void setFraction(double fraction);
    int bars() const { return bars_; }
    void setBars(int bars);
    double share() const { return share_; }

signals:
    void inputChanged();
    void shareChanged();

private:
    template <typename Value>
    void setInput(Value& field, Value value);
    void update();

    bool active_ = false;
    double fraction_ = 0;
    int bars_ = 0;
    double share_ = 0;
};
