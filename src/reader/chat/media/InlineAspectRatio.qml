import QtQuick
import Zintu.Reader

// A media slot as wide as its parent, and as high as its picture asks.
MediaViewer {
    width: parent.width
    height: hasImage ? width / aspectRatio : 0
}
