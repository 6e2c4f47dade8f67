import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization

// Click repair: scan the file, then listen to each click unchanged and
// repaired, and switch the repair on once a repaired excerpt has played.
Surface {
    id: card

    required property ConverterModel converter

    readonly property appTheme theme: ThemeEnvironment.theme
    readonly property int repairState: ConverterPages.repairState(converter.isAnalyzing, converter.repairPlan)
    readonly property repairPlanSummary plan: converter.repairPlan
    readonly property int audition: converter.repairPreviewKind
    readonly property bool auditionPlaying: audition !== RepairPreviewKind.None && converter.isPlaying
    // The state the card showed before its latest change.
    property int shownState: RepairCardState.NotScanned
    // The repair switch has just come on offer: the next line about an
    // excerpt says so too.
    property bool applyNewlyOffered: false

    // Whether the keyboard focus is on this card or on nothing (the button
    // the user pressed here went away with its state).
    function holdsFocus() {
        if (KeyboardFocus.focusIsLost(card))
            return true
        for (let item = KeyboardFocus.focusedItem(card); item; item = item.parent) {
            if (item === card)
                return true
        }
        return false
    }

    // After the analysis started or ended here: the focus to what the card
    // now offers (the analysis's Cancel, the first excerpt, the outcome's
    // text, the scan button after a cancel), and the count of clicks said.
    function showState(takeFocus) {
        switch (repairState) {
        case RepairCardState.Analysing:
            if (takeFocus)
                KeyboardFocus.moveTo(cancel)
            break
        case RepairCardState.Found:
            // The excerpt button says the outcome with its own name: a
            // line of its own would be dropped by a screen reader that is
            // still busy with everything that changed on the card.
            if (takeFocus)
                KeyboardFocus.moveTo(original)
            else
                Announcer.announce(original.Accessible.description)
            break
        case RepairCardState.NoneFound:
        case RepairCardState.TooDense: {
            // The text says itself when it takes the focus.
            const outcome = repairState === RepairCardState.NoneFound ? noneFound : dense
            if (takeFocus)
                KeyboardFocus.moveTo(outcome)
            else
                Announcer.announce(outcome.text)
            break
        }
        default:
            if (takeFocus)
                KeyboardFocus.moveTo(scan)
        }
    }

    // An excerpt that starts or stops, once the model has settled.
    function sayAudition() {
        if (audition === RepairPreviewKind.None)
            return
        const name = L.text(audition === RepairPreviewKind.Repaired ? /*% "Repaired" */ QT_TRID_NOOP("repair.repaired") : /*% "Original" */ QT_TRID_NOOP("repair.original"))
        let line = L.format(auditionPlaying ? /*% "Playing: %@" */ QT_TRID_NOOP("repair.playing") : /*% "Stopped: %@" */ QT_TRID_NOOP("repair.stopped"), name)
        if (applyNewlyOffered && converter.repairPreviewed)
            line += ", " + L.format(/*% "“%@” can now be turned on." */ QT_TRID_NOOP("repair.applyReady"), L.text(/*% "Repair clicks" */ QT_TRID_NOOP("repair.apply")))
        applyNewlyOffered = false
        Announcer.announce(line)
    }

    objectName: "repair-card"
    Component.onCompleted: shownState = repairState
    onRepairStateChanged: {
        const before = shownState
        shownState = repairState
        if (before === RepairCardState.Analysing || repairState === RepairCardState.Analysing)
            Qt.callLater(card.showState, holdsFocus()) // qmllint disable type
    }
    onAuditionPlayingChanged: Qt.callLater(card.sayAudition) // qmllint disable type

    Connections {
        target: card.converter
        function onRepairPreviewedChanged() {
            card.applyNewlyOffered = card.converter.repairPreviewed
        }
        // The new click's position (the excerpt that played stops with it).
        function onRepairIndexChanged() {
            if (card.repairState === RepairCardState.Found)
                Qt.callLater(() => Announcer.announce(position.text)) // qmllint disable type
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 12

        HeadingText {
            Layout.fillWidth: true
            //% "Click repair"
            text: L.text(QT_TRID_NOOP("repair.title"))
            font: Typography.fitting(Typography.headline, text, parent.width)
        }
        CaptionText {
            Layout.fillWidth: true
            //% "Find short clicks and pops and listen before you repair them."
            text: L.text(QT_TRID_NOOP("repair.hint"))
        }

        ColumnLayout {
            visible: card.repairState === RepairCardState.Analysing
            Layout.fillWidth: true
            spacing: 4

            T.ProgressBar {
                id: progress

                objectName: "repair-progress"
                Layout.fillWidth: true
                from: 0
                to: 1
                value: card.converter.analysisProgress
                implicitHeight: 4
                Accessible.role: Accessible.ProgressBar
                //% "Click repair"
                Accessible.name: L.text(QT_TRID_NOOP("repair.title"))

                background: Rectangle {
                    radius: 2
                    color: card.theme.inset
                }
                contentItem: Item {
                    Rectangle {
                        x: progress.mirrored ? parent.width - width : 0
                        width: progress.position * parent.width
                        height: parent.height
                        radius: 2
                        color: card.theme.accent
                    }
                }
            }
            TextButton {
                id: cancel

                objectName: "repair-cancel"
                Layout.maximumWidth: card.availableWidth
                //% "Cancel"
                text: L.text(QT_TRID_NOOP("cancel"))
                onClicked: card.converter.cancelAnalysis()
            }
        }

        TextButton {
            id: scan

            objectName: "repair-scan"
            Layout.maximumWidth: card.availableWidth
            visible: card.repairState === RepairCardState.NotScanned
            //% "Find clicks"
            text: L.text(QT_TRID_NOOP("repair.scan"))
            enabled: !card.converter.isBusy
            onClicked: card.converter.analyzeClicks()
        }

        BodyText {
            id: dense

            objectName: "repair-dense"
            visible: card.repairState === RepairCardState.TooDense
            Layout.fillWidth: true
            //% "Too many clicks to repair safely."
            text: L.text(QT_TRID_NOOP("repair.dense"))
            color: card.theme.ink

            // It takes the focus when the analysis ends on it.
            FocusRing {}
        }

        BodyText {
            id: noneFound

            objectName: "repair-none"
            visible: card.repairState === RepairCardState.NoneFound
            Layout.fillWidth: true
            //% "No clicks found."
            text: L.text(QT_TRID_NOOP("repair.none"))
            color: card.theme.ink

            // It takes the focus when the analysis ends on it.
            FocusRing {}
        }

        ColumnLayout {
            visible: card.repairState === RepairCardState.Found
            Layout.fillWidth: true
            spacing: 12

            BodyText {
                id: found

                objectName: "repair-found"
                Layout.fillWidth: true
                text: card.plan.isPresent ? L.live(ConverterPages.clicksFound(card.plan)) : ""
                color: card.theme.ink
            }
            CaptionText {
                id: position

                objectName: "repair-position"
                // Hidden while the index lies outside the plan.
                visible: text !== ""
                Layout.fillWidth: true
                text: L.live(ConverterPages.clickPosition(card.plan, card.converter.repairIndex))
            }

            // The two excerpt buttons side by side when they fit the card,
            // else one under the other. (The grid itself is only as wide as
            // its buttons, so the card's column is the measure.)
            GridLayout {
                readonly property bool fits: original.implicitWidth + repaired.implicitWidth + columnSpacing
                                             <= parent.width

                Layout.fillWidth: true
                columns: fits ? 2 : 1
                columnSpacing: 20
                rowSpacing: 12

                TextButton {
                    id: original

                    objectName: "repair-original"
                    Layout.maximumWidth: card.availableWidth
                    //% "Original"
                    text: L.text(QT_TRID_NOOP("repair.original"))
                    // Which click it plays, and of how many.
                    Accessible.description: found.text + ", " + position.text
                    symbol: card.audition === RepairPreviewKind.Original && card.converter.isPlaying
                            ? "pause.fill" : "play.fill"
                    onClicked: card.converter.previewRepair(false)
                }
                TextButton {
                    id: repaired

                    objectName: "repair-preview"
                    Layout.maximumWidth: card.availableWidth
                    //% "Repaired"
                    text: L.text(QT_TRID_NOOP("repair.repaired"))
                    Accessible.description: position.text
                    symbol: card.audition === RepairPreviewKind.Repaired && card.converter.isPlaying
                            ? "pause.fill" : "play.fill"
                    onClicked: card.converter.previewRepair(true)
                }
            }

            TextButton {
                objectName: "repair-next"
                Layout.maximumWidth: card.availableWidth
                visible: card.plan.count >= 2
                //% "Next click"
                text: L.text(QT_TRID_NOOP("repair.next"))
                onClicked: card.converter.nextRepairPosition()
            }

            ToggleRow {
                objectName: "repair-apply"
                Layout.fillWidth: true
                //% "Repair clicks"
                text: L.text(QT_TRID_NOOP("repair.apply"))
                enabled: card.converter.repairPreviewed
                // Says why the switch is off limits until then.
                //% "Listen to a repaired click to turn on the repair."
                Accessible.description: enabled ? "" : L.text(QT_TRID_NOOP("repair.previewHint"))
                value: card.converter.useClickRepair
                onEdited: on => card.converter.useClickRepair = on
            }

            CaptionText {
                Layout.fillWidth: true
                //% "Listen to a repaired click to turn on the repair."
                text: L.text(QT_TRID_NOOP("repair.previewHint"))
            }
        }
    }
}
