import QtQuick
import Zintu.Core

// The look of every cover that counts up while something loads.
Backdrop {
    property alias text: percentage.text
    property alias value: bar.value

    Column {
        anchors.centerIn: parent
        spacing: Theme.gapLarge

        Wordmark {
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: Theme.gap
        }
        ProgressBar {
            id: bar
            width: Theme.compactWidth
            Accessible.ignored: true // The count below says it.
        }
        Caption {
            id: percentage
            anchors.horizontalCenter: parent.horizontalCenter
            Accessible.role: Accessible.ProgressBar
        }
    }
}
