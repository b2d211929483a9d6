import QtQuick
import Zintu.Core
import Zintu.Discovery

// What every look of a story card starts from. Whoever places the card says what its taps do.
StoryItemBase {
    id: root

    signal clicked
    signal continueClicked

    // Only once the story has arrived does the card have its place in a sorted list.
    InsideRectEvent {
        anchors.fill: parent
        visible: root.isLoaded && !root.isVisiblToPlayer
        delayTime: 0.05
        onInsideAction: root.OnVisibleToPlayer()
    }
}
