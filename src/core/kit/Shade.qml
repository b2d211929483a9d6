import QtQuick
import Zintu.Core

// Fades from clear at its top to a colour at its bottom, so that text can lie on a picture. Rotate it for the top edge.
Rectangle {
    id: shade

    property color tint: Theme.background

    gradient: Gradient {
        GradientStop { position: 0; color: Qt.alpha(shade.tint, 0) }
        GradientStop { position: 0.55; color: Qt.alpha(shade.tint, 0.7 * shade.tint.a) }
        GradientStop { position: 1; color: shade.tint }
    }
}
