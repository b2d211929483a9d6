import QtQuick
import Zintu.Core
import Zintu.Reader

EpisodeLoadingScreenBase {
    id: root

    anchors.fill: parent

    ProgressCover {
        visible: root.failureText === ""
        text: root.progressText
        value: root.progressImage
    }
    Backdrop {
        visible: root.failureText !== ""

        EmptyState {
            anchors.centerIn: parent
            width: parent.width
            iconName: "error_outline"
            title: root.failureText
        }
    }
    Button {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: 4 * Theme.sectionGap }
        width: Theme.compactWidth
        visible: root.offersBack && !root.isBehindDialog
        kind: Button.Secondary
        text: "Back"
        onClicked: root.back()
    }
}
