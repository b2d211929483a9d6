import QtQuick
import QtQuick.Templates as T
import Zintu.Core

// A whole row that switches a setting: its label, and the switch at the right.
T.Switch {
    id: control

    implicitWidth: implicitContentWidth + rightPadding
    implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight)
    rightPadding: implicitIndicatorWidth + Theme.gap
    focusPolicy: Qt.TabFocus

    contentItem: Label {
        text: control.text
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    indicator: Rectangle {
        x: control.width - width
        y: (control.height - height) / 2
        implicitWidth: 128
        implicitHeight: 76
        radius: height / 2
        color: control.checked ? Theme.accent : Theme.outline

        Behavior on color { ColorAnimation { duration: Theme.fast } }

        Rectangle {
            x: y + control.visualPosition * (parent.width - parent.height)
            y: 8
            width: parent.height - 2 * y
            height: width
            radius: width / 2
            color: Theme.text

            Behavior on x { Ease { duration: Theme.fast } }
        }
    }

    Accessible.name: text
}
