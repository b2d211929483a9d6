import QtQuick
import Zintu.Core
import Zintu.Runtime

// The head of a screen: a way back, the title with what it belongs to below it if anything, and its children as
// actions at the right.
Item {
    id: bar

    property alias title: heading.text
    property alias subtitle: caption.text
    property alias canGoBack: backButton.visible
    readonly property alias titleItem: heading // Where a screen reader starts on the screen that this heads.
    default property alias actions: actionRow.data

    signal back

    width: parent.width
    implicitHeight: Theme.barHeight
    ScreenReader.header: true

    IconButton {
        id: backButton
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: "Back"
        iconName: "arrow_back"
        onClicked: bar.back()
    }
    Column {
        x: backButton.visible ? backButton.x + backButton.width + Theme.gapSmall : Theme.margin
        width: actionRow.x - x - Theme.gap
        anchors.verticalCenter: parent.verticalCenter

        Heading {
            id: heading
            width: parent.width
            font.pixelSize: caption.visible ? Theme.bodySize : backButton.visible ? Theme.headingSize : Theme.titleSize
            wrapMode: Text.NoWrap
        }
        Caption {
            id: caption
            width: parent.width
            visible: text !== ""
            wrapMode: Text.NoWrap
        }
    }
    Row {
        id: actionRow
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
    }
}
