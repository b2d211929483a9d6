import QtQuick
import QtQuick.Layouts
import Zintu.Community
import Zintu.Core

ReviewItemBase {
    id: root

    width: parent.width
    implicitHeight: content.height + Theme.gap

    ColumnLayout {
        id: content
        x: Theme.margin
        width: parent.width - 2 * x
        spacing: 0

        RowLayout {
            UserButton {
                Layout.fillWidth: true
                text: root.nameText
                photo: root.photoImage
                onClicked: root.OnSelectUser()
            }
            Button {
                visible: root.submenu
                kind: Button.Quiet
                text: "Report"
                onClicked: root.OnReportPress()
            }
            IconButton {
                text: "More"
                iconName: "more_vert"
                color: Theme.textMuted
                onClicked: root.OnMenuPress()
            }
        }
        Label {
            Layout.fillWidth: true
            text: root.commentText
        }
    }
}
