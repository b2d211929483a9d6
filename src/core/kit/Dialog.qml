import QtQuick
import QtQuick.Layouts
import Zintu.Core

// A card in the middle of a darkened screen: a title, a message, and its children in a ColumnLayout below them.
Backdrop {
    id: dialog

    property alias title: heading.text
    property alias message: detail.text
    default property alias content: column.data
    // A message that begins with the title, as "Error: …" under "Error", says all that the title does.
    readonly property bool messageHasTitle: heading.text !== "" && detail.text.startsWith(heading.text)

    color: Theme.scrim

    Ease on opacity { running: dialog.visible; from: 0; to: 1; duration: Theme.fast }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        height: column.height + 2 * column.y
        radius: Theme.radiusLarge
        color: Theme.surface

        Ease on scale { running: dialog.visible; from: 0.92; to: 1 }

        ColumnLayout {
            id: column
            x: Theme.margin + Theme.gapSmall
            y: x
            width: parent.width - 2 * x
            spacing: Theme.gap

            Heading {
                id: heading
                Layout.fillWidth: true
                visible: text !== ""
                maximumLineCount: 3
                horizontalAlignment: Text.AlignHCenter
                // Heard with the title when the screen reader comes to it, as the dialog opens.
                Accessible.role: Accessible.AlertMessage
                Accessible.name: dialog.messageHasTitle ? detail.text : text
                Accessible.description: dialog.messageHasTitle ? "" : detail.text
            }
            Label {
                id: detail
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.gap
                visible: text !== ""
                color: Theme.textSecondary
                lineHeight: 1.15
                maximumLineCount: 14
                horizontalAlignment: Text.AlignHCenter
                // Heard once, with the title, where there is one.
                Accessible.ignored: heading.visible
                Accessible.role: Accessible.AlertMessage
            }
        }
    }
}
