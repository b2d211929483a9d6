import QtQuick
import QtQuick.Layouts
import Zintu.Core

AppUpdatePopopBase {
    id: root

    anchors.fill: parent

    Dialog {
        title: "Time for an update"
        message: "A newer version of Zintu is ready. Update to keep reading; your stories and your progress stay as they are."

        Button {
            Layout.fillWidth: true
            text: "Update"
            iconName: "system_update"
            onClicked: root.OnUpdatePress()
        }
    }
}
