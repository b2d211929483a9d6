import QtQuick
import Zintu.Core
import Zintu.Discovery

// What every look of a story card starts from. Whoever places the card says what its taps do.
StoryItemBase {
    id: root

    signal clicked
    signal continueClicked

    InsideRectEvent {
        anchors.fill: parent
        visible: !root.isVisiblToPlayer
        delayTime: 0.05
        onInsideAction: root.OnVisibleToPlayer()
    }
}
