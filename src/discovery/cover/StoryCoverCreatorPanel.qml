import QtQuick
import Zintu.Core
import Zintu.Discovery
import Zintu.Runtime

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
    }
    // Over the button, and heard before it, as it is read.
    Column {
        x: photo.width + Theme.gap
        width: root.width - x
        anchors.verticalCenter: parent.verticalCenter
        visible: root.creatorObject
        ScreenReader.header: true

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
