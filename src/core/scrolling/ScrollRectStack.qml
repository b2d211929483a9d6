import QtQuick
import Zintu.Core

ScrollRectStackBase {
    id: root

    DragHandler {
        target: null
        yAxis.enabled: false
        grabPermissions: PointerHandler.CanTakeOverFromItems
        onActiveChanged: if (!active) root.Swipe(centroid.scenePressPosition, centroid.scenePosition)
    }
}
