import QtQuick
import Tavrel.Localization

// An indeterminate progress indicator: a turning arc.
Item {
    id: ring

    property color color: "gray"

    implicitWidth: 28
    implicitHeight: 28
    Accessible.role: Accessible.ProgressBar
    //% "Checking your age range"
    Accessible.name: L.text(QT_TRID_NOOP("age.title"))

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const context = getContext("2d");
            context.reset();
            context.lineWidth = 3;
            context.lineCap = "round";
            context.strokeStyle = ring.color;
            context.beginPath();
            context.arc(width / 2, height / 2, width / 2 - 2, 0, Math.PI * 1.5);
            context.stroke();
        }
        onWidthChanged: requestPaint()
    }

    RotationAnimator on rotation {
        running: ring.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
