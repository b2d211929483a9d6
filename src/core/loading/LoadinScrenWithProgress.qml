import QtQuick
import Zintu.Core

LoadinScrenWithProgressBase {
    id: root

    anchors.fill: parent

    ProgressCover {
        text: root.progressText
        value: root.progressImage
    }
}
