import QtQuick
import Zintu.Core

// A user's round picture, and a silhouette while there is none.
ImageViewer {
    width: 96
    height: width
    radius: width / 2
    usesQualityFolder: false
    placeholderIcon: "person"
    // Heard as a picture where it is named, as a profile's is; beside a name that it goes with it says nothing.
    Accessible.role: Accessible.Graphic
    Accessible.ignored: Accessible.name === ""
    Accessible.description: hasImage ? "" : "None yet"
}
