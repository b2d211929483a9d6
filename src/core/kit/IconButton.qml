import QtQuick
import Zintu.Core

// A round button that shows only an icon. Give it a `text` all the same: that is its accessible name.
// One that shows an on or off, as Like or Sound do, sets `toggles` and keeps `on` itself: a screen reader hears it as a
// toggle that is checked while on, and a tap leaves the change to what it is wired to.
Pressable {
    id: button

    property string iconName
    property int iconSize: Theme.iconSize
    property color color: Theme.text
    property color fill: "transparent"
    property bool toggles
    property bool on

    checkable: toggles
    checked: on
    onToggled: checked = Qt.binding(() => button.on)
    // Qt Quick tells a screen reader of the button's own state only when one starts; these hold before that.
    Accessible.checkable: checkable
    Accessible.checked: checked

    background: Rectangle {
        radius: height / 2
        color: button.down || button.visualFocus ? Qt.tint(button.fill, Theme.highlight) : button.fill
    }

    contentItem: Icon {
        name: button.iconName
        size: button.iconSize
        color: button.color
    }
}
