import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Runtime

// A panel that rises from the bottom of a darkened screen, with its children in a ColumnLayout.
Backdrop {
    id: sheet

    property alias title: heading.text
    default property alias content: column.data
    property real risen

    signal dismissed

    color: Qt.alpha(Theme.scrim, Theme.scrim.a * risen)
    onClicked: dismissed()

    Ease on risen { running: sheet.visible; from: 0; to: 1 }

    Item {
        y: sheet.height - height * sheet.risen
        width: parent.width
        height: column.height + column.y + Theme.margin

        Backdrop {
            anchors.bottomMargin: -radius
            radius: Theme.radiusLarge
            color: Theme.surface
            ScreenReader.covers: false
        }
        ColumnLayout {
            id: column
            x: Theme.margin
            y: Theme.gap
            width: parent.width - 2 * x
            spacing: Theme.gap

            RowLayout {
                Heading {
                    id: heading
                    Layout.fillWidth: true
                    maximumLineCount: 2
                }
                IconButton {
                    Layout.rightMargin: -Theme.gap
                    text: "Close"
                    iconName: "close"
                    onClicked: sheet.dismissed()
                }
            }
        }
    }
}
