import QtQuick
import Zintu.Core

// A user's round picture, and a silhouette while there is none.
ImageViewer {
    width: 96
    height: width
    radius: width / 2
    usesQualityFolder: false
    placeholderIcon: "person"
}
