import QtQuick
import Zintu.Core
import Zintu.Runtime

// Lies on a profile's background picture, and becomes a solid bar with the name once that has scrolled away.
Item {
    id: bar

    property string title
    property bool isSolid
    property alias actions: topBar.actions

    signal back

    width: parent.width
    height: topBar.height
    ScreenReader.header: true

    Backdrop {
        opacity: bar.isSolid ? 1 : 0
        visible: opacity > 0
        ScreenReader.covers: false

        Behavior on opacity { Ease {} }
    }
    Rectangle {
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touchTarget
        height: width
        radius: width / 2
        color: Theme.glass
    }
    TopBar {
        id: topBar
        title: bar.isSolid ? bar.title : ""
        onBack: bar.back()
    }
}
