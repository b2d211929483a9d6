import QtQuick
import Zintu.Core
import Zintu.Runtime

// The app's name and the search field.
Item {
    id: header

    property alias searchText: field.text
    property string found // What the search found, as a screen reader hears it after the field's name.

    signal searched(string text)

    implicitHeight: Theme.barHeight
    ScreenReader.header: true

    Backdrop { anchors.bottomMargin: -Theme.hairline; ScreenReader.covers: false }
    Wordmark {
        id: mark
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.titleSize
    }
    TextField {
        id: field
        anchors { left: mark.right; right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter }
        height: Theme.touchTarget
        topPadding: (height - contentHeight) / 2
        bottomPadding: 0
        rightPadding: clear.width
        iconName: "search"
        placeholderText: "Search"
        inputMethodHints: Qt.ImhNoPredictiveText
        description: header.found
        onTextEdited: header.searched(text)
        onAccepted: focus = false
        onVisibleChanged: focus = false

        IconButton {
            id: clear
            anchors.right: parent.right
            visible: field.length > 0
            text: "Clear"
            iconName: "close"
            iconSize: Theme.headingSize
            color: Theme.textSecondary
            onClicked: { header.searched(""); field.focus = false }
        }
    }
}
