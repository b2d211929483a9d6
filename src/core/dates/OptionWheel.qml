import QtQuick
import Zintu.Core

// A column of options that turns until one rests in its middle. The owner keeps `selected`, and hears of `picked`.
// A screen reader hears each option with the column's `name`, and which is chosen.
ListView {
    id: wheel

    property int selected
    property string name

    signal picked(int index)

    implicitHeight: 5 * Theme.touchTarget
    clip: true
    currentIndex: selected
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: (height - Theme.touchTarget) / 2
    preferredHighlightEnd: (height + Theme.touchTarget) / 2
    highlightMoveDuration: Theme.fast
    flickDeceleration: Theme.flickDeceleration
    maximumFlickVelocity: Theme.flickVelocity

    onCurrentIndexChanged: if (moving && currentIndex >= 0) picked(currentIndex)
    // New options put a ListView back on its first.
    onModelChanged: {
        currentIndex = Qt.binding(() => wheel.selected)
        positionViewAtIndex(selected, ListView.Center)
    }

    // The arrow keys choose, as turning does, rather than only moving the view off what is chosen.
    Keys.onUpPressed: picked(Math.max(0, selected - 1))
    Keys.onDownPressed: picked(Math.min(count - 1, selected + 1))

    WheelHandler {
        onWheel: event => wheel.picked(Math.max(0, Math.min(wheel.count - 1, wheel.selected - Math.sign(event.angleDelta.y))))
    }

    delegate: Pressable {
        id: option

        required property int index
        required property string modelData

        width: wheel.width
        text: modelData
        opacity: [1, 0.55][Math.abs(index - wheel.currentIndex)] ?? 0.25
        onClicked: wheel.picked(index)
        Accessible.description: wheel.name
        Accessible.selectable: true
        Accessible.selected: ListView.isCurrentItem

        contentItem: Label {
            text: option.text
            font.weight: option.ListView.isCurrentItem ? Font.DemiBold : Font.Normal
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}
