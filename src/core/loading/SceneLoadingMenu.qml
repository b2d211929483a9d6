import QtQuick
import Zintu.Core

SceneLoadingMenuBase {
    id: root

    anchors.fill: parent
    visible: false

    ProgressCover {
        text: root.progressText
        value: root.progressImage
    }
}
