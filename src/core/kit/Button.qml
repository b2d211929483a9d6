import QtQuick
import Zintu.Core

// A button with a label, and an icon before it when `iconName` is set.
Pressable {
    id: button

    enum Kind { Primary, Secondary, Quiet }

    property int kind: Button.Primary
    property string iconName
    property color textColor: [Theme.textOnAccent, Theme.text, Theme.accent][kind]

    implicitHeight: Theme.controlHeight
    horizontalPadding: kind === Button.Quiet ? Theme.gap : Theme.margin

    background: Rectangle {
        radius: height / 2
        color: [Theme.accent, Theme.raised, "transparent"][button.kind]
        border.color: Theme.text
        border.width: button.visualFocus ? Theme.hairline : 0
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth

        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.gapSmall

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                name: button.iconName
                color: button.textColor
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                color: button.textColor
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
        }
    }
}
