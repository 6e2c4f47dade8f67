#pragma once

#include <QObject>

// Which audition excerpt is loaded: none for ordinary playback, the unchanged
// excerpt around a click (original) or the repaired one. The converter model
// carries the enumeration into QML, where views name its cases
// ConverterModel.RepairPreviewKind.repaired and so on (QML finds lower-case
// cases only through the enumeration's name).
namespace RepairPreviewKinds {
Q_NAMESPACE

enum class RepairPreviewKind { none, original, repaired };
Q_ENUM_NS(RepairPreviewKind)

} // namespace RepairPreviewKinds

using RepairPreviewKinds::RepairPreviewKind;
