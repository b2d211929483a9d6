import QtQuick
import Zintu.Reader
import Zintu.Runtime

// What a tap beside the bubbles does: back at the top, the heads-up panel in the middle, on at the bottom.
Column {
    id: zones

    required property InputHandlerBase input
    readonly property Item next: nextZone

    component Zone: MouseArea {
        id: zone
        width: parent.width
        Accessible.role: Accessible.Button
    }

    anchors.fill: parent
    visible: input.visible
    ScreenReader.waits: input.isCoolingDown

    Zone {
        height: zones.height / 2 - zones.input.centreReach
        Accessible.name: "Previous"
        onClicked: zones.input.OnTapTop()
    }
    Zone {
        height: 2 * zones.input.centreReach
        Accessible.name: "Menu"
        onClicked: zones.input.OnTapCenter()
    }
    Zone {
        id: nextZone
        height: zones.height / 2 - zones.input.centreReach
        Accessible.name: "Next"
        onClicked: zones.input.OnTapBottom()
    }
}
