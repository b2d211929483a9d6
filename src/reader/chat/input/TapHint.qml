import QtQuick
import Zintu.Core

// A pill that says what a tap does where it lies. It lets the tap through.
Rectangle {
    id: hint

    property alias text: caption.text
    property alias iconName: icon.name

    anchors.horizontalCenter: parent.horizontalCenter
    width: row.width + 2 * Theme.gapLarge
    height: 96
    radius: height / 2
    color: Theme.text

    Ease on opacity { running: hint.visible; from: 0; to: 1 }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Icon {
            id: icon
            size: Theme.headingSize
            color: Theme.accent
        }
        Caption {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.ink
            font.weight: Font.DemiBold
        }
    }
}
