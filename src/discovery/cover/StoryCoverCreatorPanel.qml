import QtQuick
import Zintu.Core
import Zintu.Discovery

StoryCoverCreatorPanelBase {
    id: root

    implicitHeight: Theme.touchTarget

    Pressable {
        anchors.fill: parent
        visible: root.creatorObject
        text: root.createrName
        onClicked: root.ShowProfile()

        ImageViewer {
            id: photo
            anchors.verticalCenter: parent.verticalCenter
            width: 104
            height: width
            radius: width / 2
            placeholderIcon: "person"
            usesQualityFolder: false
            source: root.createrImage
        }
        Column {
            anchors { left: photo.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }

            Caption {
                text: "Written by"
                color: Theme.textMuted
                font.pixelSize: Theme.smallSize
            }
            Label {
                width: parent.width
                text: root.createrName
                font.weight: Font.DemiBold
                wrapMode: Text.NoWrap
                Accessible.ignored: true
            }
        }
    }
}
