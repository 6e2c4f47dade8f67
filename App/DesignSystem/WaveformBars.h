#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The geometry and colouring rule of the waveform's bars, shared by the view
// and its tests.
class WaveformBars : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static constexpr double spacing = 3;
    static constexpr double minimumHeight = 3;

    // A bar of a sample (a fraction of the view's height) is at least 3 high;
    // a sample that is not a finite number gives the minimum, and no bar is
    // taller than the view.
    Q_INVOKABLE static double height(double sample, double viewHeight);
    // Every bar takes an equal share of the row after the spacing.
    Q_INVOKABLE static double width(int count, double viewWidth);
    // Bar `index` of `count` counts as played once `fraction` exceeds index / count.
    Q_INVOKABLE static bool isPlayed(int index, int count, double fraction);
    // How many bars, from the first, that rule counts as played.
    static int playedCount(int count, double fraction);
};
