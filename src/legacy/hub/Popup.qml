import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Legacy

PopupBase {
    id: root

    anchors.fill: parent
    visible: false

    Dialog {
        Heading {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gap
            text: root.titleLabel
            horizontalAlignment: Text.AlignHCenter
        }
        RowLayout {
            spacing: Theme.gap

            Button {
                Layout.fillWidth: true
                visible: text !== ""
                kind: Button.Secondary
                text: root.nagitiveLabel
                onClicked: root.OnCancel()
            }
            Button {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.positiveLabel
                onClicked: root.OnOk()
            }
        }
    }
}
