import QtQuick
import Zintu.Core

// A picture between the paragraphs. It takes no room until it is shown.
Item {
    id: holder

    width: parent.width
    visible: false

    VerticalContentSizeFitter {
        y: Theme.gap
        width: holder.width
        targetRect: holder

        ImageViewer {
            anchors.horizontalCenter: parent.horizontalCenter
            radius: Theme.gapSmall
            isDisableIfFail: true

            Accessible.role: Accessible.Graphic
            Accessible.name: "Illustration"

            ImageFitter {}
        }
    }
}
