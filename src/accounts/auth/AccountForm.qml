import QtQuick
import QtQuick.Layouts
import Zintu.Core

// One panel of the account screen: a way back, a title, a line below it, and its children in a ColumnLayout.
Item {
    id: form

    property alias title: heading.text
    property alias detail: line.text
    readonly property alias titleItem: heading // Where a screen reader starts, past the way back.
    default property alias fields: column.data

    signal back

    anchors.fill: parent
    enabled: visible // A hidden field must not keep the keys.

    TopBar {
        id: bar
        onBack: form.back()
    }
    Scroller {
        anchors { top: bar.bottom; bottom: keyboard.top; left: parent.left; right: parent.right }
        contentHeight: column.height + 2 * column.y

        Ease on opacity { running: form.visible; from: 0; to: 1; duration: Theme.slow }

        ColumnLayout {
            id: column
            x: Theme.margin
            y: Theme.gapLarge
            width: form.width - 2 * x
            spacing: Theme.gap

            Heading {
                id: heading
                Layout.fillWidth: true
                font.pixelSize: Theme.displaySize
            }
            Label {
                id: line
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.gapLarge
                color: Theme.textSecondary
            }
        }
    }
    UpdateOnKeyboard {
        id: keyboard
        anchors.bottom: parent.bottom
        isHeight: true
        baseHeight: 0
    }
}
