import QtQuick
import QtQuick.Templates as T
import Zintu.Core

// The base of all that can be tapped. It gives way a little under the finger; `text` is its accessible name.
// One that shows an on or off, as Like or Sound do, sets `toggles` and keeps `on` itself: a screen reader hears it as a
// toggle that is checked while on, and a tap leaves the change to what it is wired to, so that a press is heard as one
// change. One that `chooses` is heard as selected while on.
T.AbstractButton {
    id: pressable

    property bool toggles
    property bool on
    property bool chooses // One of several of which one is chosen, as a season or a tab: selected while on.

    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.TabFocus
    hoverEnabled: false
    opacity: enabled ? 1 : Theme.disabledOpacity
    scale: down ? Theme.pressedScale : 1

    checkable: toggles
    checked: toggles && on
    // The press turns it, and what it is wired to turns `on` the same way; bound again once that has had the press,
    // as it may have left it as it was.
    onClicked: if (toggles) Qt.callLater(pressable.follow)

    function follow() {
        checked = Qt.binding(() => pressable.toggles && pressable.on);
    }

    Behavior on scale { Ease { duration: Theme.fast } }

    // A key presses only what shows that it has the keys, as a tab key gives them, and not what a screen reader's move
    // or a scroll left them on unseen.
    Keys.onPressed: event => event.accepted = !visualFocus && event.key === Qt.Key_Space
    Keys.onReleased: event => event.accepted = !visualFocus && event.key === Qt.Key_Space

    Accessible.role: Accessible.Button
    Accessible.name: text
    // Qt Quick tells a screen reader of the button's own state only when one starts; these hold before that.
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.selectable: chooses
    Accessible.selected: chooses && on
}
