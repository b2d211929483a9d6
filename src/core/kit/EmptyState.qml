import QtQuick
import Zintu.Core

// What a list shows while it has nothing. Its children, a button say, come last.
Column {
    property alias iconName: icon.name
    property alias title: heading.text
    property alias detail: caption.text

    spacing: Theme.gap
    topPadding: Theme.sectionGap
    bottomPadding: Theme.sectionGap

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 180
        height: width
        radius: width / 2
        color: Theme.raised

        Icon {
            id: icon
            anchors.centerIn: parent
            size: 88
            color: Theme.textMuted
        }
    }
    Heading {
        id: heading
        width: parent.width
        font.pixelSize: Theme.bodySize
        horizontalAlignment: Text.AlignHCenter
    }
    Caption {
        id: caption
        x: 2 * Theme.margin
        width: parent.width - 2 * x
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
    }
}
