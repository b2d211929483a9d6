import QtQuick
import QtQuick.Layouts
import Zintu.Core

AlertPopupBase {
    id: root

    anchors.fill: parent

    Dialog {
        title: root.titleText
        message: root.detailText

        Button {
            Layout.fillWidth: true
            text: root.okbtnText
            onClicked: root.OnBtnClick(1)
        }
        Button {
            Layout.fillWidth: true
            visible: text !== ""
            kind: Button.Secondary
            text: root.cancelBtnText
            onClicked: root.OnBtnClick(0)
        }
    }
}
