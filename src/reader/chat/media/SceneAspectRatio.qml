import QtQuick
import Zintu.Reader

// A media slot whose picture covers its parent, in its own proportions.
MediaViewer {
    anchors.fill: parent
}
