import QtQuick
import QtQuick.Templates as T
import Zintu.Core

// The base of all that can be tapped. It gives way a little under the finger; `text` is its accessible name.
T.AbstractButton {
    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.TabFocus
    hoverEnabled: false
    opacity: enabled ? 1 : Theme.disabledOpacity
    scale: down ? Theme.pressedScale : 1

    Behavior on scale { Ease { duration: Theme.fast } }

    Accessible.role: Accessible.Button
    Accessible.name: text
}
