import QtQuick
import Zintu.Core

ScrollRectStackBase {
    id: root

    // Above the cards, so that it sees each press before they take it.
    Item {
        z: 1
        anchors.fill: parent

        DragHandler {
            target: null
            yAxis.enabled: false
            grabPermissions: PointerHandler.CanTakeOverFromItems
            onActiveChanged: if (!active) root.Swipe(centroid.scenePressPosition, centroid.scenePosition)
        }
    }
}
