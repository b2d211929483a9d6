import QtQuick
import Zintu.Core

UpdateOnKeyboardBase {
    id: root

    property real growth: keyboardHeight
    property real lift: !isHeight && keyboardHeight > 0 ? baseHeight : 0

    implicitHeight: isHeight ? baseHeight + growth : 0
    transform: Translate { y: -root.lift }

    Behavior on growth { Ease {} }
    Behavior on lift { Ease {} }
}
