#pragma once

#include <QByteArray>

// The user's text size, as a factor of the design's default text size.
namespace SystemTextSize {

// The environment variable that sets the factor for this run (a positive
// number such as 1.35); it wins over the desktop's setting.
inline constexpr char environmentVariable[] = "TAVREL_TEXT_SCALE";

// The factor in effect: the environment variable when it holds a positive
// number, else the desktop's interface font against its usual default.
double scale();

// A desktop interface font of `pointSize` shown at `dotsPerInch`, against the
// usual default of 11 points at 96 dpi (desktops with "large text" raise the
// dpi). Never below 1: a desktop whose default is smaller keeps the design's.
double scaleForFont(double pointSize, double dotsPerInch);

// The number in `text` when it is positive and finite, else 0.
double parseScale(const QByteArray& text);

} // namespace SystemTextSize
