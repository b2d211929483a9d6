import QtQuick
import Zintu.Core

ImageViewerBase {
    id: root

    property color placeholderColor: Theme.raised
    property string placeholderIcon // Optional, such as "person".

    opacity: hasImage || showsPlaceholder ? 1 : 0

    Behavior on opacity {
        enabled: root.fadesIn
        Ease {}
    }

    // It lies over the picture, which fades in as this fades out.
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.placeholderColor
        opacity: root.showsPlaceholder ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            enabled: root.fadesIn
            Ease {}
        }

        Icon {
            anchors.centerIn: parent
            // A picture that could not be had says so, rather than leave an empty box.
            name: root.placeholderIcon !== "" ? root.placeholderIcon : root.hasFailed ? "image" : ""
            size: Math.max(1, Math.min(2 * Theme.iconSize, Math.min(root.width, root.height) / 2))
            color: Theme.textMuted
        }
    }
}
