import QtQuick

// Keeps another item 80 units taller than itself.
Item {
    id: root

    required property Item targetRect

    Binding {
        target: root.targetRect
        property: "height"
        value: root.height + 80
    }
}
