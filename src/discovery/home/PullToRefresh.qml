import QtQuick
import Zintu.Core
import Zintu.Discovery

// Put it over the top of its `view`.
PullToRefreshBase {
    id: root

    required property Flickable view
    readonly property real pulledBy: view.dragging ? -view.contentY : 0

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    onPulledByChanged: root.OnScrollRectChange(pulledBy)

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.raised
        opacity: root.loaderIcon ? 1 : Math.max(0, Math.min(1, root.pulledBy / root.threshold))
        visible: opacity > 0

        Icon {
            anchors.centerIn: parent
            visible: !root.loaderIcon
            name: "refresh"
            color: Theme.accent
            rotation: 2 * root.pulledBy
        }
        Spinner {
            anchors { fill: parent; margins: Theme.gap }
            visible: root.loaderIcon
        }
    }
}
