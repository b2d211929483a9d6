import QtQuick

// Keeps a list as tall as the screen, less what stands above it.
Binding {
    required property Item fullScreenRectTransform
    required property Item targetRect
    property real offset

    target: targetRect
    property: "height"
    value: fullScreenRectTransform.height - offset
}
