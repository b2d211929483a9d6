import QtQuick
import QtQml.Models

// Gives items the width of one of two columns.
Instantiator {
    id: root

    required property Item parentRect
    property list<Item> childRects
    property real margin
    property real space

    model: childRects

    Binding {
        required property Item modelData

        target: modelData
        property: "width"
        value: (root.parentRect.width - 2 * root.margin) / 2 - root.space
        restoreMode: Binding.RestoreNone
    }
}
