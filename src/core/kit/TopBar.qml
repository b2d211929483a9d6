import QtQuick
import Zintu.Core
import Zintu.Runtime

// The head of a screen: a way back, the title, and its children as actions at the right.
Item {
    id: bar

    property alias title: heading.text
    property alias canGoBack: backButton.visible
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
    Heading {
        id: heading
        x: backButton.visible ? backButton.x + backButton.width + Theme.gapSmall : Theme.margin
        width: actionRow.x - x - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: backButton.visible ? Theme.headingSize : Theme.titleSize
        wrapMode: Text.NoWrap
    }
    Row {
        id: actionRow
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
    }
}
